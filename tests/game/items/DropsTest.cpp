/*
 * Covers random loot in its two forms: drops that fall as a player gains experience, and mystery
 * boxes that are opened one prize at a time. Both draw from a bucket without putting the prize
 * back, so the tests compare contents regardless of order and check what remains. What is left in
 * a bucket is part of the save, and several tests read it back from a reloaded player or from a
 * hand-written record.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/drops/RandomDrop.h"
#include "game/items/drops/RandomDropManager.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/RandomRewardNodes.h"
#include "tests/game/items/ItemsFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class RandomDrops : public ItemsFixture {
protected:
    RandomDropManager& StartWith(const std::string& drops) {
        // Goes before the load, so that the drops passed in are the only ones the manager can
        // find.
        DescriptionDatabase::RemoveAllDescriptions(
            [](const Description& any) { return As<RandomDropDescription>(&any); });
        // Bucket 9101 yields four rewards: its three tickets come out singly, the coins as one
        // reward of 7, and the trophy not at all. Bucket 9102 yields nothing.
        GameData::Load(drops + R"(
            <level id="12001" level="1" exp="1000"/>
            <randomDropBucket id="9101"><item itemId="9001" count="3"/><coin min="7"/><guildTrophy/></randomDropBucket>
            <randomDropBucket id="9102"/>)");
        return *SceneObject::Create("Drops")->Add<RandomDropManager>();
    }
};

TEST_F(RandomDrops, ComeAtEvenStepsAndEmptyTheirBagExactly) {
    RandomDropManager& drops =
        StartWith(R"(<randomDrop id="9111" level="1"><bucket bucketId="9101" count="4"/></randomDrop>)");
    // Four drops over 1000 experience fall at 200, 400, 600 and 800, which is 1000 / (4 + 1)
    // apart. The jump from 399 to 600 passes two steps and releases both, and 5000 releases just
    // the one still due.
    for (const auto& [exp, due] : {std::pair{0, 0}, {199, 0}, {200, 1}, {399, 0}, {600, 2}, {5000, 1}, {9000, 0}}) {
        player.SetExp(exp);
        EXPECT_THAT(drops.CreateNextRandomDropRewardletRewards(), SizeIs(due)) << "at " << exp;
    }
    EXPECT_EQ(player.GetItemCount(kTicket), 3);
    EXPECT_EQ(player.Coins(), 7);
    // The tickets and coins are in the player's counts although their rewards are still pending.
    EXPECT_THAT(player.GetPendingLootRewards(), SizeIs(4));
    // A bucket leaves the player once its last reward is drawn.
    EXPECT_FALSE(player.OwnsItem(9101));

    std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_THAT(entries, SizeIs(5));
    EXPECT_EQ(entries[0]["method"].AsString(), "CreateRandomDrop");
    std::vector<int> rewardIds;
    // The first entry records the creation of the drop, and the rest name one reward apiece. The
    // coins have no item id and appear as 0.
    for (const JsonValue& entry : std::span(entries).subspan(1)) {
        rewardIds.push_back(entry["rewardId"].AsInt());
    }
    EXPECT_THAT(rewardIds, UnorderedElementsAre(kTicket, kTicket, kTicket, 0));
}

TEST_F(RandomDrops, OfPassedLevelsAreAllReleasedAtOnceAndBadBucketsGiveNothing) {
    RandomDropManager& drops = StartWith(R"(
        <randomDrop id="9113" level="3"><bucket bucketId="9101" count="1"/></randomDrop>
        <randomDrop id="9112" level="2"><bucket bucketId="9101" count="3"/></randomDrop>
        <randomDrop id="9111" level="1">
          <bucket bucketId="9101" count="2"/><bucket bucketId="9102" count="1"/><bucket bucketId="404" count="1"/>
        </randomDrop>)");
    // Level 3 passes the drops of levels 1 and 2 without a step between.
    player.SetLevel(LevelDatabase::Instance().GetLevelDescriptionFromLevel(3));

    // Level 1 gives 2 and level 2 gives 3; the empty bucket and the unknown 404 add nothing and
    // stop nothing. The fifth reward needs a second filling of the bucket of four, so three are
    // left in the save.
    EXPECT_THAT(drops.CreateNextRandomDropRewardletRewards(), SizeIs(5));
    EXPECT_THAT(player.FindAllItemsWithType<RandomDrop>(), ElementsAre(player.FindItem(9113)));
    EXPECT_FALSE(player.OwnsItem(9102));
    EXPECT_EQ(As<RandomDropBucket>(Reloaded()->FindItem(9101))->CountItemsLeft(), 3);
}

class MysteryBoxes : public ItemsFixture {
protected:
    // Loads the box anew under the same id, so the latest reset count is the one in force.
    static Ptr<MysteryBoxItem> NewBox(int resetCount) {
        GameData::Load(R"(<mysteryBox id="9200" resetCount=")" + std::to_string(resetCount) + R"(">
            <bucket id="1">
              <loot id="11" weight="2"><entry><coin min="5"/></entry></loot>
              <loot id="12" weight="3"><entry><coin min="9"/></entry></loot>
              <loot id="13" weight="5"><entry><item itemId="9001"/><group><exp min="1"/></group></entry></loot>
            </bucket>
            <bucket id="2">
              <loot id="21"><entry><exp min="1"/></entry></loot>
              <loot id="22"><entry><exp min="2"/></entry></loot>
            </bucket>
          </mysteryBox>)");
        return As<MysteryBoxItem>(Kind(9200)->CreateItem());
    }

    static std::vector<int> Open(MysteryBoxItem& box, int times) {
        std::vector<int> lootIds;
        for (int i = 0; i < times; ++i) {
            lootIds.push_back(box.NextBucketLoot()->id);
        }
        return lootIds;
    }
};

TEST_F(MysteryBoxes, GiveEachPrizeOnceAndThenMoveOnOrStartOver) {
    const Ptr<MysteryBoxItem> box = NewBox(0);
    EXPECT_THAT(Open(*box, 3), UnorderedElementsAre(11, 12, 13));
    // Coins occur in the first bucket alone, so their absence shows that the box has moved on.
    EXPECT_FALSE(box->ContainsLootRewardType(Make<LootCoinReward>()));
    EXPECT_THAT(Open(*box, 2), UnorderedElementsAre(21, 22));
    // With no bucket after the second, the second is filled again.
    EXPECT_THAT(Open(*box, 2), UnorderedElementsAre(21, 22));

    const Ptr<MysteryBoxItem> repeatable = NewBox(3);
    EXPECT_TRUE(repeatable->mysteryBoxItemDescription->IsRepeatable());
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Open(*repeatable, 3), UnorderedElementsAre(11, 12, 13));
        // The refill comes with the third draw itself, not with the next opening, and keeps the
        // box on its first bucket.
        EXPECT_TRUE(repeatable->Bucket()->IsFull());
    }

    GameData::Load(R"(<mysteryBox id="9201"/><mysteryBox id="9202"><bucket id="1"/></mysteryBox>)");
    for (const int empty : {9201, 9202}) {
        EXPECT_EQ(As<MysteryBoxItem>(Kind(empty)->CreateItem())->NextBucketLoot(), nullptr);
    }
}

TEST_F(MysteryBoxes, ListTheirPrizesAndChances) {
    const Ptr<MysteryBoxBucketDescription> bucket = NewBox(0)->Bucket()->mysteryBoxBucketDescription;
    // Loot 13 counts twice, as the reward inside its group is listed too.
    EXPECT_THAT(bucket->CreateAllLootRewards(), SizeIs(4));
    // Loots 11 and 12 pay coins: (2 + 3) / (2 + 3 + 5) = 0.5.
    EXPECT_FLOAT_EQ(bucket->GetLootChance(Make<LootCoinReward>()), 0.5f);
}

TEST_F(MysteryBoxes, ResumeFromOldAndDamagedRecords) {
    // Called for the descriptions it loads; the records below supply the boxes.
    NewBox(0);
    const auto lootsLeft = [](const std::string& bucket) {
        const auto record =
            Utils::JsonNode::Create<ItemNode>(R"({"_t":"MysteryBoxItemNode","id":9200,"bucket":)" + bucket + "}");
        const Ptr<Item::BaseItem> box = Utils::JsonSaveUtils::ReadItem(*record);
        std::vector<int> lootIds;
        for (const BucketLootDescription* loot : As<MysteryBoxItem>(box)->Bucket()->LootsLeft()) {
            lootIds.push_back(loot->id);
        }
        return lootIds;
    };
    EXPECT_THAT(lootsLeft(R"({"id":1,"loots":[13,404]})"), ElementsAre(13));
    // An unknown bucket starts the box over with a full first bucket, whereas an unknown loot
    // above is just dropped.
    EXPECT_THAT(lootsLeft(R"({"id":404,"loots":[21]})"), ElementsAre(11, 12, 13));
    // Older records list rewards instead of loot ids, and these are matched by kind and amount: 9
    // coins mean loot 12, 1 coin matches none, and the item alone is enough for loot 13.
    EXPECT_THAT(
        lootsLeft(R"({"id":1,"rewards":[{"_t":"LootCoinRewardNode","count":9},{"_t":"LootCoinRewardNode","count":1},
                                                {"_t":"LootItemRewardNode","id":9001,"count":1}]})"),
        ElementsAre(12, 13));
    EXPECT_THAT(lootsLeft(R"({"id":2,"rewards":[{"_t":"LootExpRewardNode","count":1}]})"), IsEmpty());
}

}  // namespace
