/*
 * Checks how animation triggers are matched to requests, and the helpers that wait for, vary and
 * react to playing animations. Requests are tested first on one parsed description, then over the
 * real game data, where each half of an animation for two needs its partner. The remaining tests
 * build small animators and clip players from inline XML and let simulated time pass to see when
 * waits end, callbacks run and events fire. The last one covers a component that creates an actor
 * and scenery that plays in step with it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionController.h"
#include "engine/templates/Template.h"
#include "game/actors/animation/AnimationHelpers.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/scenery/CreateGameActor.h"
#include "tests/support/ActorFixture.h"

namespace {

using Trigger = GameActorAnimationTrigger;
using Tag = AnimationTagName;

TEST(Triggers, EachFieldOfARequestCanRefuse) {
    const auto hug = GameData::Parse<TriggerDescription>(R"(
        <animation type="Social" trigger="HugA" matchingSocialTrigger="HugB" relationshipLevelRequired="Friends">
          <tag tagName="Calm"/><tag tagName="Fun"/><outfit type="Formal"/><chainedTrigger trigger="Wave"/>
        </animation>)");
    // A field left out of a request matches anything. All requested tags must be present, in
    // whatever order. The hug needs Friends, so a limit of Acquaintances refuses it and
    // BestFriends allows it. The social matching request looks for the partner, HugB, and
    // therefore refuses HugA itself.
    const std::pair<TriggerRequest, bool> cases[] = {
        {{}, true},
        {TriggerRequest::For(*hug, nullptr), true},
        {TriggerRequest::CreateSocialMatchingRequest(*hug), false},
        {{.type = AnimationTriggerType::Walk}, false},
        {{.trigger = Trigger::HugB}, false},
        {{.tags = {Tag::Fun, Tag::Calm}}, true},
        {{.tags = {Tag::Fun, Tag::Basic}}, false},
        {{.maxRelationshipLevel = RelationshipLevel::Acquaintances}, false},
        {{.maxRelationshipLevel = RelationshipLevel::BestFriends}, true},
        {{.matchingSocialTrigger = Trigger::HelloB}, false},
    };
    for (const auto& each : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the case.
        EXPECT_EQ(hug->MatchesRequest(each.first), each.second) << "case " << &each - cases;
    }
    EXPECT_THAT(hug->outfits, testing::ElementsAre(OutfitType::Formal));
    EXPECT_EQ(hug->chainedTrigger->trigger, Trigger::Wave);
}

TEST(Triggers, EveryHalfOfAnAnimationForTwoHasItsOtherHalf) {
    GameData::LoadReal();
    TriggerDescriptions all;
    for (const AnimationTriggersDescription* list :
         DescriptionDatabase::FindDescriptions<AnimationTriggersDescription>()) {
        all.insert(all.end(), list->triggers.begin(), list->triggers.end());
    }
    // Without any triggers the loop below would check nothing and still pass.
    ASSERT_FALSE(all.empty());
    for (const TriggerDescription* half : all) {
        // Invalid marks an animation that has no partner, so there is nothing to look for.
        if (half->matchingSocialTrigger != Trigger::Invalid) {
            const TriggerRequest request = TriggerRequest::CreateSocialMatchingRequest(*half);
            EXPECT_FALSE(TriggerDescription::GetMatchingTriggers(all, request).empty()) << EnumName(half->trigger);
        }
    }
}

using AnimationHelpers = ActorFixture;

// The parameters are copied into the coroutine's frame, so the wait lives as long as the task. The
// flag is just pointed to and must outlive it.
Task RaiseWhenDone(Task wait, bool* done) {
    co_await wait;
    *done = true;
}

TEST_F(AnimationHelpers, AWaitForAPlayedLengthCountsFromTheCycleUnderWayAndEndsWithTheState) {
    StateAnimator* animator = SceneObject::Create("Figure")->Add<StateAnimator>();
    animator->SetController(MotionController::FromXml(XmlElement::Parse(R"(
        <controller><state name="Idle" loop="true" length="1"/><state name="Spin" loop="true" length="0.5"/></controller>)")));
    animator->Trigger("Spin");
    // A cycle of Spin takes 0.5 seconds, so 0.6 seconds puts it a fifth into the second cycle.
    Wait(0.6f);
    ASSERT_GT(animator->CurrentState().normalizedTime, 1);

    bool done = false;
    // One length counts from the start of the cycle under way, at 0.5 seconds, and so ends at 1.0.
    // The checks fall at 0.9, still waiting, and at 1.1, done.
    animator->StartTask(RaiseWhenDone(AnimatorUtils::WaitAnimationToPlayLength(animator, "Spin", 1), &done));
    Wait(0.3f);
    EXPECT_FALSE(done) << "the second cycle is still going";
    Wait(0.2f);
    EXPECT_TRUE(done);

    done = false;
    // A hundred lengths would take about 50 seconds, so an end within one second can come only
    // from leaving the state.
    animator->StartTask(RaiseWhenDone(AnimatorUtils::WaitAnimationToPlayLength(animator, "Spin", 100), &done));
    Step();
    EXPECT_FALSE(done);
    animator->Trigger("Idle");
    EXPECT_TRUE(RunUntil([&] { return done; }, 1)) << "a state that stops ends the wait, however long it was";
}

TEST_F(AnimationHelpers, AClipThatStopsCallsBackOnce) {
    Templates::Define("Popper", R"(<object><ClipPlayer clips="pop=Kit/PopIn"/></object>)");
    ClipPlayer& player = *Instantiate<ClipPlayer>("Popper");
    player.Play("pop");
    int calls = 0;
    AnimationUtils::CallFunctionWhenAnimationStops(&player, &player, [&calls] { ++calls; });
    // An empty function must be accepted too, and do nothing when the clip stops.
    AnimationUtils::CallFunctionWhenAnimationStops(&player, &player, {});
    Step();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }, 5));
    // Leaves time for a second, unwanted call to show up.
    Wait(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationHelpers, AVariantWithoutWeightIsNeverPicked) {
    StateAnimator* animator = SceneObject::Create("Figure")->Add<StateAnimator>();
    animator->SetController(MotionController::FromXml(XmlElement::Parse(R"(
        <controller><state name="Idle" clip="Figure/Idle">
          <RandomizeEachLoopAnimationVariationWeights variationWeights="0, 5, 5"/>
        </state></controller>)")));
    std::set<int> picked;
    // Each trigger enters the state anew and draws a variation again. With equal weights, forty
    // draws all but rule out that 1 or 2 is missed by chance.
    for (int visit = 0; visit < 40; ++visit) {
        animator->Trigger("Idle");
        Step();
        picked.insert(animator->GetInt(AnimatorTriggerUtils::AnimationVariationHash()));
    }
    // A set is sorted, so the order of the draws does not matter.
    EXPECT_THAT(picked, testing::ElementsAre(1, 2));
}

TEST_F(AnimationHelpers, AGroupSpreadsItsOffsetsAndThenRunsOut) {
    Templates::Define("Flock",
                      R"(<object><AnimationOffsetGroup animationOffsetCount="4" samplingDistance="1"/></object>)");
    AnimationOffsetGroup& group = *Instantiate<AnimationOffsetGroup>("Flock");
    const std::vector offsets = {group.GetOffset(), group.GetOffset(), group.GetOffset(), group.GetOffset()};
    // The four offsets are the middles of four equal parts, such as (0 + 0.5) / 4 = 0.125, handed
    // out in no fixed order. These fractions are exact in binary, so they can be compared
    // directly.
    EXPECT_THAT(offsets, testing::UnorderedElementsAre(0.125f, 0.375f, 0.625f, 0.875f));
    // Once all offsets are handed out, a further call gets 0.
    EXPECT_EQ(group.GetOffset(), 0);
}

TEST_F(AnimationHelpers, AnInjectedEventFiresOnceForEachPlay) {
    Templates::Define("Popper", R"xml(
        <object>
          <ClipPlayer clips="pop=Kit/PopIn"/>
          <AnimationEventInjection time="0.5" targetClip="pop" oneShot="false" eventDelegate="@Lamp.SetActive(true)"/>
          <object name="Lamp" active="false"><AnimationGameObjectSetActiveEvent/></object>
        </object>)xml");
    ClipPlayer& player = *Instantiate<ClipPlayer>("Popper");
    SceneObject& lamp = *player.Object()->FindChild("Lamp");
    for (int play = 0; play < 2; ++play) {
        player.Play("pop");
        ASSERT_TRUE(RunUntil([&] { return lamp.IsActiveSelf(); }, 2));
        // The event must not come before the middle of the clip, where it was placed.
        EXPECT_GE(player.NormalizedTime(), 0.5f);
        // The lamp is put out by hand, so that it would light up again if the event fired twice in
        // one play. The second pass of the loop then shows that a new play fires it again.
        lamp.SetActive(false);
        Wait(2);
        EXPECT_FALSE(lamp.IsActiveSelf());
    }
}

TEST_F(AnimationHelpers, ACreatorShowsANewActorWheneverItIsOnAndItsSceneryPlaysAlong) {
    Templates::Define("Forge", R"(
        <object at="3 0 4">
          <CreateGameActor actorId="2999" localPosition="1 0 0"><trigger trigger="Baking"/></CreateGameActor>
          <ClipPlayer clips="Baking=Kit/Busy"/>
          <CreateGameActorAnimationSynchronizer createGameActor="@."/>
        </object>)");
    CreateGameActor& creator = *Instantiate<CreateGameActor>("Forge");
    Wait(0.2f);
    const Ref<GameActor> first = creator.GetGameActor();
    // The creator stands at 3, 0, 4 and its local offset is 1, 0, 0, so the actor belongs at 4, 0,
    // 4. The tolerance leaves room for a little movement.
    EXPECT_LT(glm::distance(first->Object()->Position(), Vec3(4, 0, 4)), 0.2f);
    EXPECT_TRUE(first->IsAnimationPlaying(Trigger::Baking));
    EXPECT_TRUE(creator.Object()->Get<ClipPlayer>()->IsPlaying("Baking"));

    creator.SetActive(false);
    Step();
    // Switching the creator off destroys its actor, which empties the Ref.
    EXPECT_FALSE(first);
    creator.SetActive(true);
    // Switching it on makes a new actor at once, and exactly one.
    EXPECT_EQ(manager.GameActors().size(), 1U);
}

}  // namespace
