/*
 * Drives the game's dialogs as a player would, by tapping named buttons or pressing back, and
 * checks what they show and which callback they run. The fixture loads two items with prices in
 * cash, gives the player 100 cash and 1000 coins, and counts confirmations and cancellations.
 * Expected prices and limits follow from those amounts, so changing them shifts the results of
 * several tests.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CoinCostDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/ui/costs/CostEntry.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/dialogs/InfoAlert.h"
#include "game/ui/dialogs/NotEnoughProductsMenu.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kVoucher = 145002;
constexpr int kNails = 990001;
constexpr int kRope = 990002;
constexpr const char* kAsksTwice = "DoubleConfirmToolTip";

/// Cash that notes where it would send a player who has too little.
struct WatchedCash : CashCostDescription {
    using CashCostDescription::CashCostDescription;
    // The optional tells a call with a null menu apart from no call at all, which matters for
    // dialogs shown without a previous menu. It is mutable because the overridden method is const.
    void GotoNotEnoughMenu(MenuBase* prevMenu) const override { sentFrom = prevMenu; }
    mutable std::optional<MenuBase*> sentFrom;
};

class DialogsTest : public MenuFixture {
protected:
    // The nails cost 3 cash each and the rope 10, which the priced dialogs below add up.
    DialogsTest() {
        GameData::Load(R"(
            <currency id="990001" name="Yes" prefab="UI/icons/CoinIcon">
              <cost><cash amount="3"/></cost><components><stackable id="1"/></components>
            </currency>
            <currency id="990002" name="No" prefab="UI/icons/CoinIcon">
              <cost><cash amount="10"/></cost><components><stackable id="1"/></components>
            </currency>)");
        player.SetPromoCash(100);
        player.SetCoins(1000);
    }

    Ptr<Item::Appointment> Timer(float seconds) {
        const auto timer = Make<Item::Appointment>();
        timer->Start(NowUtc(), seconds);
        return timer;
    }

    int confirmed = 0;
    int cancelled = 0;
    const std::function<void()> confirm = [this] { ++confirmed; };
    const std::function<void()> cancel = [this] { ++cancelled; };
};

TEST_F(DialogsTest, AnAnswerMayAskTheNextQuestion) {
    std::string answers;
    // The second question is shown from inside the first one's callback, so the closing of the
    // first must not take the second down with it. The second call gives no button text, and the
    // button must read "Yes" again and not keep "Go".
    Menus::confirmMenu->Show("Title", "First?", "Go", [&](bool yes) {
        answers += yes ? "yes " : "no ";
        Menus::confirmMenu->Show("Second?", [&](bool again) { answers += again ? "yes" : "no"; });
    });
    EXPECT_EQ(TextOf("ConfirmMenu/Yes"), "Go");
    Tap("ConfirmMenu/Yes");
    EXPECT_EQ(TextOf("ConfirmMenu/Message"), "Second?");
    EXPECT_EQ(TextOf("ConfirmMenu/Yes"), "Yes");
    // Going back counts as answering no.
    PressBack();
    EXPECT_EQ(answers, "yes no");
    EXPECT_EQ(TopMenu(), "");
}

TEST_F(DialogsTest, OnlyDearSpendsAskTwice) {
    Give(kVoucher, 5);
    // Cash of 19 goes through at one tap and 20 needs two. With the setting on, even 1 cash needs
    // two, but 900 coins still need one. Paying with a voucher asks twice whatever the setting.
    const struct {
        Ptr<CostDescription> cost;
        bool confirmsAllCash;
        int taps;
    } cases[] = {{Make<CashCostDescription>(19), false, 1},
                 {Make<CashCostDescription>(20), false, 2},
                 {Make<CashCostDescription>(1), true, 2},
                 {Make<CoinCostDescription>(900), true, 1},
                 {Make<ItemCostDescription>(Kind(kVoucher), 1), false, 2}};
    for (const auto& [cost, confirmsAllCash, taps] : cases) {
        Prefs::SetValue(PrefName::ConfirmCashSpend, confirmsAllCash);
        confirmed = 0;
        Menus::purchaseConfirmMenu->Show("Buy?", cost.Get(), nullptr, confirm);
        // Checking the count before each tap catches a dialog that confirms too early, and the
        // check after the loop one that asks too often.
        for (int tap = 0; tap < taps; ++tap) {
            EXPECT_EQ(confirmed, 0) << cost->GetDescription(player);
            Tap("PurchaseConfirmMenu/Confirm");
        }
        EXPECT_EQ(confirmed, 1) << cost->GetDescription(player);
    }
}

TEST_F(DialogsTest, TheSecondTapMustComeInTimeAndStillBeAffordable) {
    const auto cost = Make<WatchedCash>(50);
    Menus::skipMenu->Show(cost, confirm, cancel);
    Tap("SkipMenu/Skip");
    EXPECT_TRUE(IsShown(kAsksTwice));
    // Letting the tooltip run out withdraws the first tap, so the next tap asks again instead of
    // confirming.
    Run(3.6f);
    EXPECT_FALSE(IsShown(kAsksTwice));

    Tap("SkipMenu/Skip");
    // One short of the price of 50, between the two taps: the cost must be checked again at the
    // second one.
    player.SetPromoCash(49);
    Tap("SkipMenu/Skip");
    // Takes the record and empties it, so that the next check can only pass on a new call.
    EXPECT_TRUE(std::exchange(cost->sentFrom, {}));
    Tap("SkipMenu/Skip");
    // Already too poor at the first tap, the player is sent on at once and the second tap is not
    // asked for.
    EXPECT_TRUE(cost->sentFrom && !IsShown(kAsksTwice));
    Tap("SkipMenu/Close");
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogsTest, APurchaseClosesWithItsMenuAndGivesWayWhenTooDear) {
    MenuBase& shop = BuildMenu("Shop");
    // One more than the player's 100 cash. The 5 coins beside it are affordable, so a single cost
    // out of reach is enough to refuse the purchase.
    const auto tooDear = Make<WatchedCash>(101);
    Menus::purchaseConfirmMenu->Show("Buy?", {Make<CoinCostDescription>(5), tooDear}, &shop, confirm);
    Tap("PurchaseConfirmMenu/Confirm");
    EXPECT_EQ(tooDear->sentFrom, &shop);
    EXPECT_EQ(TopMenu(), "Shop");

    Menus::purchaseConfirmMenu->Show(Kind(kNails), &shop, confirm);
    EXPECT_EQ(TextOf("PurchaseConfirmMenu/Message"), "Buy Yes for 3 Gems?");
    // The purchase dialog was opened from the shop and must go when the shop does, leaving no menu
    // on top.
    shop.Deactivate();
    EXPECT_EQ(TopMenu(), "");

    // With no previous menu given, the dialog must not hold on to the shop from the call before.
    Menus::purchaseConfirmMenu->Show(Kind(kNails), nullptr, confirm);
    PressBack();
    EXPECT_EQ(TopMenu(), "") << "it went back to the menu of an earlier purchase";
    EXPECT_EQ(confirmed, 0);
}

TEST_F(DialogsTest, ACostInItemsFollowsWhatThePlayerHas) {
    Give(kNails, 3);
    Menus::purchaseConfirmMenu->Show("Build?", Make<ItemCostDescription>(Kind(kNails), 5).Get(), nullptr, confirm);
    EXPECT_EQ(TextOf("Costs/Grid"), "3/5");
    // The dialog stays open while the nails arrive, so its count has to follow the player's items
    // by itself.
    Give(kNails, 2);
    EXPECT_EQ(TextOf("Costs/Grid"), "5/5");
}

TEST_F(DialogsTest, MissingProductsArePricedTogether) {
    const Ref menu = NotEnoughProductsMenu::Create({{Kind(kNails), 2}, {Kind(kRope), 1}}, nullptr, confirm);
    // Two nails at 3 and one rope at 10 make 16.
    EXPECT_EQ(TextOf("NotEnoughProductsMenu/Buy"), "16");
    Tap("NotEnoughProductsMenu/Buy");
    EXPECT_EQ(confirmed, 1);
    // The reference turns empty once the menu is destroyed, which buying must bring about.
    EXPECT_FALSE(menu);
}

TEST_F(DialogsTest, ATimerCountsDownWithItsPriceAndCancelsWhenItIsUp) {
    const Ptr<Item::Appointment> timer = Timer(61.9f);
    // Leaves the timer so many seconds from now: the clock runs on while a loaded machine draws the frames.
    const auto leave = [&](double seconds) {
        // Moves the start back by the time that should have passed: for 51.9 seconds left of 61.9,
        // the start lies 10 seconds ago.
        timer->SetStartTime(NowUtc() - TimeSpan::FromSeconds(61.9 - seconds));
        Run();
    };
    Menus::appointmentSkipMenu->Show(timer, "Oven", confirm, cancel);
    // Time is rounded up to whole seconds, so 61.9 reads as 1m 2s and 51.9 as 52s. The price falls
    // from 2 to 1 between the two.
    EXPECT_EQ(TextOf("AppointmentSkipMenu/Time"), "1m 2s");
    EXPECT_EQ(TextOf("AppointmentSkipMenu/Skip"), "2");
    leave(51.9);
    EXPECT_EQ(TextOf("AppointmentSkipMenu/Time"), "52s");
    EXPECT_EQ(TextOf("AppointmentSkipMenu/Skip"), "1");
    // Puts the end one second in the past, upon which the dialog closes itself and cancels.
    leave(-1);
    EXPECT_EQ(TopMenu(), "");
    EXPECT_EQ(cancelled, 1);

    // Showing a timer that is already up cancels again, which makes the second of the two
    // cancellations counted at the end. The skip of the last timer adds none.
    Menus::appointmentSkipMenu->Show(timer, confirm, cancel);
    EXPECT_EQ(TopMenu(), "") << "a finished timer holds the dialog open";

    Menus::appointmentSkipMenu->Show(Timer(30), confirm, cancel);
    Tap("AppointmentSkipMenu/Skip");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 2);
}

TEST_F(DialogsTest, AnAlertTimesOutUnlessItIsClosed) {
    Menus::infoAlert->ShowWithTimeOut("Back in {0}", "OK", 3, confirm);
    // After 1.1 of 3 seconds 1.9 are left, shown as 2. The next 2.1 seconds take it past the end.
    Run(1.1f);
    EXPECT_THAT(TextOf("InfoAlert/Message"), testing::StartsWith("Back in 2"));
    Run(2.1f);
    EXPECT_EQ(TopMenu(), "");

    Menus::infoAlert->ShowWithTimeOut("{0}", "OK", 1, confirm);
    Tap("InfoAlert/OK");
    Run(1.1f);
    // The count covers both alerts: confirm has run once in all, and running past the second
    // alert's limit after it was closed adds no call.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogsTest, TheMissingPartOfACostCanBeBoughtFromItsEntry) {
    Give(kNails, 2);
    auto& entry = *BuildMenu("Upgrade", "<object from='UI/Costs/CostEntry'/>").Object()->GetInChildren<CostEntry>();
    entry.SetCostDescription(Make<ItemCostDescription>(Kind(kNails), 5));
    // Subscribed after the cost is set, so the count holds only the refresh that follows the
    // purchase.
    entry.RefreshedEvent.Subscribe(this, confirm);
    // Two of five nails are there, so the entry offers the missing three at 3 cash each. Buying
    // them takes the player from 100 cash to 91.
    EXPECT_EQ(TextOf("CostEntry/Buy"), "9");

    Tap("CostEntry/Buy");
    EXPECT_TRUE(IsShown("CostEntry/Tick") && !IsShown("CostEntry/Buy"));
    EXPECT_EQ(player.Cash(), 91);
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(journal.TakeMethods(), testing::Contains("PurchaseStackableItems"));

    // Coins that fall short are not sold from the entry in this way: 5000 against the player's
    // 1000 brings up the button for getting more.
    entry.SetCostDescription(Make<CoinCostDescription>(5000));
    EXPECT_TRUE(IsShown("CostEntry/GetMore") && !IsShown("CostEntry/Tick"));
}

}  // namespace
