/*
 * Plays one sale through from both sides: Ada puts flour on her stall, Ben finds it among his
 * friends' stalls and buys it, and Ada then collects the money. PlayAs switches between the two
 * players, and each player's changes are flushed before the other takes over. The price and count
 * returned when the flour goes on the stall carry through the whole test, so every later balance
 * is checked against them.
 */
#include <gmock/gmock.h>

#include <string>

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/server/records/MarketNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"

namespace {

constexpr int kFlour = 41101;
constexpr int kStall = 500010;

// Marks the stall as built among the items a player already owns, and adds none. The buildable
// component is used without a null check, so an item with the stall component must have both.
void WithStall(LocalPlayer& player) {
    for (Item::BaseItem* item : player.GetOwnedItems()) {
        if (item->FindComponent<Item::TradingStallBuildingComponent>()) {
            item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
        }
    }
}

class MarketTwoGamesJourney : public TwoGames {
protected:
    void OpenMarket() { TownRoads::OpenMarket(Game()); }
    void CloseMarket() { TownRoads::CloseMarket(Game()); }
    void TapStall() { TownRoads::TapBuilding(Game(), kStall); }
};

}  // namespace

TEST_F(MarketTwoGamesJourney, AFriendBuysTheFlourAndItsSellerSeesWhoAndCollectsOnce) {
    PlayAs(kAda, {.level = 6, .coins = 500, .items = {{kFlour, 10}}, .prepare = WithStall});
    OpenMarket();
    // The price is for the whole lot, not for one unit: at 30 coins for 5 flour, Ben must end 30
    // coins poorer, not 150.
    const auto [price, count] = TownRoads::PutOnStall(Game());
    CloseMarket();
    FlushJournal();

    PlayAs(kBen, {.level = 6, .coins = 800, .prepare = WithStall});
    BookmarkByCode(kAda);
    Game().Wait(1);
    Game().PressKey(Key::Escape);
    Game().Wait(1);

    OpenMarket();
    // Taken just before the purchase, so the checks compare differences and don't rely on the 800
    // coins he was set up with.
    const int benCoins = Player().Coins();
    const int benFlour = Player().GetItemCount(kFlour);
    const auto& friends = TradingManager::instance()->friendMarketView();
    ASSERT_TRUE(friends.contains(UserId(kAda))) << "her stall is among his friends'";
    Game().Drag("Owners/View/Grid/001", "MyTradesButton");
    Game().Wait(1);
    Game().Tap("Owners/View/Grid/003");
    Game().Wait(0.5);
    // The row was tapped by its position, so this confirms that it is Ada's before anything is
    // bought from it.
    EXPECT_EQ(*Menus::marketMenu->selectedUserId, UserId(kAda));
    Game().Tap("Friends/Sales/View/Grid/00/Buy");
    Game().Wait(2);
    EXPECT_THAT(Game().Wire("PurchaseSale"), testing::SizeIs(1));
    EXPECT_EQ(Player().Coins(), benCoins - price);
    EXPECT_EQ(Player().GetItemCount(kFlour), benFlour + count);
    CloseMarket();
    FlushJournal();

    // On her town, her stall opens the market on her stall.
    Game().Tap("FriendsButton");
    Game().WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar again");
    Game().Tap("FriendVisitMenu/Bar/List/View/Grid/003");
    Game().Tap("FriendVisitMenu/Bar/List/View/Grid/003");
    Game().WaitUntil([] { return MainController::IsVisitingFriend(); }, "Ada's town");
    WaitForWorld();
    Game().Wait(1);
    TapStall();
    Game().WaitFor("MarketMenu/Content");
    Game().Wait(1);
    EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::FRIEND_SALES);
    EXPECT_EQ(*Menus::marketMenu->selectedUserId, UserId(kAda));
    EXPECT_TRUE(Game().Shows("Friends/Sales/View/Grid/00/Sold")) << "her flour is sold";
    CloseMarket();

    PlayAs(kAda);
    Game().Wait(1);
    MarketView& own = TradingManager::instance()->playerMarketView();
    // These two are assertions because the lines below index the list and dereference the buyer.
    ASSERT_EQ(own.completeSales.size(), 1U);
    ASSERT_TRUE(own.completeSales[0]->buyer);
    EXPECT_EQ(own.completeSales[0]->buyer->userId, UserId(kBen)) << "she sees who bought it";
    EXPECT_THAT(Game().Wire("NPCPurchaseSale"), testing::IsEmpty());
    // Read before collecting, so the sale's money must not be in it yet.
    const int adaCoins = Player().Coins();
    OpenMarket();
    Game().Tap("My stall");
    Game().Wait(0.5);
    Game().Tap("Sales/View/Grid/00/Sold/Collect");
    Game().Wait(1);
    EXPECT_EQ(Player().Coins(), adaCoins + price);
    CloseMarket();
    FlushJournal();

    PutDown();
    PlayAs(kAda);
    Game().Wait(1);
    // Still measured from the balance before collecting; a second payout would show as adaCoins
    // plus twice the price.
    EXPECT_EQ(Player().Coins(), adaCoins + price) << "paid once";
    EXPECT_TRUE(TradingManager::instance()->playerMarketView().completeSales.empty());
}
