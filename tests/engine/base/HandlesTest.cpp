/*
 * Checks the lifetime of managed objects and how events treat listeners that come, go or die. Ptr
 * owns, Ref only watches, and an object without an owner stays until FreeUnowned runs. Events
 * build on this: a listener destroyed during a raise can still be called in that raise. The diners
 * and the waiter record what they hear, so the order of calls can be compared.
 */
#include "engine/base/Handles.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace {

using testing::ElementsAre;

struct Dish : Managed {
    int portions = 1;
};

class Diner : public Component {
public:
    void Hear(int) { heard->push_back(Object()->Name()); }
    void HearAnything() { heard->push_back("anything"); }

    // Belongs to the test and must outlive each raise that reaches this diner.
    std::vector<std::string>* heard = nullptr;
};

Diner* SeatDiner(std::string_view name, std::vector<std::string>& heard) {
    Diner* diner = SceneObject::Create(name)->Add<Diner>();
    diner->heard = &heard;
    return diner;
}

TEST(Handles, NothingIsFreedBeforeTheFrameEnds) {
    Dish* dish = Make<Dish>();
    const Ref<Dish> watched = dish;
    EXPECT_EQ(dish->portions, 1);

    // Frees the dish, which has no owner; until here the bare pointer could be used.
    Managed::FreeUnowned();
    EXPECT_FALSE(watched);
    EXPECT_THROW(watched->portions++, std::logic_error);
    EXPECT_THROW(Ptr<Dish>()->portions++, std::logic_error);
}

TEST(Handles, AnObjectThatFindsANewOwnerInTimeLivesOn) {
    const Ptr<Dish> rescued = Make<Dish>().Get();
    Managed::FreeUnowned();
    EXPECT_EQ(rescued->portions, 1);
}

TEST(Handles, AnObjectOnTheStackIsWatchedButNeverFreed) {
    Ref<Dish> watched;
    {
        Dish dish;
        // The Ptr is a temporary, so the dish has no owner when FreeUnowned runs, and yet it must
        // not be deleted.
        watched = Ptr<Dish>(&dish);
        Managed::FreeUnowned();
        EXPECT_TRUE(watched);
    }
    EXPECT_FALSE(watched);
}

TEST(Handles, OtherThreadsMayMakeAndDropObjects) {
    constexpr int kRounds = 5000;
    const Ptr<Dish> shared = Make<Dish>();
    std::thread worker([shared] {
        for (int i = 0; i < kRounds; ++i) {
            // Changes the owner count of the shared dish while the main thread is freeing, and the
            // new dish must last to the end of the statement.
            Make<Dish>()->portions += Ptr<Dish>(shared)->portions;
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        Managed::FreeUnowned();
    }
    worker.join();
    EXPECT_EQ(shared->portions, 1);
}

TEST(Events, ARaiseCallsTheListenersAsTheyStoodWhenItBegan) {
    std::vector<std::string> heard;
    Diner* gone = SeatDiner("gone", heard);
    Diner* leaving = SeatDiner("leaving", heard);
    Diner* dying = SeatDiner("dying", heard);
    Diner* late = SeatDiner("late", heard);
    Event<int> bell;
    // Subscribed first, so it runs before the others and changes the list during the raise. It
    // even removes itself while running.
    bell.Subscribe(late, [&](int) {
        bell.UnsubscribeAll(late);
        bell.Subscribe(late, &Diner::Hear);
        bell.Unsubscribe(leaving, &Diner::Hear);
        DestroyNow(dying->Object());
    });
    for (Diner* diner : {gone, leaving, dying}) {
        bell.Subscribe(diner, &Diner::Hear);
    }
    DestroyNow(gone->Object());

    bell.Fire(1);
    // The raise keeps to its first list: leaving and dying are still called, while late waits for
    // the next. Gone was destroyed before it began. The exchange empties the record for the second
    // raise.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("leaving", "dying"));
    bell.Fire(2);
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST(Events, UnsubscribingRemovesTheLastEqualPair) {
    std::vector<std::string> heard;
    Diner* diner = SeatDiner("diner", heard);
    Event<int> bell;
    bell.Subscribe(diner, &Diner::Hear);
    bell.Subscribe(diner, &Diner::HearAnything);
    bell.Subscribe(diner, &Diner::Hear);
    bell.Unsubscribe(diner, &Diner::Hear);

    bell.Fire(1);
    // Had the first of the equal pairs been removed, "anything" would come first.
    EXPECT_THAT(heard, ElementsAre("diner", "anything"));
}

/// Not a Managed: a listener known by it is found by its most derived object.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Hear(int portions) = 0;
};

// Listener is the second base, so a pointer to it need not hold the address of the whole object.
class Waiter : public Component, public Listener {
public:
    void Hear(int portions) override { heard.push_back(portions); }

    std::vector<int> heard;
};

TEST(Events, AListenerKnownByAnotherOfItsBasesHearsThroughItsOverride) {
    Waiter* waiter = SceneObject::Create("waiter")->Add<Waiter>();
    Listener* known = waiter;
    Event<int> bell;
    bell.Subscribe(known, &Listener::Hear);
    bell.Fire(3);
    bell.Unsubscribe(known, &Listener::Hear);
    bell.Fire(4);
    bell.Subscribe(known, &Listener::Hear);
    // Destroying the object must end the subscription, though it was made through Listener.
    DestroyNow(waiter->Object());
    bell.Fire(5);
    // Reads the waiter after its destruction, so FreeUnowned must not have run in between.
    EXPECT_THAT(waiter->heard, ElementsAre(3));
}

}  // namespace
