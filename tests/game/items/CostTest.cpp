/*
 * Runs prices against a player's balances: groups that are paid whole or refused, cash split
 * between promotional and paid, missing items bought on the spot, and timers whose skip has a
 * price. The tests set balances, let a cost deduct, and read back what is left, what the event bus
 * heard or what the journal holds. Timers take the current time as an argument, so nothing here
 * waits for a clock.
 */
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/items/Appointment.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/game/items/ItemsFixture.h"

namespace {

class Costs : public ItemsFixture {
protected:
    static Ptr<CostGroupDescription> Group(const std::string& costs) {
        return GameData::Parse<CostGroupDescription>("<cost>" + costs + "</cost>");
    }
};

TEST_F(Costs, AGroupIsPaidWholeOrNotAtAll) {
    struct Case {
        const char* costs;
        // Multiplies the whole group: in the second row 50 coins and 1 ticket, taken twice, leave
        // 0 coins and 1 ticket.
        int count;
        /// Coins, tickets and statues afterwards; nothing when the price is refused.
        std::vector<int> left;
    };
    // Several refused rows hold parts that could be paid one by one: 60 + 60 coins exceed 100, and
    // 2 + 2 tickets exceed 3, so equal currencies and items must be added up before anything is
    // taken. The row of 1073741824 coins, taken 4 times, comes to 2 to the power of 32, which
    // would wrap to 0 in 32 bits and look free. An unknown element such as <what/> is skipped, but
    // a count-based price without entries refuses the group.
    const Case cases[] = {
        {"", 1, {100, 3, 3}},
        {R"(<coin amount="50"/><what/><item itemId="9001" amount="1"/>)", 2, {0, 1, 3}},
        {R"(<coin amount="50"/><item itemId="9001" amount="4"/>)", 1, {}},
        {R"(<coin amount="60"/><coin amount="60"/>)", 1, {}},
        {R"(<item itemId="9001" amount="2"/><item itemId="9001" amount="2"/>)", 1, {}},
        {R"(<item itemId="9001" amount="2"/><item itemId="9003" amount="2"/>)", 1, {100, 1, 1}},
        {R"(<item itemId="9003" amount="2"/>)", 2, {}},
        {R"(<coin amount="1073741824"/>)", 4, {}},
        {R"(<coin amount="60"/><itemCountBased itemId="9003"><entry><coin amount="60"/></entry></itemCountBased>)",
         1,
         {}},
        {R"(<itemCountBased itemId="9003"/>)", 1, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.costs);
        // A new buyer for each row keeps one row's spending out of the next.
        LocalPlayer buyer;
        buyer.SetCoins(100);
        buyer.AddItems(Kind(kTicket), 3);
        buyer.AddItems(Kind(kStatue), 3);
        EXPECT_EQ(Group(test.costs)->TryDeductFromPlayer(buyer, test.count, nullptr), !test.left.empty());
        // Read after a refusal too, since a group that took its first part before failing on the
        // second would still return false.
        EXPECT_EQ((std::vector{buyer.Coins(), buyer.GetItemCount(kTicket), buyer.GetItemCount(kStatue)}),
                  test.left.empty() ? (std::vector{100, 3, 3}) : test.left);
    }
}

TEST_F(Costs, TheDialogIsThatOfWhatThePlayerLacks) {
    // Counts its openings instead of showing a dialog; the counter is mutable because the
    // overridden method is const.
    struct Watched : CashCostDescription {
        using CashCostDescription::CashCostDescription;
        void GotoNotEnoughMenu(MenuBase*) const override { ++opened; }
        mutable int opened = 0;
    };
    const auto first = Make<Watched>(1);
    const auto second = Make<Watched>(5);
    const CostGroupDescription group({first, second});
    // 3 cash covers the price of 1 but not that of 5, so the second dialog opens. With 6 nothing
    // is lacking, and the call falls back on the first.
    player.SetPromoCash(3);
    group.GotoFirstNotEnoughMenu(nullptr);
    EXPECT_EQ(std::pair(first->opened, second->opened), std::pair(0, 1));
    player.SetPromoCash(6);
    group.GotoFirstNotEnoughMenu(nullptr);
    EXPECT_EQ(std::pair(first->opened, second->opened), std::pair(1, 1));
}

TEST_F(Costs, TheBusHearsOfTheFirstPaidCashOnlyOnce) {
    std::vector<std::tuple<int, int, bool>> heard;
    GameEventManager::Instance()->CashSpentEvent.Subscribe(
        this, [&](int promo, int paid, bool isFirst) { heard.emplace_back(promo, paid, isFirst); });
    player.SetPromoCash(14);
    player.SetPaidCash(20);
    const CashCostDescription cost(10);
    // Of 14 promotional and 20 paid, the first round takes 10 + 0, the second 4 + 6 and the third
    // 0 + 10. The 4 that remain cannot pay 10, which ends the loop.
    while (cost.TryDeductFromPlayer(player, nullptr)) {
    }
    EXPECT_EQ(heard, (decltype(heard){{10, 0, false}, {4, 6, true}, {0, 10, false}}));
    // A refund comes back as promotional cash, whatever kind was spent.
    cost.RefundPlayer(player);
    EXPECT_EQ(std::pair(player.PromoCash(), player.PaidCash()), std::pair(10, 4));
}

TEST_F(Costs, MissingItemsAreBoughtAtTheirOwnPrice) {
    // One ticket of three leaves two to buy, and only those are charged: 5 - 4 = 1 cash remains at
    // the end.
    Give(kTicket);
    const ItemCostDescription tickets(Kind(kTicket), 3);
    EXPECT_EQ(tickets.GetProgressText(player), "1/3");
    EXPECT_FALSE(tickets.TryPurchaseSkip(player, nullptr));
    player.SetPromoCash(5);
    player.SetCoins(200);
    EXPECT_TRUE(tickets.TryPurchaseSkip(player, nullptr));
    EXPECT_FALSE(tickets.GetSkipCost(player));
    // A key costs both cash and coins, and no skip cost is offered for it.
    EXPECT_FALSE(ItemCostDescription(Kind(kKey), 1).GetSkipCost(player));
    EXPECT_TRUE(ItemCostDescription(Kind(kStatue), 2).TryPurchaseSkip(player, nullptr));

    EXPECT_EQ(std::pair(player.Cash(), player.Coins()), std::pair(1, 0));
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], Json(R"({"method":"PurchaseStackableItems","itemId":9001,"count":2})"));
    // Statues are bought as separate items with negative uids. The list travels as JSON text
    // inside a string, so it is parsed a second time.
    EXPECT_EQ(Json(entries[1]["uids"].AsString()), Json(R"({"uids":[-1,-2]})"));
}

TEST_F(Costs, APriceCanRiseWithWhatIsOwned) {
    const auto group = Group(R"(<itemCountBased itemId="9003">
        <entry count="1"><coin amount="1"/></entry>
        <entry count="2"><coin amount="10"/></entry>
        <entry count="4"><coin amount="100"/></entry></itemCountBased>)");
    // The statues owned run from 0 to 5. The price is that of the highest count reached, and with
    // none owned the first entry already applies.
    for (int price : {1, 1, 10, 10, 100, 100}) {
        player.SetCoins(100);
        EXPECT_TRUE(group->TryDeductFromPlayer(player, nullptr));
        EXPECT_EQ(100 - player.Coins(), price);
        Give(kStatue);
    }
}

class Appointments : public ItemsFixture {
protected:
    Appointments() {
        // The entries are out of order, so the price has to be found by time and not by position.
        GameData::Load(R"(<appointmentCost id="370001">
            <entry timeLeft="3600"><cash amount="10"/></entry>
            <entry timeLeft="60"><cash amount="1"/></entry>
            <entry timeLeft="86400"><cash amount="50"/></entry></appointmentCost>)");
    }

    const DateTime now{2030, 1, 1};
    Item::Appointment timer;
};

TEST_F(Appointments, RunFromTheirProgressAndStaySkippedUntilReset) {
    EXPECT_FALSE(timer.IsCompleted(now));
    EXPECT_EQ(timer.GetTimeLeft(now), 0);
    // Progress is the share already done: 0.25 of 100 seconds leaves 75, and values outside 0 to 1
    // are clamped.
    for (const auto& [progress, left] : {std::pair{0.25f, 75}, {1.7f, 0}, {-0.3f, 100}}) {
        timer.Start(now, 100, progress);
        EXPECT_EQ(timer.GetTimeLeft(now), left);
    }
    // The last round of the loop left a full 100 seconds running. The end itself counts as
    // completed.
    EXPECT_FALSE(timer.IsCompleted(now.AddSeconds(99.9)));
    EXPECT_TRUE(timer.IsCompleted(timer.GetCompleteTime()));
    timer.ForceSkip();
    // Starting again does not clear a skip; only the reset below does.
    timer.Start(now, 100);
    EXPECT_TRUE(timer.IsCompleted(now));
    timer.Reset();
    EXPECT_EQ(timer.WriteNode()->ToJSONString(), R"({"startTime":0,"duration":0,"skipped":false})");
}

TEST_F(Appointments, TheSkipPriceGoesInSteps) {
    // The price is that of the shortest entry that still covers the time left: 60 seconds cost 1,
    // 61 already cost 10, and anything beyond the longest entry costs its 50.
    for (const auto& [seconds, price] : {std::pair{0.f, 0}, {30.f, 1}, {60.f, 1}, {61.f, 10}, {100000.f, 50}}) {
        timer.Start(now, seconds);
        const auto* cost = As<CashCostDescription>(timer.GetSkipCost(now));
        EXPECT_EQ(cost ? cost->amount : 0, price) << seconds;
    }
}

TEST_F(Appointments, ASkipSpendsPromotionalCashFirstAndIsSaved) {
    // 90 seconds fall into the step that costs 10, so 4 cash is refused. With 20 paid added, 4 + 6
    // are spent and 14 stay. The third attempt fails because the timer is already skipped, not for
    // want of cash.
    timer.Start(now, 90);
    player.SetPromoCash(4);
    GemSpendAnalyticsEvent event(&player, GemSpendGameAction::Other, GemSpendType::SkipTime,
                                 GemSpendGameFeature::Other);
    EXPECT_FALSE(timer.TryBuySkip(player, now, &event));
    player.SetPaidCash(20);
    EXPECT_TRUE(timer.TryBuySkip(player, now, &event));
    EXPECT_FALSE(timer.TryBuySkip(player, now, &event));

    const Ptr<LocalPlayer> stored = Reloaded();
    EXPECT_EQ(std::pair(stored->PromoCash(), stored->PaidCash()), std::pair(0, 14));
    EXPECT_TRUE(stored->SpentPaidCash());
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::minsRemaining).AsFloat(), 1.5f);
    EXPECT_EQ(event.GetParam(AnalyticsEventParameter::spentPurchasedGems).AsInt(), 6);

    // The state goes through bytes and then through a record, so a loss in either form shows in
    // the last timer.
    BinaryWriter writer;
    timer.WriteSaveData(writer);
    BinaryReader reader(writer.Bytes());
    Item::Appointment fromBytes;
    fromBytes.ReadSaveData(reader);
    Item::Appointment fromRecord;
    fromRecord.ReadNode(fromBytes.WriteNode());
    EXPECT_TRUE(fromRecord.IsSkipped());
    EXPECT_EQ(fromRecord.GetCompleteTime(), now.AddSeconds(90));
}

}  // namespace
