/*
 * Drives the market's menus through their click and press handlers, with a service that records
 * requests in place of a server. The fixture hands that service to a TradingManager and gives the
 * own stall three free slots; the tests then choose goods, sell, collect or open the stall, call
 * Run to let frames pass, and check menus, player and recorded requests. Sales and collections get
 * no answer, so what changes after them is the client's own doing. Where an answer matters, the
 * test gives it through the handler that the service kept.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/CreateSaleMenu.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/market/trading/menus/MarketMenuUtils.h"
#include "game/market/trading/menus/SaleEntries.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kFlour = 41101;

/// Records what the menus ask of the server, and answers nothing unless asked to.
class SpyService : public TradingService {
public:
    // Keeps the handler instead of calling it, which leaves the request open until the test plays
    // the server. onPlayerMarket may be called once this has run, not before.
    void GetOrCreatePlayerMarket(SingleHandler handler) override {
        sent.push_back("GetOrCreatePlayerMarket");
        onPlayerMarket = std::move(handler);
    }
    void CreateSale(const SaleNode&, SaleHandler) override { sent.push_back("CreateSale"); }
    void CollectSale(SaleNode&, SaleHandler, const LootsNode&) override { sent.push_back("CollectSale"); }
    // A null error means success. It is reported inside the call, so what follows a new slot
    // happens before the test gets control back.
    void AddFriendSlot(ErrorHandler handler) override {
        sent.push_back("AddFriendSlot");
        handler(nullptr);
    }
    std::vector<std::string> GetMarketFriendIds() const override { return {}; }
    const MarketMap& friendMarketCache() const override { return friendStalls; }

    /// So many friends, each with a sale of flour on his stall.
    void AddFriends(int count) {
        // Levels fall from 40 by one a friend, so 40 friends end at level 1 and more would reach 0
        // and below. The padded number keeps friend-02 ahead of friend-10 in text order.
        for (int i = 0; i < count; ++i) {
            const auto stall = Make<MarketFriendNode>();
            stall->friendNode = Make<FriendNode>();
            stall->friendNode->userId = fmt::format("friend-{:02}", i);
            stall->friendNode->level = 40 - i;
            stall->marketNode = Make<MarketNode>();
            stall->marketNode->freeSlots = 1;
            const auto sale = Make<SaleNode>();
            sale->id = kFlour;
            sale->count = 1;
            stall->marketNode->active.push_back(sale);
            friendStalls[*stall->friendNode->userId] = stall;
        }
    }

    std::vector<std::string> sent;
    SingleHandler onPlayerMarket;
    MarketMap friendStalls;
};

class MarketMenusTest : public MenuFixture {
protected:
    MarketMenusTest() {
        GameData::Load(R"(<serverSettings id="800001" gameEnabled="true" marketEnabled="true"/>)");
        market = SceneObject::Create("Market")->Add<TradingManager>();
        auto owned = std::make_unique<SpyService>();
        // Taken before the move, which leaves owned null. The service belongs to the market from
        // then on, and spy merely points at it.
        spy = owned.get();
        market->SetService(std::move(owned));
        market->playerMarketView().freeSlots = 3;
    }

    static void SetMinimumCount(int least) {
        GameData::Load(fmt::format(R"(
            <marketSettings id="520001">
              <sharedSettings createSaleMinItemCount="{}" createSaleMaxItemCount="10" createSaleMinItemPrice="1"/>
              <clientSettings/>
            </marketSettings>)",
                                   least));
    }

    /// The create-sale menu on the own stall's first slot, with so much flour chosen.
    CreateSaleMenu& ChooseFlour(int count, int ingredient = kFlour) {
        auto* flour = As<Item::IngredientItem>(Give(ingredient, count));
        SaleEntry* entry = Build(R"(<object name="Slot" from="UI/Market/SaleEntry"/>)").GetInChildren<SaleEntry>();
        entry->ShowEmptySale(0);
        CreateSaleMenu& menu = *Menus::createSaleMenu;
        menu.Show(nullptr, entry);
        Run();
        // Must follow the opening, since an opening clears the goods chosen before it.
        menu.OnSaleItemSelected(flour);
        return menu;
    }

    TradingManager* market = nullptr;
    SpyService* spy = nullptr;
};

}  // namespace

TEST_F(MarketMenusTest, TheFirstAmountIsHalfTheStockAndTheUnitPriceFollowsThePriceButNotTheAmount) {
    CreateSaleMenu& menu = ChooseFlour(9);
    EXPECT_EQ(menu.Amount(), 4);
    EXPECT_EQ(menu.Price(), 4 * 5) << "the first price is the start price for each item";
    // Half of 9, rounded down, is 4. Ten taps of one coin bring 20 down to 10, and 10 / 4 = 2.5 is
    // shown as 3. The fifth item then makes 5 * 3 = 15, from the rounded unit price and not from
    // 2.5.
    for (int tap = 0; tap < 10; ++tap) {
        menu.OnPriceDecreaseClick();
    }
    EXPECT_EQ(menu.Price(), 10);
    EXPECT_EQ(menu.CurrentUnitPrice(), 3) << "2.5 rounds away from zero";
    menu.OnAmountIncreaseClick();
    EXPECT_EQ(menu.Amount(), 5);
    EXPECT_EQ(menu.Price(), 15) << "raising the amount keeps the unit price";
}

TEST_F(MarketMenusTest, AHeldButtonStepsFasterAndTheTapThatEndsItChangesNothing) {
    CreateSaleMenu& menu = ChooseFlour(9);
    const int first = menu.Price();
    // From 20 the price runs 21, 22, 24, 26, 28, 32: a hold is a row of presses, and its step
    // grows with their number.
    const std::vector<int> steps = {1, 1, 2, 2, 2, 4};
    int expected = first;
    for (int step : steps) {
        menu.OnPriceIncreasePress();
        expected += step;
        ASSERT_EQ(menu.Price(), expected);
    }
    // The click that follows a row of presses ends the hold and is swallowed; the next one counts
    // as a fresh tap of one coin, 32 to 33.
    menu.OnPriceIncreaseClick();
    EXPECT_EQ(menu.Price(), expected) << "the tap that ends a hold";
    menu.OnPriceIncreaseClick();
    EXPECT_EQ(menu.Price(), expected + 1);
    // The limit is 20 for each of 4 items, 80 in all, which is 47 coins above the 33 reached here.
    // Growing steps need not land on it exactly, so the last one may have to be cut short.
    for (int press = 0; press < 30; ++press) {
        menu.OnPriceIncreasePress();
    }
    EXPECT_EQ(menu.Price(), 4 * 20) << "held up to the most the item may fetch";
}

TEST_F(MarketMenusTest, ASaleOfNothingIsNotMadeAndTheMenuStaysToSayWhy) {
    SetMinimumCount(0);
    CreateSaleMenu& menu = ChooseFlour(1);
    ASSERT_EQ(menu.Amount(), 0);
    menu.OnPriceIncreaseClick();
    menu.OnAmountDecreasePress();
    // No items give a price of 0 whatever the taps, and 0 / 0 has no value, so the unit price must
    // not be worked out afresh.
    EXPECT_EQ(menu.Price(), 0);
    EXPECT_EQ(menu.CurrentUnitPrice(), 5) << "with no amount the unit price stays as it was";
    menu.OnSellClick();
    Run();
    EXPECT_TRUE(menu.GetMenuBase()->IsActive());
    EXPECT_EQ(player.GetItemCount(kFlour), 1);
    EXPECT_THAT(spy->sent, testing::Not(testing::Contains("CreateSale")));
}

TEST_F(MarketMenusTest, ThePlusNeverOffersMoreThanThePlayerOwns) {
    // No limit of its own: the market's most, 10, is more than he has.
    SetMinimumCount(1);
    GameData::Load(R"(<ingredient id="49999" name="Plain" storageId="142002">
                        <components>
                          <stackable id="1"/><tradable id="2" startTradingPrice="5" maxTradingPrice="20"/>
                        </components>
                      </ingredient>)");
    // Half of 3 gives a first amount of 1, so two of the five taps reach 3 and the other three
    // have to do nothing. The twelve presses after them would pass the market's 10 as well, even
    // at one a press.
    CreateSaleMenu& menu = ChooseFlour(3, 49999);
    for (int tap = 0; tap < 5; ++tap) {
        menu.OnAmountIncreaseClick();
    }
    EXPECT_EQ(menu.Amount(), 3);
    for (int press = 0; press < 12; ++press) {
        menu.OnAmountIncreasePress();
    }
    EXPECT_EQ(menu.Amount(), 3) << "nor does holding it";
    menu.OnButtonRelease();
    menu.OnSellClick();
    Run();
    EXPECT_EQ(player.GetItemCount(49999), 0);
    EXPECT_THAT(spy->sent, testing::Contains("CreateSale"));
}

TEST_F(MarketMenusTest, TheSaleEditorNamesTheGoodsChosenAndForgetsThemOnTheNextOpening) {
    CreateSaleMenu& menu = ChooseFlour(9);
    const Label* name = menu.Object()->FindDescendant("Editor")->FindChild("Name")->Get<Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(),
              Utils::LocalizationUtils::Get(DescriptionDatabase::FindDescription<ItemDescription>(kFlour)->Name()));
    const SceneObject* editor = menu.Object()->FindDescendant("Editor");
    EXPECT_FLOAT_EQ(editor->FindChild("Amount/More")->Position().x, editor->FindChild("Price/More")->Position().x)
        << "the plus buttons stand one above the other";
    menu.GetMenuBase()->Deactivate();
    Run();
    menu.Show(nullptr, nullptr);
    Run();
    EXPECT_EQ(name->Text(), "");
}

TEST_F(MarketMenusTest, SellingTakesTheGoodsShowsTheSaleAndSendsIt) {
    CreateSaleMenu& menu = ChooseFlour(9);
    // The service never answers CreateSale, so the goods leave the stock (9 - 4 = 5), the sale
    // appears and the menu closes without waiting for the server.
    menu.OnSellClick();
    Run();
    EXPECT_EQ(player.GetItemCount(kFlour), 5);
    ASSERT_EQ(market->playerMarketView().activeSales.size(), 1U);
    EXPECT_EQ(market->playerMarketView().activeSales[0]->count, 4);
    EXPECT_THAT(spy->sent, testing::Contains("CreateSale"));
    EXPECT_FALSE(menu.GetMenuBase()->IsActive());
}

TEST_F(MarketMenusTest, ASoldSaleOfAnUnknownItemShowsNoIconOrBuyerAndIsStillCollected) {
    SaleEntry* entry = Build(R"(<object name="Slot" from="UI/Market/SaleEntry"/>)").GetInChildren<SaleEntry>();
    const Ptr<SaleNode> sale = Make<SaleNode>();
    // Neither this id nor the buyer's is known to the game data, so there is nothing to draw. The
    // price comes with the sale itself, which is enough to pay it out.
    sale->id = 999999;
    sale->count = 2;
    sale->price = 30;
    sale->buyer = Make<BuyerNode>();
    sale->buyer->npcId = 77;
    market->playerMarketView().AddCompleteSale(*sale, sale->buyer);
    entry->SetSale(market->playerMarketView().completeSales[0], false);
    Run();
    EXPECT_EQ(entry->type, SaleEntry::SaleEntryType::SOLD);
    EXPECT_TRUE(IsShown("Slot/Sold/Collect"));
    EXPECT_FALSE(IsShown("Slot/Sold/Npc/Badge")) << "a buyer whom the game data do not know has no portrait";
    EXPECT_FALSE(IsShown("Slot/Sold/Player/Badge"));
    EXPECT_TRUE(Scenes::Find("Slot/Sold/Item/Slot")->Children().empty());
    const int coins = player.Coins();
    entry->OnCollectButtonClick();
    Run();
    EXPECT_EQ(player.Coins(), coins + 30);
    EXPECT_THAT(spy->sent, testing::Contains("CollectSale"));
    EXPECT_TRUE(market->playerMarketView().completeSales.empty());
    EXPECT_EQ(entry->type, SaleEntry::SaleEntryType::EMPTY);
}

TEST_F(MarketMenusTest, FlyingGoodsSetOffOneAfterAnotherAndAnIconWithNowhereToGoIsGone) {
    SceneObject& target = Build(R"(<object name="Target"/>)");
    SceneObject& from = Build(R"(<object name="From"/>)");
    auto* icon = SceneObject::Create("MarketFlyingIcon_a0", &from)->Add<MarketFlyingIcon>();
    std::string destroyed;
    // Reports the key set below, "a0", and not the object's name. The lambda writes to a local,
    // which has to outlive the icon's last event.
    icon->DestroyEvent.Subscribe(icon, [&destroyed](std::string key) { destroyed = std::move(key); });
    icon->SetMarketFlyingIconKey("a0");
    icon->SetData(&from, &target, Kind(kFlour), 5);
    icon->StartFlyingIcons();
    const auto flying = [] { return Menus::IngameUIPanelForeground()->GetAllInChildren<FlyIcon>().size(); };
    Run(0.15f);
    EXPECT_EQ(flying(), 0U) << "the first sets off after 0.2 s";
    Run(0.1f);
    EXPECT_EQ(flying(), 1U);
    Run(0.2f);
    // At 0.45 s the departures of 0.2, 0.3 and 0.4 s are due; the two bounds leave room for the
    // last to fall in a later frame.
    EXPECT_GE(flying(), 2U) << "then one every 0.1 s";
    EXPECT_LE(flying(), 3U);
    EXPECT_TRUE(destroyed.empty());
    Run(0.4f);
    EXPECT_EQ(destroyed, "a0") << "gone once the last has set off";

    auto* lost = SceneObject::Create("Lost")->Add<MarketFlyingIcon>();
    // The object is destroyed during Run, so the check needs a reference that turns false then;
    // the pointer lost must not be used any more.
    const Ref<SceneObject> lostObject = lost->Object();
    lost->StartFlyingIcons();
    Run();
    EXPECT_FALSE(lostObject) << "an icon that was given nowhere to fly flies nothing";
}

TEST_F(MarketMenusTest, AFriendSlotReloadsTheOwnStallBehindTheLoadingMenu) {
    MarketMenu& menu = *Menus::marketMenu;
    menu.GetMenuBase()->Activate();
    Run();
    market->AddFriendSlot();
    // The exact list also shows that opening the menu by Activate asked for nothing, and that the
    // reload follows a successful AddFriendSlot within the same call.
    EXPECT_THAT(spy->sent, testing::ElementsAre("AddFriendSlot", "GetOrCreatePlayerMarket"));
    SingleMarketResponseNode answer;
    answer.market = Make<MarketNode>();
    answer.market->freeSlots = 3;
    answer.market->friendSlots = 1;
    // The test answers as the server would: 3 free slots and 1 friend slot make 4, and the loading
    // menu has to be gone afterwards.
    spy->onPlayerMarket(answer);
    Run();
    EXPECT_EQ(market->playerMarketView().GetTotalSlots(), 4);
    EXPECT_FALSE(Menus::loadingMenu->GetMenuBase()->IsActive());
}

TEST_F(MarketMenusTest, WithoutASessionTheMarketDoesNotStayBehindItsLoadingMenu) {
    Menus::marketMenu->OpenMenu();
    Run(0.5f);
    EXPECT_FALSE(Menus::marketMenu->GetMenuBase()->IsActive());
    EXPECT_FALSE(Menus::loadingMenu->GetMenuBase()->IsActive());
}

TEST_F(MarketMenusTest, AStallOfAbsurdSlotCountsShowsNoMoreThanAScreenful) {
    MarketView& own = market->playerMarketView();
    // Adding the two would overflow int, so the total has to stop at the largest int. A grid with
    // one object for each of that many slots could never be built, hence the separate cap on what
    // is shown.
    own.freeSlots = std::numeric_limits<int>::max();
    own.friendSlots = std::numeric_limits<int>::max();
    EXPECT_EQ(own.GetTotalSlots(), std::numeric_limits<int>::max());
    MarketMenu& menu = *Menus::marketMenu;
    menu.GetMenuBase()->Activate();
    Run();
    menu.playerTradesMarketPanel()->ShowSales();
    EXPECT_LE(menu.playerTradesMarketPanel()->SalesGrid()->Object()->Children().size(),
              static_cast<std::size_t>(MarketMenuUtils::MOST_SLOTS_SHOWN + 1));
}

TEST_F(MarketMenusTest, TheWayToConnectFillsThePlaceThatTheFriendsListKeepsFreeBelowIt) {
    MarketMenu& menu = *Menus::marketMenu;
    menu.GetMenuBase()->Activate();
    menu.tabbedMenu()->ShowTab(MarketMenu::MARKET_FRIENDS_TAB);
    Run();
    // Place 1 holds the way to connect, place 2 is kept free and the friends start at 3. One card
    // has to cover the positions of both 1 and 2.
    const SceneObject* connect = Scenes::Find(fmt::format("Owners/View/Grid/{}", MarketMenuUtils::PlaceName(1)));
    const SceneObject* free = Scenes::Find(fmt::format("Owners/View/Grid/{}", MarketMenuUtils::PlaceName(2)));
    ASSERT_TRUE(connect && free);
    const auto* button = connect->GetInChildren<Widget>();
    ASSERT_NE(button, nullptr);
    const Rect card = button->WorldRect();
    EXPECT_TRUE(card.Contains(Vec2(connect->Position()))) << "its own place";
    EXPECT_TRUE(card.Contains(Vec2(free->Position()))) << "and the free one, which no empty band shows";
}

TEST_F(MarketMenusTest, AListOfManyFriendsHasEntriesForThoseInViewAndTheShownOneStaysMarked) {
    spy->AddFriends(40);
    MarketMenu& menu = *Menus::marketMenu;
    menu.GetMenuBase()->Activate();
    menu.tabbedMenu()->ShowTab(MarketMenu::MARKET_FRIENDS_TAB);
    Run();
    FriendsMarketPanel& friends = *menu.friendMarketPanel();
    LayoutGrid& list = *friends.Object()->FindChild("Owners/View/Grid")->Get<LayoutGrid>();
    // Collected afresh at each use, since scrolling makes and removes entries; for the same reason
    // the test keeps the clicked friend's id and no pointer to the entry.
    const auto entries = [&] { return list.Object()->GetAllInChildren<MarketFriendEntry>(); };
    ASSERT_FALSE(entries().empty());
    EXPECT_LT(entries().size(), 10U) << "of 40";
    entries().front()->OnClick();
    const std::string shown = *menu.selectedUserId;

    auto* view = list.Object()->GetInParents<ScrollView>();
    // Overshoots by the full height of the content, then lets the view pull itself back to its
    // end. The last of 40 friends has index 39 and so place 3 + 39 = 42.
    view->MoveBy(Vec2(0, view->ContentBounds().height));
    view->KeepWithinBounds(true);
    Run();
    EXPECT_TRUE(Scenes::Find(fmt::format("Owners/View/Grid/{}", MarketMenuUtils::PlaceName(3 + 39))))
        << "the last friend comes into view";
    view->ResetPosition();
    Run();
    const SceneObject* first = Scenes::Find(fmt::format("Owners/View/Grid/{}", MarketMenuUtils::PlaceName(3)));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->FindChild("Selected")->IsActiveSelf()) << shown << " is still the friend shown";
    EXPECT_EQ(friends.FriendSalesGrid()->Object()->Children().size(), 1U) << "his one slot";
}
