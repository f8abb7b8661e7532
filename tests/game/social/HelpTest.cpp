/*
 * Exercises helping other players from both ends: the service that gathers helps into batched
 * server requests, and the bar whose points a claim turns into a reward. The fixture builds the
 * service and the manager, and the tests reach both through the player and journal that
 * PlayerFixture supplies. The batching tests compare the requests sent so far, in order. The bar
 * tests write points or start a cooldown on the item itself, then check what the manager, the
 * reward and its icon make of that state.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Sprite.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/help/LootHelpExpReward.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

class HelpTest : public PlayerFixture {
protected:
    HelpTest() {
        service = SceneObject::Create("Help")->Add<HelpService>();
        manager = SceneObject::Create("HelpBar")->Add<HelpManager>();
    }

    // Hands out the live item, so a test that writes points or starts the cooldown here changes
    // what the manager reports next.
    HelpExpItem& Bar() const { return *manager->GetHelpExpItem(); }
    int Capacity() const { return manager->GetCapacity(); }

    // Lists the requests in sending order without draining them, so a later call repeats the
    // earlier names in front of the new ones.
    std::vector<std::string> SentFunctions() const {
        std::vector<std::string> functions;
        for (const ServerRequest* request : journal.Requests()) {
            functions.push_back(request->CloudFunctionName());
        }
        return functions;
    }

    Ref<HelpService> service;
    Ref<HelpManager> manager;
    // A fixed moment for calls that take the time as an argument. Calls that take none, such as
    // AddHelpExpPoints, are tested against a cooldown started at NowUtc() instead.
    DateTime now = DateTime::FromEpochMilliseconds(1'750'000'000'000);
};

}  // namespace

TEST_F(HelpTest, TwentyHelpsTravelInOneBatchAndTheNextOpensAnother) {
    // Indexes 0 to 19 make up the first batch, so index 20 is left over and is the one that
    // EndBatch has to send.
    for (int index = 0; index < 21; ++index) {
        service->HelpWithFoodTruckOrder("ada", 7, index);
    }
    ASSERT_EQ(journal.Requests().size(), 1u);
    EXPECT_EQ(journal.Requests()[0]->GetParameter("batch").Items().size(), 20u);
    EXPECT_EQ(journal.Requests()[0]->CloudFunctionName(), "ProcessHelpBatch");
    service->EndBatch();
    ASSERT_EQ(journal.Requests().size(), 2u);
    const JsonValue& last = journal.Requests()[1]->GetParameter("batch")[0];
    EXPECT_EQ(last["method"], "HelpWithFoodTruckOrder");
    EXPECT_EQ(last["index"], 20);
    EXPECT_EQ(last["otherUserId"], "ada");
}

TEST_F(HelpTest, TheJournalGoesFirstBothWhenAHelpOpensABatchAndBeforeAClaim) {
    // Leaves an entry waiting in the journal. Without it there would be no validation batch for
    // the help to push out first.
    journal->SetFriendVisibility("ada", true);
    service->HelpWithFunctionalBuilding("ada", -3, {});
    EXPECT_THAT(SentFunctions(), ElementsAre("ProcessValidationBatch"));
    service->EndBatch();
    // Entry 0 is the visibility change made above, so the help is entry 1.
    const JsonValue help = journal.TakeEntries().at(1);
    EXPECT_EQ(help["method"], "HelpWithFunctionalBuilding");
    EXPECT_EQ(help["uid"], -3);
    EXPECT_TRUE(help["questRewards"].IsString()) << "the loots' JSON text";

    // This help is still pending when the claim is journaled, so its batch leaves ahead of the
    // validation batch that carries the claim. Those are the last two names below; the first two
    // come from the first half of the test.
    service->HelpWithPetForCash("bo", -4, {});
    journal->ClaimHelpReward(Make<LootCoinRewardNode>());
    journal->EndBatch();
    EXPECT_THAT(SentFunctions(), ElementsAre("ProcessValidationBatch", "ProcessHelpBatch", "ProcessHelpBatch",
                                             "ProcessValidationBatch"));
}

TEST_F(HelpTest, AFullBarIsClaimedOnceForOneRewardAndRestsThroughItsCooldown) {
    LootRewards rewards;
    // One point short of the capacity is the highest value at which a claim must still be refused,
    // and a refusal leaves the reward list untouched.
    Bar().points = Capacity() - 1;
    EXPECT_FALSE(Bar().TryClaimReward(now, rewards));
    EXPECT_TRUE(rewards.empty());

    // Capacity() - 1 plus 3 gives Capacity() + 2. The item keeps that sum, while the manager's
    // count stops at the capacity.
    manager->AddHelpExpPoints(3);
    EXPECT_EQ(Bar().points, Capacity() + 2) << "kept in full until the claim";
    EXPECT_EQ(manager->GetContainedCount(), Capacity());
    journal.TakeMethods();
    ASSERT_TRUE(Bar().TryClaimReward(now, rewards));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Bar().points, 0) << "not the excess";
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimHelpReward"));
    EXPECT_FALSE(Bar().CanAddPoints(now));
    // Tested at exactly the end of the cooldown, which therefore no longer belongs to it.
    EXPECT_TRUE(
        Bar().CanAddPoints(now + TimeSpan::FromSeconds(Bar().GetHelpExpItemDescription()->cooldownDurationSeconds)));
    EXPECT_FALSE(Bar().TryClaimReward(now, rewards)) << "the bar is empty";
}

TEST_F(HelpTest, PointsOfferedDuringTheCooldownAreDroppedAndTheBarShowsFull) {
    Bar().cooldown->Start(NowUtc(), 3600);
    manager->AddHelpExpPoints(4);
    // The two readings part here: the item holds no points, yet the manager reports a full bar
    // while the cooldown runs. Code that needs the true points has to read the item.
    EXPECT_EQ(Bar().points, 0);
    EXPECT_EQ(manager->GetContainedCount(), Capacity());
    EXPECT_TRUE(HelpManager::CreditHelpPoints(player, 4).empty());
    EXPECT_FALSE(LootHelpExpReward(2).IsValid(player));
}

TEST_F(HelpTest, TheRewardsIconSaysWhenTheBarIsCoolingDown) {
    ASSERT_TRUE(Templates::Exists(ZarvoConstants::DEFAULT_HELP_EXP_ACTIVE_ICON_TEMPLATE));
    ASSERT_TRUE(Templates::Exists(ZarvoConstants::DEFAULT_HELP_EXP_INACTIVE_ICON_TEMPLATE));
    // Copies the sprite's name before destroying the icon. A missing icon or sprite gives an empty
    // name, so it fails the comparison instead of crashing.
    const auto spriteOf = [](SceneObject* icon) {
        const Sprite* sprite = icon ? icon->GetInChildren<Sprite>() : nullptr;
        const std::string name = sprite ? sprite->SpriteName() : "";
        Destroy(icon);
        return name;
    };
    LootHelpExpReward reward(5);
    EXPECT_EQ(spriteOf(reward.CreateIcon(nullptr)), "help_points");
    EXPECT_EQ(spriteOf(reward.CreateRewardletIcon(nullptr)), "help_points");
    // The same reward object gives the other sprite from here on, so the cooldown is looked up
    // when an icon is made, not when the reward is.
    Bar().cooldown->Start(NowUtc(), 3600);
    EXPECT_EQ(spriteOf(reward.CreateIcon(nullptr)), "help_points_cooldown");
    EXPECT_EQ(spriteOf(reward.CreateRewardletIcon(nullptr)), "help_points_cooldown");
}

TEST_F(HelpTest, HelpPointsFlyToTheBarTenAtATime) {
    std::vector<int> pieces;
    for (const Ptr<LootReward>& piece : LootHelpExpReward(25).CreateRewardletLootRewards()) {
        pieces.push_back(piece->GetCount());
    }
    EXPECT_THAT(pieces, ElementsAre(10, 10, 5));
}

TEST_F(HelpTest, ThePointsStillInFlightAreNotShownYetAndTheBarIsSaved) {
    // Crediting writes the points to the item at once and returns the reward that stands for them.
    // Until that reward is applied the manager leaves the 2 points out of its count, which goes
    // from 0 to 2 below.
    const LootRewards credited = HelpManager::CreditHelpPoints(player, 2);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(Bar().points, 2);
    EXPECT_EQ(manager->GetContainedCount(), 0);
    player.ApplyLootReward(credited[0]);
    EXPECT_EQ(manager->GetContainedCount(), 2);

    Bar().cooldown->Start(now, 60);
    const Ptr<LocalPlayer> reloaded = Reloaded();
    const auto* read = reloaded->FindItemWithType<HelpExpItem>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->points, 2);
    EXPECT_EQ(read->cooldown->StartTime(), now);
}

TEST_F(HelpTest, AFriendsCachedHelpRequestsNeverCountBelowNone) {
    const UserManager& users = *SceneObject::Create("Users")->Add<UserManager>();
    const auto ben = Make<FriendNode>();
    ben->userId = "ben";
    // The first decrement takes this count from 1 to 0 and the second has to leave it there. The
    // ship count starts at 0, so its single decrement meets the floor straight away.
    ben->helpRequests = 1;
    ben->shipHelpRequests = 0;
    users.GetPlayerInfoCache()->Update({ben}, now);

    // More helps than the cache knew of requests: the count stays at none, which the food truck's marker looks for.
    HelpManager::DecrementCachedHelpRequestsCountForUser("ben");
    HelpManager::DecrementCachedHelpRequestsCountForUser("ben");
    HelpManager::DecrementCachedShipHelpRequestsCountForUser("ben");
    const FriendNode* cached = users.GetPlayerInfoCache()->GetPlayer("ben");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->helpRequests, 0);
    EXPECT_EQ(cached->shipHelpRequests, 0);
}
