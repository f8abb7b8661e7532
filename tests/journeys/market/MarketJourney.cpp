/*
 * Drives the market from the HUD button and from stalls in the town: selling, buying, drawing the
 * town's stalls, visiting a neighbour, and the tutorial that introduces the stall. The base
 * fixture prepares a trader and offers the shared steps, and the later fixtures reuse them for a
 * player without a stall, for the visit button and for Spanish texts. Most checks pair what the
 * screen shows with what the game holds or has sent, by way of the recorded requests. Where the
 * server's part matters, a test changes the local backend's store or its answers before the game
 * asks.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/LocalBackend.h"
#include "backend/Switches.h"
#include "backend/store/MarketSales.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"
#include "tools/drive/Target.h"
#include "tools/drive/Unfinished.h"

#include <fmt/core.h>

namespace {

constexpr int kStall = 500010;
constexpr int kFlour = 41101;
constexpr int kLemons = 41102;
constexpr const char* kHector = "townHector";

class MarketJourney : public Journey {
protected:
    // The launch options are handed on so that a derived fixture can start the same journeys with
    // other settings, such as another language.
    explicit MarketJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    /// A player whose stall stands built, with flour to sell.
    static PreparedPlayer Trader(int level = 6) {
        // The prepare callback sets the stall built by finding the owned item that carries the
        // stall component. A test that needs more preparation must wrap this callback and call it,
        // because replacing it would leave the stall unbuilt.
        return {
            .level = level, .coins = 2000, .cash = 100, .items = {{kFlour, 20}}, .prepare = [](LocalPlayer& player) {
                for (Item::BaseItem* item : player.GetOwnedItems()) {
                    if (item->FindComponent<Item::TradingStallBuildingComponent>()) {
                        item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                    }
                }
            }};
    }

    // Yields null when no building in the current town has the stall's description, so callers
    // have to check the result before they use it.
    static Building* Stall() {
        for (Building* building : BuildingManager::Instance()->Buildings()) {
            if (building->GetBuildingItemDescription()->id == kStall) {
                return building;
            }
        }
        return nullptr;
    }

    // Centres the camera on the stall and hides the actors first, since one of them standing in
    // front of it could take the tap. The assertion on a missing stall ends only this helper, not
    // the test that called it, so the caller runs on and fails at its next wait.
    void TapStall() {
        Building* stall = Stall();
        ASSERT_NE(stall, nullptr);
        const Vec3 place = stall->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            actor->SetActive(false);
        }
        game.Wait(0.2);
        game.Tap(stall->Content());
    }

    void VisitHector() {
        UserManager::Instance()->ReloadGameForPlayer(kHector, VisitFriendSource::Friend_Bar);
        // The visit goes in stages: first the game counts as visiting, then the world is there,
        // then the screen is at rest. Tapping earlier could hit the town being left or one still
        // being set up.
        game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Hector's town");
        WaitForWorld();
        WaitUntilAtRest();
    }

    void OpenMarket() {
        game.Tap("MarketButton");
        game.WaitFor("MarketMenu/Content");
        WaitUntilAtRest();
    }

    /// Puts half the flour up in the first slot of the own stall, at its first price.
    void SellFlour() {
        game.Tap("My stall");
        WaitUntilAtRest();
        game.Tap("Sales/View/Grid/00/Empty/Sell");
        WaitUntilAtRest();
        game.Tap("Pantry/List/View/Grid/000");
        WaitUntilAtRest();
        // The editor's amount and price are left as they open. With Trader's flour that is a sale
        // of 10 units.
        game.Tap("Editor/Sell");
        WaitUntilAtRest();
    }

    /// The friends' list's entry of that player.
    std::string EntryOf(const std::string& userId) {
        // Looks the entry up by its player instead of a fixed cell, so a test need not know the
        // order of the list. Entries without a market are passed over, as they have no friend node
        // to compare. If the player is not found, the failure is recorded and the bare id is
        // returned, which is no path to an entry.
        for (const MarketFriendEntry* entry : game.Object("Owners/View/Grid").GetAllInChildren<MarketFriendEntry>()) {
            if (entry->GetMarket() && entry->GetMarket()->friendNode->userId == userId) {
                return entry->Object()->Path();
            }
        }
        ADD_FAILURE() << userId << " is not in the friends' list";
        return userId;
    }

    /// The market's requests of that method so far.
    int MarketRequests(const std::string& method) const {
        // Market calls share one endpoint, so they are told apart by the method named in the
        // request's JSON. The count runs over what the wire has recorded since it was last
        // cleared; call ClearWire before a step whose own requests are to be counted.
        int count = 0;
        for (const auto& exchange : game.Wire("ProcessMarketRequest")) {
            count += exchange.RequestJson()["method"].AsString() == method ? 1 : 0;
        }
        return count;
    }

    static std::string NameOf(int itemId) {
        return Utils::LocalizationUtils::Get(DescriptionDatabase::FindDescription<ItemDescription>(itemId)->Name());
    }

    /// Also fails on anything on the screen that a player should never see.
    void Shot(const std::string& name) {
        for (const Unfinished& unfinished : FindUnfinished()) {
            ADD_FAILURE() << name << ": " << unfinished.Describe();
        }
        // A further second passes after the check for unfinished things, before the picture is
        // kept.
        game.Wait(1);
        KeepShot(name);
    }
};

}  // namespace

// Follows one sale through its whole life: put up, bought by a character while the player is away,
// collected, and still paid after another restart. The price set in the editor is carried through
// to the end, where the coins must have grown by exactly that sum.
TEST_F(MarketJourney, ASaleIsPutUpBoughtByACharacterAndItsCoinsCollectedSurviveARestart) {
    EnterWorld(Trader());
    game.Wait(1);
    Shot("market-town");
    TapStall();
    game.WaitFor("MarketMenu/Content");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Buy/Button")) << "the default character's offers come first";
    EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::NPC_SALES);
    Shot("market-npc");

    game.Tap("My stall");
    WaitUntilAtRest();
    Shot("market-own");
    // The words under the plus ask for goods too.
    game.Tap("Sales/View/Grid/00/Empty/Hint");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Pantry/List/View/Grid/000")) << "the picker opens on the pantry";
    EXPECT_EQ(game.TextOf("PantryTab/Label"), "Pantry");
    EXPECT_EQ(game.TextOf("FridgeTab/Label"), "Fridge");
    EXPECT_FALSE(game.CanTap("MarketMenu/Close")) << "the picker's cross is the one way back from it";
    game.Tap("FridgeTab");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Fridge/Nothing")) << "an empty storage says so";
    game.Tap("PantryTab");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Pantry/Nothing"));
    game.Tap("Pantry/List/View/Grid/000");
    WaitUntilAtRest();
    // The player holds 25 flour, 20 from Trader and 5 that were there already. Half of that is 12
    // in whole units, above the 10 that one sale may hold, so the editor opens at 10.
    EXPECT_EQ(game.TextOf("Editor/Amount/Value"), "10") << "half the flour, up to the most of one sale";
    // Two taps bring the amount from 10 down to 8. The stock checked after the sale, 25 - 8 = 17,
    // and the upper bound of the price, 8 * 20 = 160, both rest on it.
    game.Tap("Editor/Amount/Less");
    game.Tap("Editor/Amount/Less");
    game.Hold("Editor/Price/More", 1.2);
    WaitUntilAtRest();
    // The price is read back from the editor because the number of steps a held button makes
    // depends on timing. Later checks use this value instead of a fixed one.
    const int price = std::stoi(game.TextOf("Editor/Price/Value"));
    EXPECT_GT(price, 40) << "holding the plus raised the price";
    EXPECT_LE(price, 8 * 20);
    Shot("market-create");
    game.ClearWire();
    game.Tap("Editor/Sell");
    WaitUntilAtRest();
    EXPECT_EQ(Player().GetItemCount(kFlour), 25 - 8);
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Cancel")) << "the slot shows the sale";
    EXPECT_EQ(MarketRequests("CreateSale"), 1);
    EXPECT_EQ(game.TextOf("Sales/View/Grid/00/Goods/Name"), NameOf(kFlour)) << "the own card names its goods too";
    Shot("market-sale-up");
    game.Tap("MarketMenu/Close");
    WaitUntilAtRest();
    Shot("market-stall-with-goods");

    // Skips 1260 seconds, 21 minutes, with the sale standing. The purchase is then looked for
    // after the restart, so the wire is cleared in between to count only requests made from there
    // on.
    game.Skip(21 * 60);
    game.ClearWire();
    RestartIntoWorld();
    game.Wait(2);
    EXPECT_EQ(MarketRequests("NPCPurchaseSale"), 1) << "a character bought the flour";
    EXPECT_EQ(TradingManager::instance()->GetPlayerCompleteSalesCount(), 1);
    EXPECT_TRUE(game.Shows("MarketButton/Sold")) << "the HUD's badge counts the sale waiting";
    game.Tap("MarketButton");
    game.WaitFor("MarketMenu/Content");
    WaitUntilAtRest();
    game.Tap("My stall");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Sold/Collect"));
    // The sold card keeps its goods' name and count in sight beside its stamp and its buyer.
    const auto rectOf = [this](const std::string& path) {
        return game.Object("Sales/View/Grid/00/" + path).Get<Widget>()->WorldRect();
    };
    EXPECT_FALSE(rectOf("Sold/Stamp").Overlaps(rectOf("Goods/Name")));
    EXPECT_FALSE(rectOf("Sold/Npc/Badge").Overlaps(rectOf("Goods/Amount")));
    Shot("market-sold");
    // Taken just before collecting, so that the price is the only difference expected now and
    // again after the second restart.
    const int coins = Player().Coins();
    game.Tap("Sales/View/Grid/00/Sold/Collect");
    game.Wait(1);
    EXPECT_EQ(Player().Coins(), coins + price);
    EXPECT_EQ(MarketRequests("CollectSale"), 1);
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Empty/Sell"));
    game.Tap("MarketMenu/Close");
    WaitUntilAtRest();
    // The journal is flushed before the restart because the next session's coins come from what
    // the backend has received by then.
    FlushJournal();

    RestartIntoWorld();
    Shot("market-town-after");
    EXPECT_EQ(Player().Coins(), coins + price) << "the coins were kept";
    EXPECT_EQ(TradingManager::instance()->GetPlayerCompleteSalesCount(), 0);
}

// Covers the two ends that a purchase at a stranger's stall can have. In the first half the server
// confirms the sale, and coins, goods and the card change together. In the second half the sale
// has already gone on the server while the game still lists it, and the player must keep his
// coins.
TEST_F(MarketJourney, TheTownsStallsAreDrawnAndASaleBoughtThereFliesToTheStorageButOneTakenMeanwhileIsNot) {
    EnterWorld(Trader());
    game.Tap("MarketButton");
    game.WaitFor("MarketMenu/Content");
    WaitUntilAtRest();
    game.ClearWire();
    game.Tap("Town");
    game.WaitFor("Strangers/View/Grid/01");
    WaitUntilAtRest();
    // The first stall is chosen at once: the header names it, over its sales, not the other tab's Marigold.
    ASSERT_TRUE(Menus::marketMenu->selectedUserId);
    EXPECT_TRUE(TradingManager::instance()->worldMarketView().contains(*Menus::marketMenu->selectedUserId));
    EXPECT_TRUE(game.Shows("World/Sales/View/Grid/00")) << "its sales, never an empty panel";
    Shot("market-town-tab");
    // Opening the tab sends two requests, one to draw the stalls and one to fetch them. Both are
    // counted from the ClearWire just before the tap, so a repeated draw would show here.
    EXPECT_EQ(MarketRequests("RefreshWorldMarkets"), 1) << "the first draw is free";
    EXPECT_EQ(MarketRequests("GetCurrentWorldMarkets"), 1);
    game.Tap("Strangers/View/Grid/01");
    WaitUntilAtRest();
    ASSERT_TRUE(game.Shows("World/Sales/View/Grid/00/Buy"));
    Shot("market-town-stall");

    const auto& stall = TradingManager::instance()->worldMarketView();
    // The seller's id is copied, since the selection changes as soon as another stall is tapped.
    // The sale is held on to as well, because its price, count and slot are still needed after the
    // purchase has altered the stall.
    const std::string seller = *Menus::marketMenu->selectedUserId;
    const Ptr<SaleNode> first = stall.at(seller)->marketNode->active.at(0);
    EXPECT_EQ(game.TextOf("World/Sales/View/Grid/00/Name"), NameOf(first->id)) << "the card names its goods";
    const int coins = Player().Coins();
    const int owned = Player().GetItemCount(first->id);
    game.ClearWire();
    // The answer is held back for one second, so that 0.3 seconds after the tap the loading menu
    // must still be up. Without the delay the local backend could answer before the check looks.
    GetBackend().switches.DelayAnswer("PurchaseSale", 1);
    game.Tap("World/Sales/View/Grid/00/Buy");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("LoadingMenu")) << "the purchase waits for the server";
    game.WaitUntilGone("LoadingMenu");
    game.Step();
    EXPECT_EQ(MarketRequests("PurchaseSale"), 1);
    // The icon's name is made of a prefix, the seller's id and the slot: slot 0 of townHector
    // would give MarketFlyingIcon_townHector0. It is looked for one step after the loading menu
    // goes, while the goods are still on their way, and the counts are checked once they have had
    // time to land.
    EXPECT_TRUE(game.Shows("MarketFlyingIcon_" + seller + std::to_string(first->slotId)))
        << "the goods fly to the storage";
    game.Wait(1.5);
    EXPECT_EQ(Player().Coins(), coins - first->price);
    EXPECT_EQ(Player().GetItemCount(first->id), owned + first->count);
    EXPECT_TRUE(game.Shows("World/Sales/View/Grid/00/Sold"));
    FlushJournal();

    // Another player buys the next sale of a stall in the list before this one does.
    game.Tap("Strangers/View/Grid/02");
    WaitUntilAtRest();
    const std::string other = *Menus::marketMenu->selectedUserId;
    // Buys the seller's sales directly in the store, so the game hears nothing of it and its card
    // can still be tapped. Taking them all means that it does not matter which one the first card
    // shows.
    GetBackend().server.WithStore([&other](Backend::Store& store) {
        for (const Backend::Sale& sale : Backend::MarketSales::OfSeller(store, other)) {
            Backend::MarketSales::Buy(store, sale.id, "somebody-else");
        }
    });
    const int coinsBefore = Player().Coins();
    game.Tap("World/Sales/View/Grid/00/Buy");
    game.WaitFor("Somebody else was quicker: that sale has gone.");
    Shot("market-sale-gone");
    EXPECT_EQ(Player().Coins(), coinsBefore) << "no coins move for a sale that is gone";
}

// These offers live in the player's own record, so buying one changes the card on the spot and is
// reported as a command. The second half lets the offers run out and checks that a fresh set of
// the same size replaces them.
TEST_F(MarketJourney, TheDefaultCharactersOffersAreBoughtAtOnceAndRenewedWhenTheirTimeIsUp) {
    EnterWorld(Trader());
    OpenMarket();
    // Drops what was sent while the market opened, so that the purchase has to come from the tap.
    TakeMethods();
    const int coins = Player().Coins();
    game.Tap("Sales/View/Grid/00/Buy/Button");
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Sold")) << "sold at once, with no server to wait for";
    game.Wait(1);
    EXPECT_LT(Player().Coins(), coins);
    EXPECT_THAT(TakeMethods(), testing::Contains("BuyItemMarketNpc"));
    game.Tap("MarketMenu/Close");
    WaitUntilAtRest();

    // A copy is needed here: the renewal changes the live list, and a reference would compare the
    // new offers with themselves.
    const std::vector<MarketNpcSaleItem> before = MarketNpcItem::GetCurrentNpcMarket()->currentSales;
    // That is 14460 seconds, four hours and one minute, which takes the clock past the end of the
    // offers. The market is opened again afterwards and the default character's entry chosen, to
    // see what has become of them.
    game.Skip(4 * 3600 + 60);
    OpenMarket();
    game.Tap("Owners/View/Grid/000");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Sales/View/Grid/00/Sold")) << "new offers";
    // The matcher asks for both commands in any order and lets others stand beside them.
    // TakeMethods also empties the record, so they cannot date from the purchase above.
    EXPECT_THAT(TakeMethods(), testing::IsSupersetOf({"RemoveMarketNpcItem", "CreateMarketNpcItem"}));
    EXPECT_TRUE(MarketNpcItem::GetCurrentNpcMarket()->HasActiveSales());
    EXPECT_EQ(MarketNpcItem::GetCurrentNpcMarket()->currentSales.size(), before.size());
}

TEST_F(MarketJourney, ATownDrawnWithoutStallsSaysSoUnderAHeaderThatNamesNobody) {
    EnterWorld(Trader());
    // The empty answer is set before the market opens and stays in force, so no later fetch in
    // this test can bring stalls back.
    GetBackend().switches.GiveBody("GetCurrentWorldMarkets", R"({"markets": []})", Backend::Switches::kAlways);
    OpenMarket();
    EXPECT_TRUE(game.Shows("Header/Visit")) << "the first tab's stall can be visited";
    game.Tap("Town");
    WaitUntilAtRest();
    ASSERT_TRUE(TradingManager::Instance()->worldMarketView().empty());
    EXPECT_TRUE(game.Shows("World/NoStalls"));
    EXPECT_EQ(game.TextOf("Header/Title"), Utils::LocalizationUtils::Get("MarketNoStalls"));
    EXPECT_FALSE(game.Shows("Header/Visit")) << "nobody to visit";
    EXPECT_FALSE(game.Shows("Header/NoVisit"));
    EXPECT_FALSE(game.Shows("Header/Player"));
    EXPECT_TRUE(game.Shows("Header/Town")) << "the town's picture, not a gap, where a stall's owner would stand";
    // With no stall to choose, the selection must be empty and not left at the owner from the
    // first tab, or the header and the visit button would speak of the wrong player.
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::nullopt);
    Shot("market-town-empty");

    // Going back checks that the empty state is undone as well: the town's picture goes, and title
    // and button return with the stall.
    game.Tap("FriendsTab");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Header/Visit")) << "back on a stall, the header names it again";
    EXPECT_FALSE(game.Shows("Header/Town"));
    EXPECT_NE(game.TextOf("Header/Title"), Utils::LocalizationUtils::Get("MarketNoStalls"));
}

/// The picker frames the goods that the player picked, and the frame follows his taps, across its tabs too; it opens
/// again with nothing framed.
TEST_F(MarketJourney, ThePickerOfGoodsFramesTheChosenOnesAndFollowsTheTaps) {
    PreparedPlayer trader = Trader();
    trader.items.emplace_back(kLemons, 10);
    // Pancakes in the fridge, which are served rather than sold.
    trader.items.emplace_back(42001, 5);
    EnterWorld(trader);
    OpenMarket();
    game.Tap("My stall");
    WaitUntilAtRest();
    game.Tap("Sales/View/Grid/00/Empty/Sell");
    WaitUntilAtRest();
    // Collects the framed cells as a list, so that one check covers both which cell is framed and
    // that no other is. Two cells are enough, as flour and lemons are all that the pantry offers
    // here. For cell 1 the path ends in Grid/001/Chosen.
    const auto framed = [this] {
        std::vector<int> cells;
        for (int cell = 0; cell < 2; ++cell) {
            if (game.Shows(fmt::format("Pantry/List/View/Grid/{:03}/Chosen", cell))) {
                cells.push_back(cell);
            }
        }
        return cells;
    };
    ASSERT_TRUE(game.Shows("Pantry/List/View/Grid/001")) << "flour and lemons";
    EXPECT_THAT(framed(), testing::IsEmpty()) << "nothing chosen yet";
    // Each of the goods is named under its picture, and the tab that lists them is the one marked.
    EXPECT_THAT(
        (std::vector{game.TextOf("Pantry/List/View/Grid/000/Name"), game.TextOf("Pantry/List/View/Grid/001/Name")}),
        testing::UnorderedElementsAre("Flour", "Lemons"));
    EXPECT_TRUE(game.Shows("PantryTab/Selected"));
    EXPECT_FALSE(game.Shows("FridgeTab/Selected"));

    game.Tap("Pantry/List/View/Grid/000");
    WaitUntilAtRest();
    EXPECT_THAT(framed(), testing::ElementsAre(0));
    game.Tap("Pantry/List/View/Grid/001");
    WaitUntilAtRest();
    EXPECT_THAT(framed(), testing::ElementsAre(1)) << "the frame moves to the goods tapped last";
    // The name is kept because the test does not fix which goods lie in which cell. After the
    // visit to the other tab the editor must still show this one.
    const std::string chosen = game.TextOf("Editor/Name");
    Shot("market-picker-chosen");

    game.Tap("FridgeTab");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("FridgeTab/Selected"));
    EXPECT_FALSE(game.Shows("PantryTab/Selected"));
    EXPECT_TRUE(game.Shows("Fridge/Nothing")) << "nothing to sell from the fridge";
    EXPECT_EQ(game.TextOf("Fridge/Nothing"), "Nothing in the fridge can be sold.") << "though it holds pancakes";
    EXPECT_TRUE(game.Shows("Fridge/Nothing/Picture")) << "under the fridge's own picture";
    EXPECT_FALSE(game.Shows("Fridge/List/View/Grid/000")) << "the note stands alone, not across empty cells";
    game.Tap("PantryTab");
    WaitUntilAtRest();
    EXPECT_THAT(framed(), testing::ElementsAre(1)) << "the pantry made anew keeps the mark on the chosen goods";
    EXPECT_EQ(game.TextOf("Editor/Name"), chosen);

    // Escape leaves the picker but not the market, so the next tap finds the empty slot of the own
    // stall again.
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    game.Tap("Sales/View/Grid/00/Empty/Sell");
    WaitUntilAtRest();
    EXPECT_THAT(framed(), testing::IsEmpty()) << "a new sale starts with nothing chosen";
}

// Spends gems in the three ways the market knows and adds the costs up from one starting sum: 10
// for the slot, 2 for taking the sale down, 3 for the draw. Trader's 100 gems would end at 85. The
// flour is put up first, because slot 00 needs a sale that can be cancelled.
TEST_F(MarketJourney, GemsBuyASlotTakeASaleDownAndDrawTheTownsStallsAnew) {
    EnterWorld(Trader());
    OpenMarket();
    SellFlour();
    const int gems = Player().Cash();
    game.ClearWire();

    game.Tap("Sales/View/Grid/03/BuySlot/Buy");
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), gems - 10);
    EXPECT_TRUE(game.Shows("Sales/View/Grid/03/Empty/Sell")) << "the bought slot is empty";
    // The offer to buy moves one place on, from slot 03 to slot 04, so one slot at a time is for
    // sale.
    EXPECT_TRUE(game.Shows("Sales/View/Grid/04/BuySlot/Buy")) << "and the next one is for sale";
    EXPECT_EQ(MarketRequests("AddPremiumSlot"), 1);

    game.Tap("Sales/View/Grid/00/Cancel");
    game.WaitFor("MarketCancelConfirmMenu");
    Shot("market-take-down");
    game.Tap("MarketCancelConfirmMenu/Buttons/Yes");
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), gems - 10 - 2);
    EXPECT_TRUE(game.Shows("Sales/View/Grid/00/Empty/Sell"));
    EXPECT_EQ(MarketRequests("CancelSale"), 1);

    game.Tap("Town");
    // Opening the tab makes a free draw of its own. The wire is cleared only once the paid button
    // shows, so that the counts of one below belong to the paid draw.
    game.WaitFor("Refresh/Paid");
    WaitUntilAtRest();
    game.ClearWire();
    game.Tap("Refresh/Paid");
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), gems - 10 - 2 - 3);
    EXPECT_EQ(MarketRequests("RefreshWorldMarkets"), 1);
    EXPECT_EQ(MarketRequests("GetCurrentWorldMarkets"), 1);
    EXPECT_TRUE(game.Shows("Refresh/PaidLater")) << "the paid button rests for a while";
    // Sixteen seconds outlast the rest of the paid button, which must then be offered again.
    game.Wait(16);
    EXPECT_TRUE(game.Shows("Refresh/Paid"));
}

namespace {

// One id serves twice: as an item in the player's possession that marks the tutorial as begun, and
// as the script that runs it.
constexpr int kStallTutorial = 300004;

/// A player of that level whose stall still stands bare and who has not yet been shown it.
PreparedPlayer NotShownTheStall(int level) {
    // Prepared players already own the tutorial's item. Taking it away makes the tutorial due
    // again, while the stall is left unbuilt because its component is not touched.
    return {.level = level, .prepare = [](LocalPlayer& player) { player.RemoveItem(kStallTutorial, 1); }};
}

bool HasSeenTheStall() {
    // The item alone is not enough, since it is there while the script is still running. The
    // tutorial counts as seen when the item exists and the script is no longer active. The local
    // player must exist when this is called.
    const Item::BaseItem* run = MainController::GetLocalPlayer()->FindItem(kStallTutorial);
    return run && !ScriptManager::Instance()->IsScriptActive(kStallTutorial);
}

}  // namespace

// Starts one level short, where nothing may be said, then raises the level and reads the tutorial
// through. The restart at the end shows that having seen it is remembered beyond the session.
TEST_F(MarketJourney, MarigoldShowsTheBareStallOnceItsLevelIsReachedAndNeverAgain) {
    EnterWorld(NotShownTheStall(4));
    game.Wait(2);
    EXPECT_FALSE(game.Shows("SpeechMenu/Front/Continue")) << "the stall cannot be built yet";
    EXPECT_EQ(Player().FindItem(kStallTutorial), nullptr);

    // Adds just the experience still missing to the level's mark. With a mark of 100 and 70
    // earned, for example, it would add 30.
    Player().AddExp(Player().Level()->exp - Player().Exp());
    // She speaks once the level's news has been read.
    for (const char* button : {"Next", "Collect Rewards"}) {
        game.WaitFor(button, 5);
        game.Tap(button);
        game.Wait(0.5);
    }
    game.WaitFor("SpeechMenu/Front/Continue", 10);
    Shot("market-stall-tutorial");
    // Both lines of speech have to be tapped away before the script can end, with a pause after
    // each for the next one to appear.
    for (int line = 0; line < 2; ++line) {
        game.WaitFor("SpeechMenu/Front/Continue", 5);
        game.Tap("SpeechMenu/Front/Continue");
        game.Wait(0.6);
    }
    game.WaitUntil([] { return HasSeenTheStall(); }, "the stall's tutorial to end", 10);
    EXPECT_FALSE(game.Shows("SpeechMenu/Front/Continue"));

    RestartIntoWorld();
    game.Wait(2);
    EXPECT_FALSE(game.Shows("SpeechMenu/Front/Continue"));
    EXPECT_TRUE(HasSeenTheStall());
}

TEST_F(MarketJourney, APlayerPastTheStallsLevelIsShownItAsTheTownOpens) {
    // No level is gained in this test: at level 8 the tutorial has to start from the town's
    // opening alone.
    EnterWorld(NotShownTheStall(8));
    game.WaitFor("SpeechMenu/Front/Continue", 10);
    EXPECT_TRUE(ScriptManager::Instance()->IsScriptActive(kStallTutorial));
}

TEST_F(MarketJourney, AStallAlreadyBuiltIsNotShown) {
    PreparedPlayer built = Trader(8);
    // The old callback is copied out before it is replaced, and the lambda captures that copy.
    // Calling built.prepare from inside the new one would call itself without end.
    const auto buildIt = built.prepare;
    built.prepare = [buildIt](LocalPlayer& player) {
        buildIt(player);
        player.RemoveItem(kStallTutorial, 1);
    };
    EnterWorld(built);
    game.Wait(2);
    EXPECT_FALSE(game.Shows("SpeechMenu/Front/Continue"));
    EXPECT_EQ(Player().FindItem(kStallTutorial), nullptr);
}

TEST_F(MarketJourney, TheFreePlacesOfTheFriendsListInviteFriendsToTheGame) {
    EnterWorld(Trader());
    // The neighbours have sold out, so that their stalls leave the list free.
    GetBackend().server.WithStore([](Backend::Store& store) {
        for (const Backend::Sale& sale : Backend::MarketSales::OnOffer(store, "", 1000)) {
            Backend::MarketSales::Remove(store, sale.id, sale.seller);
        }
    });
    OpenMarket();
    EXPECT_TRUE(game.Shows("Owners/View/Grid/001/Button/Label")) << "first, the way to connect to the network";
    // Dragging the entry towards the button above scrolls the list, which brings the places
    // further down within reach of the next tap.
    game.Drag("Owners/View/Grid/001", "MyTradesButton");
    WaitUntilAtRest();
    Shot("market-add-friend");
    game.Tap("Invite a friend");
    game.WaitFor("Send to your friends");
    game.PressKey(Key::Escape);
    game.WaitUntilGone("Send to your friends");
    // The event is searched for its text among those collected, so others recorded during the
    // journey do not disturb the check.
    EXPECT_THAT(Collected("uiInteraction"), testing::Contains(testing::Truly([](const JsonValue& event) {
                    return event.ToString().find("Invite Friend via Facebook") != std::string::npos;
                })));
}

// The list shows little more than its first entry as it opens: the card that asks a player who has not connected
// says all it has to say in the part of it that shows, at every size.
TEST_F(MarketJourney, TheWayToConnectReadsWholeAsTheMarketOpens) {
    EnterWorld(Trader());
    // A newcomer's list: no friend's stall.
    GetBackend().server.WithStore([](Backend::Store& store) {
        for (const Backend::Sale& sale : Backend::MarketSales::OnOffer(store, "", 1000)) {
            Backend::MarketSales::Remove(store, sale.id, sale.seller);
        }
    });
    OpenMarket();
    AtEverySize([&](const std::string& size) {
        // The rectangles are measured anew at every size, since the layout changes with the
        // screen.
        const Rect view = game.Object("Owners/View").Get<Panel>()->WorldViewRect();
        for (const char* part : {"Owners/View/Grid/001/Button/Icon", "Owners/View/Grid/001/Button/Label"}) {
            const Rect shown = game.Object(part).Get<Widget>()->WorldRect();
            // Cutting a rectangle to the view leaves it unchanged only if it lies wholly inside. A
            // label from 90 to 110 in a view that ends at 100 would come back as 90 to 100 and
            // fail the comparison.
            EXPECT_EQ(shown.Intersection(view), shown) << part << " is cut by the list's edge at " << size;
        }
        KeepShot("market-connect-" + size);
    });
}

TEST_F(MarketJourney, AnErrorWhoseAnswerIsItsRecordAloneReachesTheStallAsAnError) {
    EnterWorld(Trader());
    // The server sends its players to the fallback server with the error record alone for an answer.
    GetBackend().switches.GiveError("GetOrCreatePlayerMarket", 31);
    // The optional tells three cases apart: no value while nothing has been heard, 0 for an answer
    // without an error, and otherwise the error's code. The wait below ends on any answer, and the
    // comparison then decides whether it was the right one.
    struct Listener : Managed {
        std::optional<int> code;
        void Heard(ServerErrorNode* error) { code = error ? error->errorCode : 0; }
    } listener;
    TradingManager::Instance()->getPlayerSalesEvent.Subscribe(&listener, &Listener::Heard);
    TradingManager::Instance()->GetPlayerSales(/*ignoreError=*/true);
    game.WaitUntil([&] { return listener.code.has_value(); }, "the own stall's answer");
    EXPECT_EQ(listener.code, 31) << "not a stall of no sales";
    // The listener is a local object, so it has to leave the event before the test body ends and
    // the object is destroyed.
    TradingManager::Instance()->getPlayerSalesEvent.UnsubscribeAll(&listener);
}

TEST_F(MarketJourney, AStallsAnswerThatArrivesAfterAReloadIsDroppedUnheard) {
    constexpr double kLateSeconds = 3;
    EnterWorld(Trader());
    int asked = 0;
    // The router counts the matching requests and delays their answers by three seconds, which
    // leaves time to reload the town in between.
    Http::AddRouter([&asked](const HttpRequest& request, HttpRoute& route) {
        if (request.body.find("GetStrangerMarket") != std::string::npos) {
            ++asked;
            route.delaySeconds = kLateSeconds;
        }
    });
    TradingManager::Instance()->GetStrangerSales("townHector");
    // The reload must not start before the question is out, or there would be no late answer to
    // drop.
    game.WaitUntil([&asked] { return asked == 1; }, "the question");
    // The service that asked is gone with the town when the answer comes.
    ReloadIntoWorld();
    // The question was sent before the reload, so waiting the full delay from here takes the game
    // past the moment when the answer arrives. There is no value to compare: the test passes if
    // the game carries on through it.
    game.Wait(kLateSeconds);
}

TEST_F(MarketJourney, ANeighboursStallThatTheTownsListLacksOpensOnHisSalesUnderHisName) {
    EnterWorld(Trader(15));
    // The server offers a few neighbours as friends, by chance: from now on it offers none, and he is a stranger.
    GetBackend().switches.GiveBody("GetFriendBarInfo", R"({"friends": [], "randomFriendIds": []})",
                                   Backend::Switches::kAlways);
    VisitHector();
    // The answer set above governs later requests, but Hector may already be among the chance
    // friends received earlier. Both have to be dealt with for him to be a stranger, and the
    // assertion below makes sure that he is.
    std::erase(Player().GetRelationshipItem()->randomFriendIds, kHector);
    ASSERT_THAT(TradingManager::Instance()->GetFriendIds(), testing::Not(testing::Contains(kHector)));
    ASSERT_TRUE(TradingManager::Instance()->worldMarketView().empty()) << "no stalls of the town drawn yet";
    TapStall();
    game.WaitFor("World/Sales/View/Grid/00/Buy");
    WaitUntilAtRest();
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector));
    EXPECT_TRUE(game.Shows("Hector Gladwin"));
    EXPECT_TRUE(game.Shows("Strangers/View/Grid/00"));
    EXPECT_EQ(game.TextOf("Strangers/View/Grid/00/Card/MarketFriendCard/Name"), "Hector Gladwin") << "on his card too";
    Shot("market-visited-stall");
    // The first tab, opened from his stall, shows the default character's offers under her name, not his.
    game.Tap("FriendsTab");
    WaitUntilAtRest();
    EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::NPC_SALES);
    EXPECT_TRUE(game.Shows("Friends/Sales/View/Grid/00/Buy/Button"));
    EXPECT_FALSE(game.Shows("Hector Gladwin"));
    Shot("market-visited-friends-tab");
    // Changing tabs must not lose the visited stall: its owner has to be chosen again although the
    // other tab had a selection of its own in the meantime.
    game.Tap("WorldTab");
    WaitUntilAtRest();
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector)) << "his stall again";
    const int coins = Player().Coins();
    game.Tap("World/Sales/View/Grid/00/Buy");
    game.WaitUntilGone("LoadingMenu");
    WaitUntilAtRest();
    EXPECT_LT(Player().Coins(), coins) << "his sale is bought there";
}

/// Away from home the market draws the town's stalls only when the player asks, but his first draw is as free there as
/// it is at home: the neighbour whose town he is in stays first and chosen, the strangers follow him, and the wait for
/// the next draw starts, as the Town tab shows it at home.
TEST_F(MarketJourney, TheFirstDrawAtANeighboursStallListsTheTownAfterHimAndStartsTheWait) {
    EnterWorld(Trader(15));
    GetBackend().switches.GiveBody("GetFriendBarInfo", R"({"friends": [], "randomFriendIds": []})",
                                   Backend::Switches::kAlways);
    VisitHector();
    std::erase(Player().GetRelationshipItem()->randomFriendIds, kHector);
    // The test is about the first draw, so it stops here if any stalls have been drawn before.
    ASSERT_TRUE(TradingManager::Instance()->worldMarketView().empty()) << "no stalls of the town drawn yet";
    TapStall();
    game.WaitFor("World/Sales/View/Grid/00/Buy");
    WaitUntilAtRest();
    // The requests are counted over the whole journey, as the wire is not cleared in this test.
    // That makes the 0 here cover the start at home too, and the 1 below stand for the tap on the
    // free draw.
    EXPECT_EQ(MarketRequests("RefreshWorldMarkets"), 0) << "nothing is drawn for him in another's town";
    EXPECT_FALSE(game.Shows("Strangers/View/Grid/01"));
    EXPECT_FALSE(game.Shows("Refresh/When"));
    EXPECT_TRUE(game.Shows("Refresh/Free")) << "the first draw is his for the asking";

    game.Tap("Refresh/Free");
    game.WaitFor("Strangers/View/Grid/01");
    WaitUntilAtRest();
    EXPECT_EQ(MarketRequests("RefreshWorldMarkets"), 1);
    EXPECT_FALSE(TradingManager::Instance()->worldMarketView().empty());
    EXPECT_EQ(game.TextOf("Strangers/View/Grid/00/Card/MarketFriendCard/Name"), "Hector Gladwin") << "still first";
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector)) << "and still chosen";
    EXPECT_FALSE(game.Shows("Refresh/Free"));
    EXPECT_TRUE(game.Shows("Refresh/Paid"));
    // The countdown runs while the screen comes to rest, so it may read the full 30 minutes or
    // already some seconds fewer.
    EXPECT_THAT(game.TextOf("Refresh/When"),
                testing::AnyOf("New stalls in 30m 0s", testing::StartsWith("New stalls in 29m")));
    Shot("market-visited-town-drawn");
}

TEST_F(MarketJourney, AFriendsStallOpensOnTheFriendsTabWithHimChosenAndHisSales) {
    PreparedPlayer trader = Trader(15);
    // The capture takes the old callback's value before the member is assigned, so the new one can
    // call it to build the stall. The friendship is added afterwards as a lasting one, which does
    // not hang on the server's chance friends.
    trader.prepare = [prepareStall = trader.prepare](LocalPlayer& player) {
        prepareStall(player);
        player.GetRelationshipItem()->TryAddRelationship(kHector, NowUtc());
    };
    EnterWorld(trader);
    VisitHector();
    ASSERT_THAT(TradingManager::Instance()->GetFriendIds(), testing::Contains(kHector));
    TapStall();
    game.WaitFor("Friends/Sales/View/Grid/00/Buy");
    WaitUntilAtRest();
    EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::FRIEND_SALES);
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector));
    EXPECT_TRUE(game.Shows("Hector Gladwin"));
    // Gathers the owners of all marked entries, so the comparison fails for a second mark as well
    // as for a wrong one.
    std::vector<std::string> chosen;
    for (const MarketFriendEntry* entry : game.Object("Owners/View/Grid").GetAllInChildren<MarketFriendEntry>()) {
        if (game.Shows(entry->Object()->Path() + "/Selected")) {
            chosen.push_back(entry->GetMarket()->friendNode->userId.value_or(""));
        }
    }
    EXPECT_EQ(chosen, std::vector<std::string>{kHector}) << "his entry in the list is the one chosen";
    EXPECT_EQ(game.TextOf("Owners/View/Grid/003/Card/MarketFriendCard/Name"), "Hector Gladwin");
    {
        // His empty slot reads as a place waiting for goods, lighter than the panel it stands on, not as a hole in it.
        const char* empty = "Friends/Sales/View/Grid/01";
        ASSERT_TRUE(game.Shows(std::string(empty) + "/Label"));
        // The target's place and the picture count their rows from opposite ends, hence the flip
        // before any pixel is read. The height is turned from interface units into pixels for the
        // same reason: both must be in the picture's measure.
        const Vec2 middle = FlipVertically(Target(empty).Place().value());
        const float height = game.Object(empty).Get<Widget>()->Height() * InterfaceRoot::PixelsPerUnit();
        const Image picture = Pictures::OfScreen();
        // Adds up the three colour channels at a point below the slot's middle, given as a share
        // of its height. The lower edge lies at 0.5, so 0.3 is inside and 0.8 beyond it. A slot
        // 200 pixels high is sampled 60 and 160 pixels below its middle. The margin of 20 asks for
        // a visible difference, not one of rounding.
        const auto lightness = [&](float down) {
            const Pixel& pixel = picture.At(FloorToInt(middle.x), FloorToInt(middle.y + down * height));
            return pixel.r + pixel.g + pixel.b;
        };
        EXPECT_GT(lightness(0.3f), lightness(0.8f) + 20) << "inside the slot, and on the panel below it";
    }
    Shot("market-visited-friends-stall");
    const int coins = Player().Coins();
    game.Tap("Friends/Sales/View/Grid/00/Buy");
    game.WaitUntilGone("LoadingMenu");
    WaitUntilAtRest();
    EXPECT_LT(Player().Coins(), coins) << "his sale is bought there";
}

/// The market waits for the friends' list before it asks for the stalls, so that the tab it opens on does not hang on
/// which of the two answers comes first.
TEST_F(MarketJourney, AChanceFriendsStallOpensOnTheFriendsTabThoughTheServerNamesHimLate) {
    EnterWorld(Trader(15));
    // From now on the server offers Hector among the chance friends, and takes its time to say so.
    GetBackend().switches.GiveBody("GetFriendBarInfo", R"({"friends": [], "randomFriendIds": ["townHector"]})",
                                   Backend::Switches::kAlways);
    // Kept by the router, which outlives this body.
    const auto asked = std::make_shared<int>(0);
    Http::AddRouter([asked](const HttpRequest& request, HttpRoute& route) {
        if (request.body.find("GetFriendBarInfo") != std::string::npos) {
            ++*asked;
            // The delay makes the friends' list the slower answer, which is the order that could
            // otherwise send the market to the wrong tab.
            route.delaySeconds = 2;
        }
    });
    VisitHector();
    // Hector is taken out of the list the game already has, so that he can become a friend again
    // only through the delayed answer to the request that the stall sends.
    std::erase(Player().GetRelationshipItem()->randomFriendIds, kHector);
    ASSERT_THAT(TradingManager::Instance()->GetFriendIds(), testing::Not(testing::Contains(kHector)));
    // Requests for the friends' list made during the visit are counted too, so the check compares
    // with this number and not with zero.
    const int askedBefore = *asked;
    TapStall();
    game.WaitFor("Friends/Sales/View/Grid/00/Buy");
    WaitUntilAtRest();
    EXPECT_EQ(*asked, askedBefore + 1) << "the stall asked for the friends' list as it opened";
    EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::FRIEND_SALES);
    EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector));
    EXPECT_TRUE(game.Shows(EntryOf(kHector) + "/Selected")) << "his entry in the list is the one chosen";
}

/// A newcomer who has not built his stall yet may buy at a neighbour's, but has no stall to sell on: his own place in
/// the market says to build it, rather than offer him slots to fill and one to buy with gems.
class MarketWithoutAStallJourney : public MarketJourney {
protected:
    explicit MarketWithoutAStallJourney(LaunchOptions options = {}) : MarketJourney(std::move(options)) {}

    // Takes the text that must stand in place of the slots and the first part of the pictures'
    // names, so both languages share one walk. It goes from the friend's stall to the player's own
    // place and back, and so sees the note both appear and disappear. It returns nothing, as the
    // fatal assertions inside require.
    void LookAtHisOwnStallAtHectors(const std::string& note, const std::string& shot) {
        // Hector is his friend. Were he not, whether the server happened to offer him among the session's chance
        // friends would decide the tab that his stall opens on.
        EnterWorld({.level = 5, .prepare = [](LocalPlayer& player) {
                        player.GetRelationshipItem()->TryAddRelationship(kHector, NowUtc());
                    }});
        // Makes sure that the prepared player really has no stall. Unlike Trader, the callback
        // above does not set one built.
        ASSERT_FALSE(TradingManager::Instance()->IsMarketEnabled());
        VisitHector();
        TapStall();
        game.WaitFor("Friends/Sales/View/Grid/00/Buy");
        WaitUntilAtRest();
        ASSERT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::FRIEND_SALES)
            << "a friend's stall opens on the friends' tab";
        ASSERT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector));
        game.Tap("MarketMenu/Content/Friends/MyTradesButton");
        WaitUntilAtRest();
        EXPECT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::PLAYER_SALES);
        EXPECT_TRUE(game.Shows(note));
        EXPECT_FALSE(game.Shows("Friends/Sales/View/Grid/00")) << "no slot to sell on, nor one to buy";
        ExpectWholeAtEverySize("the note of a player without a stall",
                               [&](const std::string& size) { Shot(shot + "-" + size); });

        // Back to his friend's goods, the note makes way for them.
        game.Tap(EntryOf(kHector));
        WaitUntilAtRest();
        EXPECT_FALSE(game.Shows("MarketMenu/Content/Friends/NoStall"));
        EXPECT_TRUE(game.Shows("Friends/Sales/View/Grid/00/Buy"));
        EXPECT_EQ(Menus::marketMenu->selectedUserId, std::optional<std::string>(kHector));
    }
};

class SpanishMarketWithoutAStallJourney : public MarketWithoutAStallJourney {
protected:
    // Only the language differs. The same checks then judge whether the note fits at every size in
    // the other language's words as well.
    SpanishMarketWithoutAStallJourney() : MarketWithoutAStallJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(MarketWithoutAStallJourney, HisOwnPlaceAtAFriendsStallSaysToBuildHisStall) {
    LookAtHisOwnStallAtHectors("Build your trading stall at home, and what you put on sale shows here.",
                               "market-visited-without-a-stall");
}

TEST_F(SpanishMarketWithoutAStallJourney, HisOwnPlaceAtAFriendsStallSaysToBuildHisStall) {
    LookAtHisOwnStallAtHectors(
        "Construye tu puesto del mercado en tu pueblo y aquí aparecerá lo que pongas a la venta.",
        "market-visited-without-a-stall-es");
}

/// The header's visit button is greyed where it would lead to the town the player is in: on his own stall at home,
/// and on the stall of the friend whose town he is visiting. The greyed one says why; the other leads somewhere.
class MarketVisitButtonJourney : public MarketJourney {
protected:
    explicit MarketVisitButtonJourney(LaunchOptions options = {}) : MarketJourney(std::move(options)) {}

    // The label expected in each of the three situations, and an ending for the pictures' names.
    // The ending stays empty for English and is -es for Spanish, so that the two runs do not write
    // to the same names.
    struct Words {
        std::string atHome, here, goHome, suffix;
    };

    // The two buttons are checked as opposites: exactly one may show, the label is read from that
    // one, and the live button can be tapped only when it is the one shown. Passing the picture's
    // name to the checks tells which of the three situations failed.
    void ExpectVisitButton(bool enabled, const std::string& text, const std::string& shot) {
        EXPECT_EQ(game.Shows("Header/Visit"), enabled) << shot;
        EXPECT_EQ(game.Shows("Header/NoVisit"), !enabled) << shot;
        EXPECT_EQ(game.TextOf(enabled ? "Header/Visit/Label" : "Header/NoVisit/Label"), text) << shot;
        EXPECT_EQ(game.CanTap("Header/Visit"), enabled) << shot;
        ExpectWholeAtEverySize(shot, [&](const std::string& size) { Shot(shot + "-" + size); });
    }

    // Visits three situations in one journey: the own stall at home and the friend's stall in his
    // town, where the button is greyed, and the own stall seen from his town, where it leads home.
    // The last shows that the player's whereabouts decide, not the stall alone.
    void ReadTheVisitButtons(const Words& words) {
        PreparedPlayer trader = Trader(10);
        trader.prepare = [prepareStall = trader.prepare](LocalPlayer& player) {
            prepareStall(player);
            player.GetRelationshipItem()->TryAddRelationship(kHector, NowUtc());
        };
        EnterWorld(trader);
        OpenMarket();
        game.Tap("MarketMenu/Content/Friends/MyTradesButton");
        WaitUntilAtRest();
        ASSERT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::PLAYER_SALES);
        ExpectVisitButton(false, words.atHome, "market-own-stall-at-home" + words.suffix);
        // The market is closed before the visit, so that the stall tapped in the other town opens
        // it afresh.
        game.PressKey(Key::Escape);
        WaitUntilAtRest();

        VisitHector();
        TapStall();
        game.WaitFor("Friends/Sales/View/Grid/00/Buy");
        WaitUntilAtRest();
        ASSERT_EQ(Menus::marketMenu->salesDisplayedType, MarketMenu::SalesDisplayedType::FRIEND_SALES);
        ExpectVisitButton(false, words.here, "market-friends-stall-in-his-town" + words.suffix);
        game.Tap("MarketMenu/Content/Friends/MyTradesButton");
        WaitUntilAtRest();
        ExpectVisitButton(true, words.goHome, "market-own-stall-in-his-town" + words.suffix);
    }
};

class SpanishMarketVisitButtonJourney : public MarketVisitButtonJourney {
protected:
    SpanishMarketVisitButtonJourney() : MarketVisitButtonJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(MarketVisitButtonJourney, TheGreyedButtonSaysThatThePlayerIsAlreadyThere) {
    ReadTheVisitButtons({.atHome = "You're home", .here = "You're here", .goHome = "Go home"});
}

TEST_F(SpanishMarketVisitButtonJourney, TheGreyedButtonSaysThatThePlayerIsAlreadyThere) {
    // The ending keeps these pictures apart from the English ones: the first is named
    // market-own-stall-at-home-es, followed by the size.
    ReadTheVisitButtons({.atHome = "Estás en casa", .here = "Estás aquí", .goHome = "Volver a casa", .suffix = "-es"});
}
