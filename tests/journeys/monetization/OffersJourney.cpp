/*
 * Plays through the timed and free offers, the packs and the request for a rating, and checks both
 * the menus and the methods sent to the server. The tests start through Enter, which keeps the
 * backup reminder away and clears what entering the world sent. Skip then moves the clock and a
 * restart reloads the player, which together show what is remembered: an offer announced, a gift
 * claimed, a question answered.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/offers/FreeOffers.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/rating/RateOurApp.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "sdk/device/Device.h"
#include "sdk/store/StorePage.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr int kCommunityOffer = 450101;
// In seconds, the unit that Skip takes.
constexpr double kDay = 86400;
constexpr double kHour = 3600;

class OffersJourney : public Journey {
protected:
    void Enter(PreparedPlayer player) {
        // Leaves the game's own prompts on, as these tests wait for menus that open without a tap.
        player.isPromptingDone = false;
        // The offers' journeys are not about backing the town up.
        player.prepare = [earlier = std::move(player.prepare)](LocalPlayer& newPlayer) {
            Prefs::SetValue(PrefName::GameLoginLastReminderTime, DateTime::Max());
            if (earlier) {
                earlier(newPlayer);
            }
        };
        EnterWorld(std::move(player));
        // The flush comes first, so that commands still waiting are sent and then dropped by
        // TakeMethods. In the other order they would turn up in a test's first check.
        FlushJournal();
        TakeMethods();
    }

    // Used where a method must be sent exactly once; Contains would also accept repeats.
    static int Count(const std::vector<std::string>& methods, std::string_view method) {
        return static_cast<int>(std::ranges::count(methods, method));
    }
};

TEST_F(OffersJourney, APackOpensByItselfAtItsLevelCountsDownOnTheHudAndMovesTheMachineOnWhenItEnds) {
    Enter({.level = 4});
    LevelUpByTheMenu();
    game.WaitFor("PackMenu", 20);
    KeepShot("offers-pack-menu");
    EXPECT_EQ(game.TextOf("PackMenu/TitleBar/Title"), "A Head Start for Your Kitchen");
    game.Tap("PackMenu/Close");
    game.WaitUntilGone("PackMenu", 5);
    game.WaitFor("PackButton", 5);
    // The pack runs for two days, and a few seconds have gone by the time its menu is closed, so
    // the label has already dropped to 1d 23h.
    EXPECT_THAT(game.TextOf("PackButton/Label"), testing::StartsWith("1d 23h"));
    const std::vector<std::string> shown = TakeMethods();
    EXPECT_EQ(Count(shown, "AddIapPackState"), 1);
    EXPECT_EQ(Count(shown, "StartIapPackState"), 1);

    game.Tap("PackButton");
    game.WaitFor("PackMenu", 5);
    game.Tap("PackMenu/Close");
    // One minute past the two days, so the pack has ended and the machine must have moved on to
    // state 2.
    game.Skip(2 * kDay + 60);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("PackButton"));
    EXPECT_THAT(TakeMethods(), Contains("EnterIapPackStateMachineState"));
    EXPECT_EQ(IapPackStatesItem::Of(&Player())->StateMachineState()->description->id, 2);
}

TEST_F(OffersJourney, AWeekendOfferOpensOnceAndItsArrowComesBackOnlyAfterTwoHours) {
    Enter({.level = 3});
    game.Skip(5 * kDay);  // Saturday
    RestartIntoWorld();
    game.WaitFor("TimedMenu", 20);
    game.Tap("TimedMenu/Close");
    game.WaitUntilGone("TimedMenu", 5);
    game.WaitFor("ArrowOffer_1", 8);
    game.Wait(1);
    KeepShot("offers-timed-arrow");
    EXPECT_THAT(TakeMethods(), Contains("UpdateIapIndicator"));
    // With the second waited above, at least six seconds have passed since the arrow appeared,
    // more than the four it stays.
    game.Wait(5);
    EXPECT_FALSE(game.Shows("ArrowOffer_1")) << "it shows for four seconds";

    RestartIntoWorld();
    game.Wait(8);
    EXPECT_FALSE(game.Shows("TimedMenu")) << "announced once";
    EXPECT_FALSE(game.Shows("ArrowOffer_1"));
    EXPECT_THAT(TakeMethods(), Not(Contains("UpdateIapIndicator")));

    // The minute on top makes sure that the two hours are over. The arrow returns after the
    // restart, but the menu now has to be opened from its button.
    game.Skip(2 * kHour + 60);
    RestartIntoWorld();
    game.WaitFor("ArrowOffer_1", 8);
    EXPECT_THAT(TakeMethods(), Contains("UpdateIapIndicator"));
    game.Tap("TimedButton");
    game.WaitFor("TimedMenu", 5);
    game.Wait(1);
    KeepShot("offers-timed-menu");
    game.Tap("TimedMenu/Close");
    game.WaitUntilGone("TimedMenu", 5);
    game.Tap("Cash/Plus");
    game.WaitFor("IapMenu", 5);
    game.Wait(1);
    KeepShot("offers-store-row");
    // The offer comes first in the row, whole inside its view, and the products follow it without touching it.
    const SceneObject& row = game.Object("IapMenu/GemsShelf");
    const TimedIapEntry* offer = row.GetInChildren<TimedIapEntry>();
    ASSERT_TRUE(offer);
    const Rect view = row.Get<Widget>()->WorldRect();
    const Rect card = offer->Object()->Parent()->Get<Widget>()->WorldRect();
    EXPECT_GE(card.x, view.x);
    EXPECT_LE(card.Max().y, view.Max().y);
    for (const IapShopEntry* product : row.GetAllInChildren<IapShopEntry>()) {
        // The offer's own object can be among the shop entries found, and it would fail against
        // its own right edge, so it is passed over.
        if (!product->Object()->Get<TimedIapEntry>()) {
            EXPECT_GE(product->Object()->Get<Widget>()->WorldRect().x, card.Max().x) << product->Object()->Path();
        }
    }
}

TEST_F(OffersJourney, AFreeOfferInTheStorePaysOnceAndStaysClaimedAfterARestart) {
    Enter({.level = 3});
    const int cash = Player().Cash();
    game.Tap("Cash/Plus");
    game.WaitFor("IapMenu", 5);
    // Scrolls the shelf to bring the free offer into reach of the tap.
    game.Drag("StoreGemsChest", "StoreGemsHandful");
    game.Wait(1);
    KeepShot("offers-free-offer");
    game.Tap("FreeOfferCommunity/Claim");
    game.WaitFor("PurchaseFinishedMenu", 5);
    EXPECT_FALSE(game.Shows("FreeOfferCommunity"));
    EXPECT_EQ(Player().Cash(), cash + 5);
    // Claiming also opens a web page, which the desktop device records instead of showing. The
    // cast to a reference throws if the current device is of another kind.
    const auto& opened = dynamic_cast<DesktopDevice&>(Device::Current()).openedUrls;
    EXPECT_THAT(opened, Contains("https://www.pellbrook.example/web/community.html"));

    RestartIntoWorld();
    EXPECT_EQ(Player().Cash(), cash + 5);
    EXPECT_TRUE(As<FreeOfferItem>(Player().FindItem(kCommunityOffer))->HasClaimedAll());
    game.Tap("Cash/Plus");
    game.WaitFor("IapMenu", 5);
    EXPECT_FALSE(game.Shows("FreeOfferCommunity"));
}

TEST_F(OffersJourney, AfterABonusOrderTheNeighbourAsksOnceAndARatingOpensTheStorePage) {
    // The pretend store page is shared, so pages opened earlier are cleared for the count of one
    // below to hold.
    PretendStorePage::Desktop().openedPages.clear();
    Enter({.level = 6});
    game.WaitFor("PackMenu", 10);
    game.Tap("PackMenu/Close");
    game.WaitUntilGone("PackMenu", 5);
    const Ptr<RestaurantBonusOrderItem> bonus = RestaurantOrdersManager::Instance()->BonusOrderItem();
    // Puts in stock what the bonus order asks for, so that it can be served at once.
    StockOrder(*bonus);
    game.Tap("OrdersButton");
    game.Wait(0.6);
    game.Tap("ListButton");
    game.Tap("00/Serve");
    game.WaitFor("MysteryBoxBonusOrderMenu", 20);
    game.Wait(0.5);
    game.Tap("MysteryBoxBonusOrderMenu");
    game.Tap("MysteryBoxBonusOrderMenu/Collect");
    game.WaitUntilGone("MysteryBoxBonusOrderMenu", 10);
    EXPECT_FALSE(game.Shows("RateAppFirstTriggerMenu")) << "it waits for the orders to close";
    // Closes whatever is still open, one Escape at a time, and stops as soon as the question
    // appears, so that a further Escape does not dismiss it.
    for (int key = 0; key < 3 && !game.Shows("RateAppFirstTriggerMenu"); ++key) {
        game.PressKey(Key::Escape);
        game.Wait(1);
    }
    game.WaitFor("RateAppFirstTriggerMenu", 20);
    KeepShot("offers-rate-app");
    game.Tap("RateAppFirstTriggerMenu/Yes");
    game.WaitFor("SpeechMenu", 5);
    game.Tap("SpeechMenu/Continue");
    game.WaitFor("RateAppFirstTriggerPositiveMenu", 5);
    game.Tap("RateAppFirstTriggerPositiveMenu/Yes");
    game.Wait(1);
    EXPECT_EQ(PretendStorePage::Desktop().openedPages.size(), 1u);
    const std::vector<std::string> methods = TakeMethods();
    const auto postpone = std::ranges::find(methods, "PostponeRateOurApp");
    ASSERT_NE(postpone, methods.end());
    // The search starts at the postponement that was found, so the dismissal has to come after it
    // in the list, not merely be present.
    EXPECT_NE(std::find(postpone, methods.end(), "DismissRateOurApp"), methods.end());

    RestartIntoWorld();
    EXPECT_FALSE(As<RateAppItem>(Player().FindItem(1010001))->DisplaysDialog()) << "it never asks again";
}

}  // namespace
