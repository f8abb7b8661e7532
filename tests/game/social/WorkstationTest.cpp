/*
 * Takes the social workstation through its cycle: a refresh gives the helpers in the pool a
 * product, a helper's product is queued for coins, and queued products are completed in turn and
 * collected from the head. Times are passed in as arguments, so the tests can step over ten-minute
 * products and the four-hour refresh interval without waiting. The fixture loads its own product
 * data before it creates the item. Two tests load other products over these and then work on the
 * item of a reloaded player.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/items/Appointment.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Has to match the id in the product data below and in the saved record of the last test.
constexpr int kWorkstation = 1030002;

/// Five products of ten minutes each, all for coins, none of them needing a level.
constexpr const char* kProducts = R"(
  <socialWorkstation id="1030002" name="SocialWorkstation" helpPoints="2" initialSlots="2" maxHelpPoints="8"
                     helpCooldown="PT24H" refreshInterval="PT4H">
    <queueSlot><cost><coin amount="5"/></cost></queueSlot>
  </socialWorkstation>
  <socialProduct id="346001" name="SocialProductHug" socialExp="10" duration="PT10M">
    <cost><coin amount="20"/></cost><loot><entry><item itemId="43001" count="1"/></entry></loot>
  </socialProduct>
  <socialProduct id="346002" name="SocialProductAdvice" socialExp="10" duration="PT10M">
    <cost><coin amount="20"/></cost><loot><entry><item itemId="43002" count="1"/></entry></loot>
  </socialProduct>
  <socialProduct id="346003" name="SocialProductPostcard" socialExp="10" duration="PT10M">
    <cost><coin amount="20"/></cost><loot><entry><item itemId="43004" count="1"/></entry></loot>
  </socialProduct>
  <socialProduct id="346004" name="SocialProductLaughter" socialExp="10" duration="PT10M">
    <cost><coin amount="20"/></cost><loot><entry><item itemId="43003" count="1"/></entry></loot>
  </socialProduct>
  <socialProduct id="346005" name="SocialProductWave" socialExp="10" duration="PT10M">
    <cost><coin amount="20"/></cost><loot><entry><exp min="3"/></entry></loot>
  </socialProduct>)";

class WorkstationTest : public PlayerFixture {
protected:
    // The data are loaded first so that the item added for kWorkstation finds the slots, intervals
    // and products given above. At 20 coins a product, 1000 coins are more than these tests spend.
    WorkstationTest() {
        GameData::Load(kProducts);
        player.SetCoins(1000);
        workstation = As<SocialWorkstationItem>(player.FindOrAddItem(kWorkstation));
    }

    // Gives the product ids in pool order with repeats kept, so a test can look at positions as
    // well as at the set.
    std::vector<int> OfferedProducts() const {
        std::vector<int> ids;
        for (const auto& helper : workstation->helpersReadOnly()) {
            ids.push_back(helper->productId);
        }
        return ids;
    }

    // A helper has to be in the pool with a product before it can be queued, hence the two steps.
    // The assertion returns from this helper alone: when it fails, the test is marked as failed
    // but its body runs on.
    void Queue(const std::string& userId) {
        workstation->SelectProductsForHelper({userId}, false);
        ASSERT_TRUE(workstation->TryQueueSocialProduct(userId, now, false, std::nullopt));
    }

    SocialWorkstationItem* workstation = nullptr;
    DateTime now = DateTime::FromEpochMilliseconds(1'750'000'000'000);
};

}  // namespace

TEST_F(WorkstationTest, ARefreshOffersEveryProductOnceBeforeAnyTwiceAndWaitsForItsInterval) {
    // Seven helpers share five products, so the first five deal the whole deck out and the last
    // two start another. Those two differ from each other, though either may repeat a product of
    // the first five.
    ASSERT_TRUE(workstation->TryRefreshHelpers({"a", "b", "c", "d", "e", "f", "g"}, now, false));
    const std::vector<int> offered = OfferedProducts();
    ASSERT_EQ(offered.size(), 7u);
    EXPECT_EQ(std::set<int>(offered.begin(), offered.begin() + 5).size(), 5u) << "the first five get all five";
    EXPECT_NE(offered[5], offered[6]) << "the last two draw from a new deck";
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("RefreshSocialProduct"));
    // The interval is four hours. One hour after the refresh is too early, and exactly four hours
    // is enough, so the end of the interval counts as open.
    EXPECT_FALSE(workstation->TryRefreshHelpers({"h"}, now.AddSeconds(3600), false));
    EXPECT_TRUE(workstation->TryRefreshHelpers({"h"}, now.AddSeconds(4 * 3600), false));
}

TEST_F(WorkstationTest, TheTutorialGivesTheFirstNeighbourItsProductAndLeavesTheOthersOut) {
    const std::string first = NpcDatabase::Instance().FindFirstNpcId();
    // The last argument marks the tutorial. It fixes the product of the first neighbour, and ada
    // may then get any product but that one.
    ASSERT_TRUE(workstation->TryRefreshHelpers({first, "ada"}, now, true));
    ASSERT_EQ(workstation->helpersReadOnly().size(), 2u);
    EXPECT_EQ(workstation->helpersReadOnly()[0]->userId, first);
    EXPECT_EQ(workstation->helpersReadOnly()[0]->productId, SocialWorkstationItem::TUTORIAL_SOCIAL_PRODUCT_ID);
    EXPECT_NE(workstation->helpersReadOnly()[1]->productId, SocialWorkstationItem::TUTORIAL_SOCIAL_PRODUCT_ID);
}

TEST_F(WorkstationTest, WithNothingOnOfferNobodyGetsAProductThatCannotBeQueued) {
    // Uses the ids of the five fixture products again, so these definitions take their place. A
    // required level of 99 puts all of them out of the player's reach.
    GameData::Load(
        R"(<socialProduct id="346001" name="SocialProductHug"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346002" name="A"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346003" name="B"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346004" name="C"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346005" name="D"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>)");
    // The fixture's item was made before this load, so the test takes one from a reloaded player
    // instead.
    workstation = As<SocialWorkstationItem>(Reloaded()->FindOrAddItem(kWorkstation));
    // The refresh itself still succeeds; it just leaves the pool empty, because a helper without a
    // product is not added. An id of 0 stands for no product.
    EXPECT_TRUE(workstation->TryRefreshHelpers({"ada", "bo"}, now, false));
    EXPECT_THAT(workstation->helpersReadOnly(), IsEmpty());
    EXPECT_EQ(workstation->PickLeastProductId(), 0);
}

TEST_F(WorkstationTest, QueuedProductsRunOneAfterAnotherAndCatchUpFromTheEndOfTheOneBefore) {
    Queue("ada");
    Queue("bo");
    // Two products at 20 coins each are paid for when they are queued: 1000 - 40 = 960.
    EXPECT_EQ(player.Coins(), 960);
    EXPECT_FALSE(workstation->TryQueueSocialProduct("cy", now, false, std::nullopt)) << "cy is not in the pool";
    workstation->SelectProductsForHelper({"cy"}, false);
    EXPECT_FALSE(workstation->TryQueueSocialProduct("cy", now, false, std::nullopt)) << "both slots are taken";
    const auto& queue = workstation->queue();
    // Both were queued at the same moment, but only the head runs; the second has no start time
    // until the head is done.
    ASSERT_TRUE(queue[0]->HasStarted());
    EXPECT_FALSE(queue[1]->HasStarted());
    journal.TakeMethods();

    // At 25 minutes both products are overdue, the first since minute 10. Each call completes one
    // of them and starts the next at minute 10, not at minute 25, so the second is done by minute
    // 20 and the next call can complete it as well. Started at minute 25, it would still have ten
    // minutes to run.
    const DateTime later = now.AddSeconds(25 * 60);
    EXPECT_TRUE(workstation->TryCompleteSocialProduct(later));
    // Index 1 is still bo's product, since a completed one stays in the queue until it is
    // collected.
    EXPECT_EQ(*queue[1]->GetStartTime(), now.AddSeconds(600)) << "the second starts when the first was done";
    EXPECT_TRUE(workstation->TryCompleteSocialProduct(later));
    EXPECT_FALSE(workstation->TryCompleteSocialProduct(later));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteSocialProduct", "CompleteSocialProduct"));
    EXPECT_TRUE(workstation->TryQueueSocialProduct("cy", later, false, std::nullopt))
        << "completed products wait for collection without taking a slot";
}

TEST_F(WorkstationTest, ASkipStartsTheNextNowAndJournalsTheSkippedHelpersNewProduct) {
    player.SetPromoCash(100);
    Queue("ada");
    Queue("bo");
    journal.TakeEntries();
    // One minute into a ten-minute product. After a skip the next one starts at the skip itself,
    // whereas catching up counts from the end of the one before, which would be minute 10.
    const DateTime skipAt = now.AddSeconds(60);
    ASSERT_TRUE(workstation->TrySkipSocialProduct(skipAt));
    const auto& queue = workstation->queue();
    EXPECT_TRUE(queue[0]->completed);
    EXPECT_EQ(*queue[1]->GetStartTime(), skipAt);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()["method"], "SkipSocialProduct");
    // The journaled product is the one ada now offers in the helper pool, not the skipped one,
    // which is still at the head of the queue.
    EXPECT_EQ(entries.back()["productId"].AsInt(), workstation->FindHelper("ada")->productId);
}

TEST_F(WorkstationTest, AProductWithoutAnItemNeedsNoRoomAndAHeadIsCollectedFirst) {
    // Leaves 346001 as the one product within reach, so the helper queued below cannot get
    // another. Its loot is experience and holds no item.
    GameData::Load(
        R"(<socialProduct id="346001" name="SocialProductHug" duration="PT10M"><loot><entry><exp min="3"/></entry></loot></socialProduct>
                      <socialProduct id="346002" name="A"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346003" name="B"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346004" name="C"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>
                      <socialProduct id="346005" name="D"><requirements><playerLevelRequirement level="99"/></requirements></socialProduct>)");
    workstation = As<SocialWorkstationItem>(Reloaded()->FindOrAddItem(kWorkstation));
    Queue("ada");
    LootRewards rewards;
    EXPECT_FALSE(workstation->TryCollectSocialProduct(now, rewards)) << "not done yet";
    workstation->TryCompleteSocialProduct(now.AddSeconds(3600));
    const SocialProduct& head = *workstation->queue().front();
    ASSERT_EQ(head.socialProductDescription->id, 346001);
    // With no item in the loot, both the storage id and the count are 0, so there is nothing to
    // find room for when the product is collected.
    EXPECT_EQ(head.GetProductStorageId(), 0);
    EXPECT_EQ(head.GetProductCount(), 0);
    EXPECT_TRUE(workstation->TryCollectSocialProduct(now.AddSeconds(3600), rewards));
    EXPECT_THAT(workstation->queue(), IsEmpty());
}

TEST_F(WorkstationTest, ASavedRecordDropsWhatTheGameDataNoLongerHaveAndStartsTheNewHead) {
    // Product 999 is not in the loaded data, so bo's helper entry and queue entry are both
    // dropped. That leaves ada's product as the head, and its start time of 0 reads as not
    // started.
    const Ptr<LocalPlayer> reloaded = ReadPlayer(R"({"_t":"LocalPlayerNode","items":[
        {"_t":"SocialWorkstationItemNode","id":1030002,"uid":5,"purchasedSlots":1,
         "helpers":[{"userId":"ada","productId":346001},{"userId":"bo","productId":999}],
         "queue":[{"userId":"bo","productId":999,"completed":false,
                   "appointment":{"startTime":1750000000000,"duration":600,"skipped":false}},
                  {"userId":"ada","productId":346001,"completed":false,
                   "appointment":{"startTime":0,"duration":0,"skipped":false}}]}],"messages":[]})");
    auto* saved = reloaded->FindItemWithType<SocialWorkstationItem>();
    ASSERT_NE(saved, nullptr);
    // Two initial slots from the game data plus one purchased slot from the save.
    EXPECT_EQ(saved->slotCount(), 3);
    ASSERT_EQ(saved->helpersReadOnly().size(), 1u);
    EXPECT_EQ(saved->helpersReadOnly()[0]->userId, "ada");
    ASSERT_EQ(saved->queue().size(), 1u);
    EXPECT_FALSE(saved->queue()[0]->HasStarted());
    // Reading the save does not start the new head. That takes this separate call, which is given
    // the time to start from.
    saved->StartFirstUnstarted(now);
    EXPECT_EQ(*saved->queue()[0]->GetStartTime(), now);
}
