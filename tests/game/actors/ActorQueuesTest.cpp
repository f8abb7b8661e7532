/*
 * Checks the two queues of an actor, activities and the actions they consist of, from insertion
 * through removal to the actor's own end. Errand describes an activity and creates a Stroll, which
 * queues a walk and then its own removal; Restless supplies an Errand when the actor has nothing
 * to do. Most checks turn on whether a frame has passed, since queued work stays waiting until
 * Step runs.
 */
#include <gmock/gmock.h>

#include "game/actors/ActorBehaviour.h"
#include "game/actors/GameActorPool.h"
#include "game/actors/actions/ActorActionMove.h"
#include "game/actors/actions/InstantActions.h"
#include "tests/support/ActorFixture.h"

namespace {

using testing::ElementsAre;

class Stroll : public ActorActivity {
protected:
    void StartActivity() override {
        QueueAction(Make<ActorActionMoveDescription>(GridPosition{5, 0}));
        // Actions run one after another, so this ends the activity when the walk is over. Without
        // it the activity would stay current after arriving.
        QueueAction(Make<RemoveCurrentActivityActorActionDescription>());
    }
};

/// Two are the same when their letters are.
class Errand : public ActorActivityDescription {
public:
    Errand(char letter, int priority) : letter(letter), priority(priority) {}

    int Priority() const override { return priority; }
    // Priority plays no part in the comparison. The other description has to be an Errand as well,
    // which holds here because nothing else is queued.
    bool IsSameActivity(const ActorActivityDescription* other) const override {
        return As<Errand>(other)->letter == letter;
    }

    const char letter;

protected:
    ActorActivity* CreateComponent(SceneObject& object) override { return object.Add<Stroll>(); }

private:
    int priority;
};

class Restless : public DefaultActorBehaviour {
public:
    void StartDefaultActivity() override { GetGameActor()->QueueActivity(Make<Errand>('r', 0)); }
};

using ActorQueues = ActorFixture;

TEST_F(ActorQueues, ANewActivityTakesItsPlace) {
    struct Case {
        std::vector<int> waitingPriorities;
        char letter;
        int priority;
        bool atFront;
        const char* queue;
        const char* cancelled;
    };
    // The queue holds three. A newcomer at the back pushes out the last one, even at priority 100,
    // and its own priority does not move it forward. At the front it passes those of equal or
    // lower priority and stops behind a higher one: 0 stays behind 5, while 3 goes before 0
    // although a 5 waits further back. Queueing an activity that already waits cancels the old one
    // and places the new one by the rule for the front, so "abc" with a new c becomes "cab".
    const Case cases[] = {
        {{0, 0, 100}, 'n', 0, false, "abn", "c"}, {{5, 0, 0}, 'b', 0, false, "abc", "b"},
        {{0, 0, 0}, 'c', 0, false, "cab", "c"},   {{5, 0}, 'n', 0, true, "anb", ""},
        {{5, 0}, 'n', 9, false, "abn", ""},       {{5, 0, 0}, 'n', 0, true, "anb", "c"},
        {{0, 5}, 'n', 3, true, "nab", ""},        {{5, 5}, 'n', 5, true, "nab", ""},
    };
    for (const Case& each : cases) {
        GameActor& actor = Spawn({0, 0});
        std::string cancelled;
        actor.ActivityCancelledEvent.Subscribe(
            this, [&](ActorActivityDescription* dropped) { cancelled += As<Errand>(dropped)->letter; });
        char letter = 'a';
        for (const int priority : each.waitingPriorities) {
            // No frame runs in this test, so even the first activity is still waiting when the
            // queue is read.
            actor.QueueActivity(Make<Errand>(letter++, priority));
        }

        const auto queueIt = each.atFront ? &GameActor::QueueActivityAtFront : &GameActor::QueueActivity;
        (actor.*queueIt)(Make<Errand>(each.letter, each.priority));

        std::string queue;
        for (ActorActivityDescription* waiting : actor.ActivityQueue()) {
            queue += As<Errand>(waiting)->letter;
        }
        EXPECT_EQ(queue, each.queue);
        EXPECT_EQ(cancelled, each.cancelled) << each.queue;
        // The handler refers to a string that ends with this pass.
        actor.ActivityCancelledEvent.Clear();
    }
}

TEST_F(ActorQueues, StepsAreSlottedInAndTakenOutWhereTheyWait) {
    GameActor& actor = Spawn({0, 0});
    std::string played;
    const auto step = [&played](char letter) {
        return Make<DelegateActionDescription>([&played, letter](GameActor&) { played += letter; });
    };
    const auto first = step('a');
    actor.QueueAction(first);
    actor.QueueAction(step('c'));
    actor.InsertAfterAction(step('b'), first);
    // The step x was never queued, so d goes to the end. With e behind it the queue is abcde;
    // index 4 takes out e, and index 9 is past the end and changes nothing.
    actor.InsertAfterAction(step('d'), step('x'));
    actor.QueueAction(step('e'));
    actor.RemoveQueuedAction(4);
    actor.RemoveQueuedAction(9);
    Step();
    EXPECT_EQ(played, "abcd") << "a point that does not wait puts the step last";

    actor.QueueActivity(Make<Errand>('a', 0));
    EXPECT_TRUE(actor.HasActivityTypeInQueue(typeid(Errand)));
    EXPECT_FALSE(actor.HasActivityTypeInQueue(typeid(ActorActivityDescription))) << "only the very class counts";
    Step();
    EXPECT_TRUE(actor.HasCurrentOrInQueueActivity<Errand>());
    EXPECT_FALSE(actor.HasActivityTypeInQueue(typeid(Errand))) << "the running one does not count";
}

TEST_F(ActorQueues, AnIdleActorGetsGoingWithinOneFrameUnlessItsBehaviourIsOff) {
    GameActor& actor = Spawn({0, 0});
    Restless* behaviour = actor.Object()->Add<Restless>();
    behaviour->SetEnabled(false);
    Step();
    EXPECT_FALSE(actor.CurrentActivity());

    behaviour->SetEnabled(true);
    // A single frame has to do it all: ask for the default activity, start it and begin its first
    // action.
    Step();
    EXPECT_TRUE(actor.HasCurrentOrInQueueActivity<Errand>());
    EXPECT_TRUE(As<ActorActionMove>(actor.CurrentAction()));
}

TEST_F(ActorQueues, RemovingAnActivityEndsItsActionsFirst) {
    GameActor& actor = Spawn({0, 0});
    actor.QueueActivity(Make<Errand>('a', 0));
    Wait(1);
    std::vector<bool> hadActionAtRemoval;
    actor.ActivityRemovedEvent.Subscribe(
        this, [&](ActorActivityDescription*) { hadActionAtRemoval.push_back(actor.HasAction()); });

    // Kept in a variable because the second Remove must reach the same activity after it has
    // stopped being the current one. The removal may be announced just once, and with no action
    // left by then.
    ActorActivity* activity = actor.CurrentActivity();
    activity->Remove();
    activity->Remove();
    const Vec3 stoppedAt = actor.Object()->Position();
    Wait(1);

    EXPECT_THAT(hadActionAtRemoval, ElementsAre(false));
    EXPECT_EQ(actor.Object()->Position(), stoppedAt);
}

TEST_F(ActorQueues, AWalkerClaimsTheEndOfItsPathAndIsForgottenWhenDestroyed) {
    GameActor& actor = Spawn({0, 0});
    actor.QueueActivity(Make<Errand>('a', 0));
    Step();
    // The walker counts as being at {5, 0} from its first frame on, and its starting cell is free
    // at once. Passing an actor leaves it out of the search, so it does not block itself.
    EXPECT_TRUE(manager.IsGridPositionOccupiedByAnyGameActor({5, 0}));
    EXPECT_FALSE(manager.IsGridPositionOccupiedByAnyGameActor({0, 0}));
    EXPECT_FALSE(manager.IsGridPositionOccupiedByAnyGameActor({5, 0}, &actor));

    // With this behaviour an idle actor would start a new activity in the next frame. Being
    // destroyed must prevent that, and the counter begins after the first activity had started.
    actor.Object()->Add<Restless>();
    int started = 0;
    actor.ActivityStartedEvent.Subscribe(this, [&](ActorActivityDescription*) { ++started; });
    actor.DestroyGameActor();
    Step();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(manager.FindGameActor(kPersonId));
    EXPECT_FALSE(manager.CreateNewGameActor(kPersonId - 1));
}

TEST_F(ActorQueues, APooledActorRestsAndComesBack) {
    const Ptr<GameActorPool> pool = Make<GameActorPool>(kPersonId);
    const Ref<GameActor> actor = pool->BorrowObject();
    actor->DestroyGameActor();
    // A second call must not put the actor into the pool twice. Otherwise the last borrow below
    // would hand out the actor that is already in use.
    actor->DestroyGameActor();
    Step();
    // Going back to the pool disables the actor and takes it off the manager's list, but the
    // object lives on, so the Ref still holds.
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->IsDisabled());
    EXPECT_TRUE(manager.GameActors().empty());

    EXPECT_EQ(pool->BorrowObject().Get(), actor.Get());
    EXPECT_FALSE(actor->IsDisabled());
    EXPECT_THAT(manager.GameActors(), ElementsAre(actor.Get()));
    EXPECT_NE(pool->BorrowObject().Get(), actor.Get());
}

}  // namespace
