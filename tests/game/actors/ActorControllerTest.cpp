/*
 * Plays animation triggers on an actor, disturbs it in various ways and checks that its queue
 * still runs dry. The scenarios are methods started through a table and repeated at two frame
 * lengths, all on the same actor, so whatever one leaves behind is carried into the next. The
 * remaining tests look up states by the hash of a trigger's name, which ties the enum to the
 * controllers, and check when a held prop is put away.
 */
#include "game/actors/animation/ActorController.h"

#include "engine/animation/MotionController.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Template.h"
#include "game/actors/actions/ActorActionMove.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/actions/SynchronizeGameActors.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/animation/HeldItemBehaviours.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "tests/support/ActorFixture.h"

namespace {

using Trigger = GameActorAnimationTrigger;

/// Each scenario sets an actor going in some awkward way; all of them must come to an end.
class ActorScenarios : public ActorFixture {
public:
    // The second play enters the state that the first is just leaving, so its end cannot be told
    // from a change of state alone.
    void SameTriggerTwice() {
        Play(Trigger::Wave);
        Play(Trigger::Wave);
    }

    // The start is set after queueing but before a frame has run. It leaves a thousandth of the
    // motion, so the end comes almost together with the beginning.
    void ForcedStartAtTheVeryEnd() { Play(Trigger::IdleShort)->normalizedStartTime = 0.999f; }

    void TriggerAfterACancelledMove() {
        actor->QueueAction(Make<ActorActionMoveDescription>(GridPosition{9, 9}));
        // This frame gets the walk under way. The dance then waits behind it and has to start from
        // a walk that was cut short.
        Step();
        Play(Trigger::Dance);
        actor->CurrentAction()->Cancel();
    }

    void PartnerWhoIsLate() {
        GameActor& partner = Spawn({1, 0});
        std::vector<std::int64_t> releasedIn;
        const auto release =
            Make<DelegateActionDescription>([&](GameActor&) { releasedIn.push_back(Frame::Number()); });
        actor->QueueAction(Make<SynchronizeGameActorsDescription>(&partner));
        actor->QueueAction(release);
        // However long the wait, the first actor may not go on alone.
        Wait(30);
        EXPECT_TRUE(releasedIn.empty());

        partner.QueueAction(Make<SynchronizeGameActorsDescription>(actor));
        partner.QueueAction(release);
        ASSERT_TRUE(RunUntil([&] { return releasedIn.size() == 2; }));
        // Frame numbers are compared because both must be let go in the very same frame, whichever
        // of them is updated first.
        EXPECT_EQ(releasedIn[0], releasedIn[1]);
    }

    void HiddenInMidPlay() {
        StartPlaying(Trigger::SitChair);
        actor->Hide();
        Wait(2);
        actor->Show();
    }

    void SwitchedOffInMidPlay() {
        StartPlaying(Trigger::SitChair);
        actor->SetActive(false);
        Wait(2);
        actor->SetActive(true);
    }

    void ControllerSwappedBeforeTheTick() {
        Play(Trigger::Hug);
        // One frame lets the action start, so that the swap falls between its start and its first
        // progress. The new controller is built before it is handed over, since the animator needs
        // the states to be there.
        Step();
        const Ptr<MotionController> other = Make<MotionController>();
        ActorController::Build(*other);
        actor->GameActorAnimator()->SetController(other);
    }

    void OwnModelSwapped() {
        StartPlaying(Trigger::SitChair);
        // The model goes while SitChair is playing on it, so that action must end without its
        // animator and Wave must find the new one.
        actor->SetActorContent(Instantiate("Actors/Human"));
        Play(Trigger::Wave);
    }

    void SeatDestroyedUnderIt() {
        SceneObject* seat = Instantiate("Actors/Seat");
        ArcadeAnchor* anchor = seat->GetInChildren<ArcadeAnchor>();
        // AttachOccupier takes no argument and works on the occupier set here, so the order
        // matters. Destroying the seat afterwards must not take the attached actor with it.
        anchor->SetOccupier(actor);
        anchor->AttachOccupier();
        StartPlaying(Trigger::SitChair);
        DestroyNow(seat);
    }

protected:
    ActorActionPlayAnimationTriggerDescription* Play(Trigger trigger) {
        const auto play = Make<ActorActionPlayAnimationTriggerDescription>(AnimationTriggerType::Undefined, trigger);
        actor->QueueAction(play);
        return play;
    }

    // Waits until the trigger is really playing, so that what follows interrupts a motion in
    // progress and not one that is still queued. The trigger must last longer than a second.
    void StartPlaying(Trigger trigger) {
        Play(trigger);
        Wait(1);
        EXPECT_TRUE(actor->IsAnimationPlaying(trigger));
    }

    void ExpectAllToEnd();

    // Held as a Ref so that a test can ask whether the actor still exists after a scenario.
    Ref<GameActor> actor = &Spawn({0, 0});
};

void ActorScenarios::ExpectAllToEnd() {
    const std::pair<const char*, void (ActorScenarios::*)()> scenarios[] = {
        {"the same trigger twice", &ActorScenarios::SameTriggerTwice},
        {"a forced start at 0.999", &ActorScenarios::ForcedStartAtTheVeryEnd},
        {"a trigger after a cancelled move", &ActorScenarios::TriggerAfterACancelledMove},
        {"a partner who is late", &ActorScenarios::PartnerWhoIsLate},
        {"hidden in mid-play", &ActorScenarios::HiddenInMidPlay},
        {"switched off in mid-play", &ActorScenarios::SwitchedOffInMidPlay},
        {"a controller swap before the tick", &ActorScenarios::ControllerSwappedBeforeTheTick},
        {"its own model swapped", &ActorScenarios::OwnModelSwapped},
        {"the seat destroyed under it", &ActorScenarios::SeatDestroyedUnderIt},
    };
    // A failed ASSERT leaves this function but not the calling test, so the other frame length is
    // still tried.
    for (const auto& [name, begin] : scenarios) {
        SCOPED_TRACE(testing::Message() << name << ", in frames of " << frameSeconds << " s");
        (this->*begin)();
        ASSERT_TRUE(actor);
        ASSERT_TRUE(Finishes(*actor));
        EXPECT_FALSE(actor->IsDisabled());
    }
}

TEST_F(ActorScenarios, AllEndAtAnyFrameRate) {
    // Half a second per frame makes motions end or be skipped over between two ticks, which short
    // frames hardly do.
    for (const float seconds : {1.0f / 60, 0.5f}) {
        frameSeconds = seconds;
        ExpectAllToEnd();
    }
}

TEST_F(ActorScenarios, EveryTriggerHasAMotionAndEndsButTheSocialIdle) {
    frameSeconds = 1;
    const MotionController& controller = *actor->GameActorAnimator()->Controller();
    for (const Trigger trigger : EnumValues<Trigger>()) {
        SCOPED_TRACE(EnumName(trigger));
        const MotionState* state = controller.FindState(StateAnimator::Hash(EnumName(trigger)));
        ASSERT_TRUE(state && !state->clips.empty());
        // Walk alone takes its playback speed from a parameter; for the other triggers the name
        // must be empty.
        EXPECT_EQ(state->speedParameter.empty(), trigger != Trigger::Walk);
        Play(trigger);
        // IdleSocial goes on until it is removed, so here Finishes has to give up and return
        // false. The removal below then clears the way for the next trigger.
        EXPECT_EQ(Finishes(*actor), trigger != Trigger::IdleSocial);
        actor->RemoveAllActions(true);
    }
}

TEST_F(ActorScenarios, FiguresInMenusKnowEveryTriggerAndTheirOwnStatesBesides) {
    const std::pair<const char*, const char*> menus[] = {
        {"PuppetController", "ChangeHat"},
        {"ThoughtsMenuController", "Plant"},
        {"LevelUp/AvatarController", "Unlocks"},
    };
    for (const auto& [path, ownState] : menus) {
        SCOPED_TRACE(path);
        const MotionController* controller = MotionController::Load(path);
        ASSERT_TRUE(controller);
        EXPECT_TRUE(controller->FindState(StateAnimator::Hash(ownState)));
        // A trigger added to the enum needs a state in each of these controllers too, or this loop
        // fails.
        for (const Trigger trigger : EnumValues<Trigger>()) {
            EXPECT_TRUE(controller->FindState(StateAnimator::Hash(EnumName(trigger)))) << EnumName(trigger);
        }
    }
}

TEST_F(ActorScenarios, TheAvatarsControllersShareTheStatesOfTheOneForAllFigures) {
    const MotionController* shared = MotionController::Load(ActorController::kPath);
    ASSERT_TRUE(shared && shared->DefaultState());
    for (const std::string_view path :
         {HumanComponentDescription::kMaleController, HumanComponentDescription::kFemaleController}) {
        SCOPED_TRACE(path);
        const MotionController* controller = MotionController::Load(path);
        ASSERT_TRUE(controller && controller != shared);
        ASSERT_TRUE(controller->DefaultState());
        EXPECT_EQ(controller->DefaultState()->name, EnumName(Trigger::Idle));
        // Equal counts rule out extra states that the lookups by trigger below would not notice.
        ASSERT_EQ(controller->States().size(), shared->States().size());
        for (const Trigger trigger : EnumValues<Trigger>()) {
            const int hash = StateAnimator::Hash(EnumName(trigger));
            // Two missing states would compare equal as null, so presence is checked first. The
            // next check compares addresses: the states must be the same objects, not copies.
            ASSERT_TRUE(controller->FindState(hash)) << EnumName(trigger);
            EXPECT_EQ(controller->FindState(hash), shared->FindState(hash)) << EnumName(trigger);
        }
    }
}

TEST_F(ActorScenarios, APropIsHeldThroughARepeatAndPutAwayAfterIt) {
    const Hands hands(actor->GetBodyParts());
    Play(Trigger::Stirring);
    Play(Trigger::Stirring);
    // An empty queue means the second Stirring has been taken up. The frame after it gives the
    // prop time to vanish, if the repeat were to drop it.
    ASSERT_TRUE(RunUntil([&] { return actor->IsActionQueueEmpty(); }));
    Step();
    EXPECT_TRUE(hands.Held().right);

    actor->RemoveAllActions(true);
    Play(Trigger::Wave);
    Wait(0.2f);
    EXPECT_FALSE(hands.Held().right);
}

}  // namespace
