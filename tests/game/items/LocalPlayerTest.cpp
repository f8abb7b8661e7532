/*
 * Checks a player's items, currencies, level, messages and saves through calls on LocalPlayer. The
 * fixture turns item events into text, and the item tests compare that list with what the player
 * then owns, so an event without a change, or a change without an event, shows up. Tests of
 * journalled changes take the entries from the journal and compare them with the expected JSON.
 * The save tests write a player out or read a record in, then inspect the player that was read.
 */
#include "engine/base/DataError.h"
#include "game/items/Stackable.h"
#include "game/items/UniqueIdCreator.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/game/items/ItemsFixture.h"

namespace {

class Player : public ItemsFixture {
protected:
    Player() {
        // Subscribing in the constructor means that items given while a test sets itself up are
        // heard too; a test that cares only about later events clears the list first.
        player.ItemAddedEvent.Subscribe(this, [this](Item::BaseItem* item, int count) { Hear("+", item, count); });
        player.ItemRemovedEvent.Subscribe(this, [this](Item::BaseItem* item, int count) { Hear("-", item, count); });
    }

    void Hear(const std::string& sign, Item::BaseItem* item, int count) {
        // Two keys given together are recorded as "+2 Key". Three separate statues given together
        // also make one entry, "+3 Statue".
        heard.push_back(sign + std::to_string(count) + " " + item->description->Name());
    }

    Texts heard;
};

TEST_F(Player, StacksMergeUpToTheirBoundAndOtherItemsStayApart) {
    Item::BaseItem* keys = Give(kKey, 2);
    const Ptr<Item::BaseItem> more = Kind(kKey)->CreateItem();
    more->GetStackable()->SetCount(4);
    // The stack holds 2 and is bounded at 5, so only 1 of the 4 offered is taken and heard. The
    // result is the stack already owned, not `more`.
    EXPECT_EQ(player.AddItem(more), keys);
    // Adding an item the player already owns returns it without an event, so a stack never merges
    // with itself.
    EXPECT_EQ(player.AddItem(keys), keys);
    Give(kStatue, 3);
    EXPECT_TRUE(player.AddItems(Kind(kStatue), 0).empty());

    EXPECT_EQ(heard, (Texts{"+2 Key", "+1 Key", "+3 Statue"}));
    EXPECT_FALSE(player.OwnsItem(more));
    EXPECT_EQ(player.GetItemCount(kKey), 5);
    EXPECT_TRUE(player.IsItemAtMaxCount(Kind(kKey)));
    EXPECT_FALSE(player.CanAddItems(Kind(kKey), 1));
    EXPECT_EQ(player.FindAllItems(kStatue).size(), 3u);
    // The second argument caps the answer: 3 statues are owned, 2 are reported.
    EXPECT_EQ(player.GetItemCount(kStatue, 2), 2);
    // The stack counts by its size and each statue as one: 5 + 3 = 8.
    EXPECT_EQ(player.GetItemCount([](Item::BaseItem& item) { return item.description->IsPurchasable(); }), 8);
    EXPECT_TRUE(player.OwnsItem(kTicket, 0));
}

TEST_F(Player, AnEmptiedStackLeavesUnlessItIsPermanent) {
    Item::BaseItem* keys = Give(kKey, 3);
    Item::BaseItem* tickets = Give(kTicket, 3);
    heard.clear();
    // A removal is all or nothing. More than the 3 held, a negative count, or an item the player
    // does not own is refused without an event.
    EXPECT_FALSE(player.RemoveItem(keys, 5));
    EXPECT_FALSE(player.RemoveItem(keys, -1));
    EXPECT_FALSE(player.RemoveItem(Kind(kTicket)->CreateItem(), 1));
    EXPECT_TRUE(player.RemoveItem(keys, 3));
    EXPECT_TRUE(player.RemoveStackableItem(kTicket, 3));

    EXPECT_EQ(heard, (Texts{"-3 Key", "-3 Ticket"}));
    EXPECT_TRUE(player.OwnsItem(keys));
    // The permanent stack stays among the player's items at count zero, but has no owner until a
    // key is given again.
    EXPECT_EQ(keys->Owner(), nullptr);
    EXPECT_FALSE(player.OwnsItem(tickets));
    EXPECT_EQ(player.FindItem(kTicket), nullptr);
    EXPECT_EQ(Give(kKey)->Owner(), &player);
}

TEST_F(Player, RemovingManySurvivesAListenerThatRemovesTheRest) {
    Give(kStatue, 3);
    // This listener runs inside the removal and removes the next statue, whose event runs it
    // again, until none is left. RemoveItems therefore cannot rely on the items it matched still
    // being there: it reports the 1 it removed itself, while 3 events are heard.
    player.ItemRemovedEvent.Subscribe(this, [this](Item::BaseItem*, int) { player.RemoveItem(kStatue, 1); });
    EXPECT_EQ(player.RemoveItems([](Item::BaseItem& item) { return item.description->id == kStatue; }).size(), 1u);
    EXPECT_EQ(heard, (Texts{"+3 Statue", "-1 Statue", "-1 Statue", "-1 Statue"}));
}

TEST_F(Player, CurrenciesStartAtZeroAndNeverWrap) {
    EXPECT_EQ((std::vector{player.Coins(), player.Exp(), player.PromoCash(), player.PaidCash()}),
              std::vector<int>(4, 0));
    player.AddCoins(5);
    // 5 plus the largest int would overflow, so the balance stops at the largest int. A negative
    // balance is stored as 0.
    player.AddCoins(kMost);
    EXPECT_EQ(player.Coins(), kMost);
    player.SetCoins(-3);
    EXPECT_EQ(player.Coins(), 0);
    player.SetPromoCash(kMost);
    player.SetPaidCash(kMost);
    // Both parts are at the maximum and their sum does not fit an int, so the total is capped as
    // well.
    EXPECT_EQ(player.Cash(), kMost);
    EXPECT_TRUE(player.TryDeductCash(10));
}

TEST_F(Player, DeductsCashFromThePromotionalFirstAndNeverANegativeAmount) {
    player.SetPromoCash(4);
    player.SetPaidCash(10);
    int promo = -1;
    int paid = -1;
    // Both refusals leave the balances at 4 and 10, and set the outputs to 0 rather than leaving
    // them at -1.
    EXPECT_FALSE(player.TryDeductCash(-5, promo, paid)) << "which would add cash";
    EXPECT_FALSE(player.TryDeductCash(15, promo, paid));
    EXPECT_EQ((std::vector{player.PromoCash(), player.PaidCash(), promo, paid}), (std::vector{4, 10, 0, 0}));
    // The 6 takes all 4 promotional cash and 2 of the paid 10, leaving 0 and 8.
    EXPECT_TRUE(player.TryDeductCash(6, promo, paid));
    EXPECT_EQ((std::vector{player.PromoCash(), player.PaidCash(), promo, paid}), (std::vector{0, 8, 4, 2}));
}

TEST_F(Player, BuysRefundsAndSells) {
    player.SetCoins(250);
    // Three statues cost 300 against 250 coins. None is bought, not even the two that could be
    // paid for.
    EXPECT_TRUE(player.PurchaseItems(Kind(kStatue), 3, nullptr).empty());
    EXPECT_TRUE(player.PurchaseItems(Kind(kStatue), -3, nullptr).empty());
    // An item without a cost is not for sale, rather than free.
    EXPECT_FALSE(player.PurchaseItem(Kind(kSticker), nullptr));
    const std::vector<Item::BaseItem*> statues = player.PurchaseItems(Kind(kStatue), 2, nullptr);
    ASSERT_EQ(statues.size(), 2u);
    EXPECT_EQ(player.Coins(), 50);
    // The refund returns the full price, so 50 coins become 150, and it works once for an item.
    EXPECT_TRUE(player.RefundItem(statues[0]));
    EXPECT_FALSE(player.RefundItem(statues[0]));

    std::vector<int> announced;
    // Subscribing after the refund leaves only the sale to be heard. The sale brings 5 coins,
    // making 155, and selling the same statue again adds no coins, event or journal entry.
    GameEventManager::Instance()->CoinEarnedEvent.Subscribe(this, [&](int coins) { announced.push_back(coins); });
    player.SellItem(statues[1]);
    player.SellItem(statues[1]);
    EXPECT_EQ(player.Coins(), 155);
    EXPECT_EQ(announced, std::vector{5});
    EXPECT_EQ(journal.TakeEntries(), std::vector{Json(R"({"method":"SellItem","uid":-1})")});
}

TEST_F(Player, LevellingUpCarriesExperienceOverAndGrantsWhatWasShown) {
    // Read before the climb, because Level() changes with it. Experience goes from needed - 1 to
    // needed + 7, and the climb takes off needed, leaving 7.
    const int needed = player.Level()->exp;
    player.SetExp(needed - 1);
    EXPECT_FALSE(player.TryLevelUp());
    player.AddExp(8);
    // Loot passed to the level-up is what it grants, so the player receives what was displayed.
    // The 77 coins are in the balance at once and are also counted as pending.
    Loots shown({Make<LootCoinReward>(77)});
    EXPECT_TRUE(player.TryLevelUp(&shown));

    EXPECT_EQ(player.LevelNumber(), 2);
    EXPECT_EQ(player.Exp(), 7);
    EXPECT_EQ(player.Coins(), 77);
    EXPECT_EQ(player.GetTotalValueFromPendingLootRewards<LootCoinReward>(), 77);
    EXPECT_EQ(journal.TakeEntries(), std::vector{Json(R"({"method":"LevelUp","levelId":12002})")});
}

TEST_F(Player, ANewOneCanClimbEveryLevelAndStopsAtTheTop) {
    LocalPlayer fresh;
    fresh.ResetDefault();
    EXPECT_GT(fresh.Coins(), 0);
    // This is enough for all the levels together, so each pass can climb one without topping up.
    fresh.SetExp(kMost);
    for (const LevelDescription* level : LevelDatabase::Instance().LevelDescriptions()) {
        // A climb that fails below the top still passes the check at the end of the loop; this
        // comparison catches it on the next pass.
        ASSERT_EQ(fresh.Level(), level);
        EXPECT_EQ(LevelDatabase::Instance().GetLevelDescriptionFromLevel(level->level), level) << "a gap in the levels";
        const int coins = fresh.Coins();
        EXPECT_TRUE(!fresh.TryLevelUp() || fresh.Coins() > coins) << "no reward after level " << level->level;
    }
    EXPECT_FALSE(fresh.CanLevelUp());
    // `fresh` writes to the same journal as the fixture's player. There is one entry for each
    // level but the top one.
    EXPECT_EQ(journal.TakeEntries().size(), LevelDatabase::Instance().LevelDescriptions().size() - 1);
}

TEST_F(Player, JournalsBadgesAndSettingsAsTheyChange) {
    player.UpdateBadgedItems({}, {});
    player.UpdateBadgedItems({7, 8, 9}, {});
    player.UpdateBadgedItems({}, {8});
    // 8 is no longer badged, so only 9 is marked and journalled as viewed.
    player.SetBadgedItemsViewed({9, 8});
    // The second pass sets the values already held, which must add no entries.
    for (int repeat = 0; repeat < 2; ++repeat) {
        player.SetUseAvatarPortrait(true);
        player.SetLastReadChatMessageTime(DateTime::FromEpochMilliseconds(5000));
    }
    EXPECT_EQ(journal.TakeEntries(), Json(R"([
        {"method":"UpdateBadgeStates","removeIds":[],"unviewIds":[7,8,9],"viewIds":[]},
        {"method":"UpdateBadgeStates","removeIds":[8],"unviewIds":[],"viewIds":[]},
        {"method":"UpdateBadgeStates","removeIds":[],"unviewIds":[],"viewIds":[9]},
        {"method":"SetUseAvatarPortrait","value":true},
        {"method":"UpdateLastReadChatMessageTime","readtime":5000}])")
                                         .Items());
    // Viewing does not remove a badge: 9 is still badged, but only 7 is unviewed.
    EXPECT_EQ(Reloaded()->GetUnviewedBadgedItems(), std::vector{7});
    EXPECT_TRUE(Reloaded()->IsBadgedItem(9));
}

TEST_F(Player, AServerAnswerDoesNotBringBackAMessageRemovedMeanwhile) {
    const DateTime noon(2030, 1, 1, 12);
    const Ptr<MessageNode> help = Make<HelpMessageNode>();
    player.AddMessage(help);
    player.RemoveMessages<HelpMessageNode>(noon);
    // This answer is timed a second before the removal, so its message is dropped. The next one is
    // timed after the removal and is accepted, with its null entry skipped.
    player.SetMessagesFromServerRequest({help}, noon.AddSeconds(-1));
    EXPECT_TRUE(player.Messages().empty());
    player.SetMessagesFromServerRequest({nullptr, help}, noon.AddSeconds(1));
    EXPECT_EQ(player.Messages(), std::vector{help});
}

TEST_F(Player, DropsOnlyGuildMessagesThatAreBothReadAndOld) {
    const DateTime now(2030, 1, 1);
    const auto add = [&](double daysOld) {
        const auto message = Make<GuildKickMessageNode>();
        message->time = now.AddDays(-daysOld).EpochMilliseconds();
        player.AddMessage(message);
        return message.Get();
    };
    auto* read = add(400);
    auto* unread = add(300);
    auto* recent = add(0);
    // The message passed in marks how far the player has read. The one from 300 days ago is later
    // than that, so it is old but unread, and stays.
    player.UpdateGuildMessages(read, now);
    EXPECT_EQ(player.GetMessages<GuildKickMessageNode>(), (std::vector{unread, recent}));
    // Now everything is read. The old message goes, and today's stays because it is not old.
    player.UpdateGuildMessages(recent, now);
    EXPECT_EQ(player.GetMessages<GuildKickMessageNode>(), std::vector{recent});
    EXPECT_EQ(journal.TakeEntries().back()["readtime"], JsonValue(recent->time));
}

TEST_F(Player, DiscardsStickersForTheirLoot) {
    auto* sticker = Give(kSticker, 3)->FindComponent<Item::StickerComponent>();
    LootRewards rewards;
    EXPECT_FALSE(sticker->TryDiscard(4, rewards));
    // Each sticker gives 10 coins, and the three amounts arrive as one reward of 30.
    EXPECT_TRUE(sticker->TryDiscard(3, rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->GetCount(), 30);
    EXPECT_EQ(player.Coins(), 30);
    EXPECT_FALSE(player.FindItem(kSticker));
    EXPECT_EQ(journal.TakeEntries(), std::vector{Json(R"({"method":"DiscardSticker","itemId":9004,"count":3})")});
}

TEST_F(Player, PendingRewardsAreSavedAsCreditedAndNeverCreditedTwice) {
    player.AddPendingLootRewards({Make<LootPaidCashReward>(3), Make<LootCoinReward>(120)});
    const Ptr<LocalPlayer> fromRecord = Reloaded();
    // The record holds the 120 coins as part of the balance and has no pending list, so a reload
    // neither loses nor repeats them.
    EXPECT_EQ(fromRecord->Coins(), 120);
    EXPECT_TRUE(fromRecord->GetPendingLootRewards().empty());

    BinaryWriter writer;
    player.WriteSaveData(writer);
    BinaryReader reader(writer.Bytes());
    LocalPlayer fromBytes;
    fromBytes.ReadSaveData(reader);
    // Reading must use up exactly the bytes written; a remainder would mean that the two sides
    // disagree on the layout.
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_EQ(fromBytes.Coins(), 120);
    EXPECT_EQ(fromBytes.PaidCash(), 3);
    EXPECT_EQ(fromBytes.LevelNumber(), 1);
    EXPECT_EQ(fromBytes.GetOwnedItems().size(), player.GetOwnedItems().size());
    // Saved loot lists leave out paid cash, so only the coins are still pending, although the 3
    // paid cash are in the balance.
    EXPECT_EQ(fromBytes.GetPendingLootRewards().size(), 1u);
}

TEST_F(Player, TemporaryUidsAvoidThoseOfTheRecord) {
    // Restarts the numbering, so that the uids expected below do not depend on tests run earlier.
    UniqueIdCreator::Reset();
    const Ptr<LocalPlayer> read = ReadPlayer(
        R"({"messages":[],"items":[{"id":9003,"uid":-1},{"id":9003,"uid":7},{"id":9003},{"id":9003,"uid":-3}]})");
    read->AddItems(Kind(kStatue), 1);
    std::vector<int> uids;
    for (const Item::BaseItem* item : read->GetOwnedItems()) {
        uids.push_back(item->Uid());
        EXPECT_EQ(item->Owner(), read);
    }
    // The record's own -1, 7 and -3 are kept. The item without a uid gets -2, and the statue added
    // afterwards skips -3 and gets -4.
    EXPECT_EQ(uids, (std::vector{-1, 7, -2, -3, -4}));
}

TEST_F(Player, ADamagedRecordIsRefusedWhole) {
    // Each case follows a good statue, so a reader that merely skipped the bad entry would fail
    // here. Among the cases are an id with no description, a null entry, a stackable component
    // without its "_t", a count too large for an int, and an unknown id among a stash's stateful
    // items.
    for (const char* item : {
             R"({"id":424242})",
             R"({"id":12001})",
             R"(null)",
             R"({"id":140301})",
             R"({"id":11001,"components":[{"id":1}]})",
             R"({"id":11001,"components":[{"_t":"StackableComponentNode","id":1,"count":99999999999}]})",
             R"({"_t":"StashItemNode","id":144201,"statefulItems":[{"id":424242}]})",
         }) {
        EXPECT_THROW(ReadPlayer(R"({"messages":[],"items":[{"id":9003},)" + std::string(item) + "]}"), DataError)
            << item;
    }
}

TEST_F(Player, AnOddRecordLoadsAndLosesNothing) {
    // Unlike the damage above, these oddities load: a level id with no description, an unknown
    // item among the stash's counted items, an unknown component, and counts outside their bounds.
    const Ptr<LocalPlayer> read = ReadPlayer(R"({"messages":[],"items":[
        {"_t":"PlayerPropertiesItemNode","id":140301,"levelId":424242},
        {"_t":"StashItemNode","id":144201,"items":[{"id":424242,"count":2},{"id":9003,"count":1},{"id":9003,"count":2}]},
        {"id":11001,"components":[{"id":77},{"_t":"StackableComponentNode","id":1,"count":-5}]},
        {"id":9002,"components":[{"_t":"StackableComponentNode","id":1,"count":50}]}]})");
    read->SetExp(kMost);
    EXPECT_FALSE(read->Level());
    EXPECT_FALSE(read->TryLevelUp());
    EXPECT_EQ(read->Coins(), 0);
    // The recorded 50 is cut to the Key's bound of 5.
    EXPECT_EQ(read->GetItemCount(kKey), 5);
    // The two statue entries add up to 1 + 2 = 3, and the unknown item's 2 are not counted.
    EXPECT_EQ(read->GetItemCountInStash([](ItemDescription&) { return true; }), 3);
    // The unknown level id is written back unchanged, so loading and saving does not erase it.
    EXPECT_EQ(Json(read->WriteSaveData()->ToJSONString())["items"][0]["levelId"].AsInt(), 424242);
}

}  // namespace
