/*
 * Checks the prize tent, which sells mystery boxes for coins and remembers which of them the
 * player has looked at. Purchases go through TryClaimMysteryBox, which takes the price, fills the
 * rewards and writes to the journal that the tests then empty and compare. Some tests load their
 * own tent data first, because the tent has to be created from the offers under test. Others feed
 * saved records into a tent to see what it keeps.
 */
#include <gmock/gmock.h>

#include "game/items/drops/MysteryBox.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/server/records/PromotionNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

constexpr int kPicnicBox = 101501;
constexpr int kBakersBox = 101502;

class PrizeTentItemTest : public PlayerFixture {
protected:
    PrizeTentItem& Tent() { return *As<PrizeTentItem>(Give(PrizeTentItemDescription::PRIZE_TENT_ID)); }

    void Read(PrizeTentItem& tent, const std::string& record) {
        tent.ReadSaveData(*Utils::JsonNode::Create<PrizeTentItemNode>(record));
    }

    const DateTime now = DateTime(2025, 6, 2, 10, 0);
    LootRewards rewards;
};

TEST_F(PrizeTentItemTest, AnExhaustibleBoxSellsOutAfterItsLastPrize) {
    PrizeTentItem& tent = Tent();
    player.SetCoins(2000);
    // The box holds three prizes, so it must still count as filled before each of the three
    // purchases and as empty after the last.
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_FALSE(PrizeTentItem::IsMysteryBoxEmpty(*tent.GetOrCreateMysteryBoxItem(kPicnicBox)));
        ASSERT_TRUE(tent.TryClaimMysteryBox(kPicnicBox, now, rewards));
        EXPECT_EQ(rewards.size(), 1u);
    }
    EXPECT_TRUE(PrizeTentItem::IsMysteryBoxEmpty(*tent.GetOrCreateMysteryBoxItem(kPicnicBox)));
    // Three purchases cost 1200 and the prizes bring back 600 coins in total, so 2000 becomes 1400
    // whatever order the prizes are drawn in.
    EXPECT_EQ(player.Coins(), 2000 - 3 * 400 + 600);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PurchaseMysteryBox", "PurchaseMysteryBox", "PurchaseMysteryBox"));
}

TEST_F(PrizeTentItemTest, AnOfferThatIsNotOnSaleOrNotPaidChangesNothing) {
    PrizeTentItem& tent = Tent();
    player.SetPromoCash(100);
    // The baker's box waits for level 6.
    EXPECT_FALSE(tent.TryClaimMysteryBox(kBakersBox, now, rewards));
    // No offer carries the id 999, and an unknown id is refused in the same way as a locked box.
    EXPECT_FALSE(tent.TryClaimMysteryBox(999, now, rewards));
    // One coin short of the price of 400. The balance must stay at 399, with no reward and no
    // journal entry.
    player.SetCoins(399);
    EXPECT_FALSE(tent.TryClaimMysteryBox(kPicnicBox, now, rewards));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(player.Coins(), 399);
    EXPECT_TRUE(journal.TakeMethods().empty());
    const auto onSale = tent.GetClaimableMysteryBoxesDescriptions(now);
    ASSERT_EQ(onSale.size(), 1u);
    EXPECT_EQ(onSale[0]->MysteryBoxId(), kPicnicBox);
}

TEST_F(PrizeTentItemTest, ARepeatableBoxNeverSellsOut) {
    // This offer names no level, so the baker's box is on sale at once. It has to be loaded before
    // the tent is created.
    GameData::Load(R"(<prizeTent id="1005001" name="PrizeTent">
        <mysteryBox id="1" mysteryBoxId="101502" backgroundColor="B5E8CC"/></prizeTent>)");
    PrizeTentItem& tent = Tent();
    for (int bought = 0; bought < 7; ++bought) {
        ASSERT_TRUE(tent.TryClaimMysteryBox(kBakersBox, now, rewards));
        EXPECT_FALSE(PrizeTentItem::IsMysteryBoxEmpty(*tent.GetOrCreateMysteryBoxItem(kBakersBox)));
    }
}

TEST_F(PrizeTentItemTest, ABoxIsMarkedViewedOnceAndJournalledOnce) {
    PrizeTentItem& tent = Tent();
    tent.AddViewedMysteryBox(kPicnicBox);
    tent.AddViewedMysteryBox(kPicnicBox);
    EXPECT_TRUE(tent.IsMysteryBoxViewed(kPicnicBox));
    EXPECT_FALSE(tent.IsMysteryBoxViewed(kBakersBox));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("AddViewedMysteryBox"));
}

TEST_F(PrizeTentItemTest, AnOfferWithoutAColourThatCanBeReadIsWhite) {
    // A colour that is a word, has five digits or is absent falls back to white, so a bad
    // attribute never stops the offer from being parsed.
    const std::vector<std::pair<std::string, Color>> colours{
        {R"(backgroundColor="FF0000")", Color::FromRgb(0xFF0000)},
        {R"(backgroundColor="red")", Color::White()},
        {R"(backgroundColor="12345")", Color::White()},
        {"", Color::White()},
    };
    for (const auto& [attribute, colour] : colours) {
        const auto offer = GameData::Parse<PrizeTentMysteryBoxDescription>("<mysteryBox id='1' mysteryBoxId='101501' " +
                                                                           attribute + "/>");
        EXPECT_EQ(offer->backgroundColor, colour) << attribute;
    }
}

TEST_F(PrizeTentItemTest, ASavedTentKeepsItsBoxesAndSkipsWhatTheGameDataLack) {
    PrizeTentItem& tent = Tent();
    Read(tent, R"({"id":1005001,"viewedMysteryBoxIds":[101501]})");
    EXPECT_TRUE(tent.MysteryBoxItems().empty());
    EXPECT_TRUE(tent.IsMysteryBoxViewed(kPicnicBox));

    // The second record replaces the first. Box 7 is not in the game data and is dropped, box
    // 101501 is kept, and the viewed mark from the first record is gone because this record lists
    // none.
    Read(tent, R"({"id":1005001,"mysteryBoxItems":[{"_t":"MysteryBoxItemNode","id":7,"resetCount":0},
        {"_t":"MysteryBoxItemNode","id":101501,"resetCount":0,
         "bucket":{"_t":"RandomDropBucketItemNode","id":101511,"loots":[101523]}}]})");
    ASSERT_EQ(tent.MysteryBoxItems().size(), 1u);
    EXPECT_FALSE(tent.IsMysteryBoxViewed(kPicnicBox));
    // The saved bucket has a single loot left, so one purchase at 400 coins empties a box that
    // sells three times when new.
    player.SetCoins(400);
    ASSERT_TRUE(tent.TryClaimMysteryBox(kPicnicBox, now, rewards));
    EXPECT_TRUE(PrizeTentItem::IsMysteryBoxEmpty(*tent.MysteryBoxItems().front()));

    const auto saved = As<PrizeTentItemNode>(tent.WriteSaveData());
    EXPECT_EQ(saved->mysteryBoxItems.size(), 1u);
    // With nothing viewed, the saved list is still present and not null.
    EXPECT_FALSE(saved->viewedMysteryBoxIds.IsNull());
}

TEST_F(PrizeTentItemTest, ABoxOfStickersGivesTheStickersAndNeverTheBox) {
    GameData::Load(R"(<prizeTent id="1005001" name="PrizeTent">
          <mysteryBox id="1" mysteryBoxId="101599" backgroundColor="B5E8CC"/></prizeTent>
        <mysteryBox id="101599" name="PrizeTentPicnicBox"><bucket id="101598">
          <loot id="101597"><entry><chatStickerBox types="1" countPerType="2"/></entry></loot></bucket></mysteryBox>)");
    PrizeTentItem& tent = Tent();
    ASSERT_TRUE(tent.TryClaimMysteryBox(101599, now, rewards));
    ASSERT_EQ(rewards.size(), 1u);
    // One type with two stickers per type arrives as a single reward with a count of 2.
    EXPECT_EQ(rewards[0]->GetCount(), 2);
    // The purchase is journalled first and the opening of the sticker box after it.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PurchaseMysteryBox", "OpenChatStickerBox"));
}

}  // namespace
