/*
 * Runs activities and claims to their end and checks what they leave behind. Two tests drive
 * actors frame by frame; the others call the game code directly and look at the result at once.
 * Records must be loaded into GameData before the actor, interaction or friend item that reads
 * them is asked for.
 */
#include <gtest/gtest.h>

#include "game/actors/GameActorItem.h"
#include "game/actors/activities/CellClaim.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "tests/support/ActorFixture.h"

using ActivityChoiceTest = ActorFixture;

TEST_F(ActivityChoiceTest, ABrokenTreeStillKeepsItsActorBusy) {
    const std::string trees[] = {
        "",
        "<activityTree><juggle weight='1'/></activityTree>",
        "<activityTree><idle><idleStand weight='1'/></idle></activityTree>",
        "<activityTree><idle weight='1'><idleUseBasicItem weight='1'/><thoughtStand weight='1'/></idle></activityTree>",
        "<activityTree><idleBored weight='1'/><thought weight='1'><thoughtStand weight='1'/></thought></activityTree>",
        "<activityTree><social weight='1'><socialStand weight='1'/></social><workstation weight='1'/></activityTree>",
    };
    frameSeconds = 0.25f;
    for (const std::string& tree : trees) {
        GameData::Load(
            "<actor id='2998'><prefabName>Actors/Human</prefabName><faction>Pets</faction><components>"
            "<petBehaviour id='1' animationTriggersId='7'>" +
            tree + "</petBehaviour></components></actor>");
        GameActor& actor = *manager.CreateNewGameActor(2998);
        actor.Object()->Get<PetBehaviour>()->Initialize(nullptr);
        // Three removals are awaited because one would prove just the first choice; the later ones
        // show that a new activity follows. The handler holds this counter by reference, so the
        // actor is destroyed while it is still in scope.
        int finished = 0;
        actor.ActivityRemovedEvent.Subscribe(&actor, [&](ActorActivityDescription*) { ++finished; });
        EXPECT_TRUE(RunUntil([&] { return finished == 3; }, 60)) << tree;
        actor.DestroyGameActor();
    }
}

TEST_F(ActivityChoiceTest, ACellStaysOccupiedUntilItsLastClaimGoes) {
    const GridPosition cell{3, 3};
    const GridPosition scenery{4, 4};
    CellClaim first;
    CellClaim second;
    first.Mark(cell);
    second.Mark(cell);
    // Two claims lie on {3, 3}. Freeing the first twice must take away one claim, not two, or the
    // cell would look empty while the second still holds it.
    first.Free();
    first.Free();
    EXPECT_TRUE(GameGrid::IsGridPositionOccupied(cell));

    GameGrid::SetOccupied(scenery, true);
    // Marking another cell moves the claim, so {3, 3} is given up without a Free of its own. {4,
    // 4} was occupied before the claim came and stays so after it goes.
    second.Mark(scenery);
    second.Free();
    EXPECT_FALSE(GameGrid::IsGridPositionOccupied(cell));
    EXPECT_TRUE(GameGrid::IsGridPositionOccupied(scenery));
}

TEST_F(ActivityChoiceTest, APartnerPlaysOnAfterAFinishButNotAfterAnInterruption) {
    for (const bool isInterrupted : {false, true}) {
        GameActor& quick = Spawn({2, 2});
        GameActor& slow = Spawn({3, 2});
        const auto half = [](GameActor& actor, GameActorAnimationTrigger trigger) {
            return SocialInteractor{&actor, actor.GetGridPosition(), Make<TriggerDescription>(trigger)};
        };
        // Queued on quick alone, yet it occupies both actors. SitChair has to outlast HelloA, or
        // slow would be idle in the uninterrupted pass too.
        quick.QueueActivity(Make<SocialStandActorActivityDescription>(half(quick, GameActorAnimationTrigger::HelloA),
                                                                      half(slow, GameActorAnimationTrigger::SitChair)));
        Wait(0.5f);
        if (isInterrupted) {
            quick.RemoveAllActivities();
        }
        ASSERT_TRUE(RunUntil([&] { return !quick.CurrentActivity(); }));
        EXPECT_EQ(slow.CurrentActivity() == nullptr, isInterrupted);
        EXPECT_TRUE(Finishes(slow));
        EXPECT_FALSE(GameGrid::IsGridPositionOccupied({2, 2}) || GameGrid::IsGridPositionOccupied({3, 2}));
    }
}

TEST_F(ActivityChoiceTest, UnknownAndWeightlessInteractionsAreNotOffered) {
    GameData::LoadReal();
    GameData::Load("<characterInteraction id='4999' weight='0'/>");
    // 4999 is known but weighs 0 and 12 has no record, which leaves 4001 from the real data.
    const CharacterInteractions offered =
        CharacterInteractionDatabase::Instance().PickPredefinedInteractions({4999, 12, 4001});
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.front()->id, 4001);
}

TEST_F(ActivityChoiceTest, AFriendFromANewerGameIsDressedInWhatThisOneKnows) {
    GameData::LoadReal();
    const auto node = Make<FriendNode>();
    EXPECT_FALSE(FriendCharacterManager::CreateFriendGameActorItem(*node));

    node->gameActor = Utils::JsonNode::Create<GameActorItemNode>(
        std::string_view(R"({"gender": 1, "equippedAvatarItems": [{"itemId": 4499999}]})"));
    EXPECT_TRUE(FriendCharacterManager::CreateFriendGameActorItem(*node)->EquippedAvatarItems().empty());
    // The version is all that changes: the same single item gives no clothes without one and some
    // clothes under 999.0.0.
    node->gameVersion = "999.0.0";
    EXPECT_FALSE(FriendCharacterManager::CreateFriendGameActorItem(*node)->EquippedAvatarItems().empty());
}
