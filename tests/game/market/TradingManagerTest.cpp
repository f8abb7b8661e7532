/*
 * Drives the market's trading code with game data written inline, and checks its rules for sales,
 * slots, character buyers, refreshes and friends' stalls. The fixture loads settings that enable
 * the market, puts a manager on a scene object and gives it a spy service that keeps the name of a
 * request and, for two of them, the handler. A test then plays the server by calling the kept
 * handler, so the state between request and answer can be checked as well. Tests that need no
 * manager read the descriptions directly, or use a service with a fixed friend list.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/market/trading/IngredientBuyerDescription.h"
#include "game/market/trading/MarketNpcBuyersDescription.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/MarketWorldItem.h"
#include "game/market/trading/TradableDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An ingredient that the loaded game data already make tradable. The price test counts on its
// highest price being 20 a piece.
constexpr int kFlour = 41101;

/// Records what the manager asks of the server, and answers nothing.
class SpyService : public TradingService {
public:
    // The buyer's id is kept so that a test can compare it with the buyer noted on the sale. The
    // handler is dropped, so whatever the manager changes on the sale happens without waiting for
    // an answer.
    void NPCPurchaseSale(SaleNode& sale, int buyerId, SingleHandler) override {
        sent.push_back("NPCPurchaseSale");
        buyers.push_back(buyerId);
    }
    // The handler is kept for AnswerOwnMarket, so a test must have the manager ask for its own
    // market before it answers.
    void GetOrCreatePlayerMarket(SingleHandler handler) override {
        sent.push_back("GetOrCreatePlayerMarket");
        onPlayerMarket = std::move(handler);
    }
    void CreateSale(const SaleNode&, SaleHandler) override { sent.push_back("CreateSale"); }
    void AddPremiumSlot(ErrorHandler) override { sent.push_back("AddPremiumSlot"); }
    std::vector<std::string> GetMarketFriendIds() const override { return {}; }
    // Keeping the handler lets a test look at the player's cash after the request and before the
    // refresh is confirmed.
    void RefreshWorldMarkets(const std::vector<std::string>&, const std::vector<std::string>&, MarketWorldRefreshType,
                             RefreshHandler handler) override {
        sent.push_back("RefreshWorldMarkets");
        onRefresh = std::move(handler);
    }
    // Leaves no entry in sent, so the exact lists compared by the tests say nothing about this
    // call.
    void GetCurrentWorldMarkets(MultipleHandler) override {}

    // Names stand in call order, which lets ElementsAre check both that nothing else was sent and
    // what came first.
    std::vector<std::string> sent;
    std::vector<int> buyers;
    SingleHandler onPlayerMarket;
    RefreshHandler onRefresh;
};

// Count and price are fixed at 2 and 10 for the tests that need a price. The buy time is in epoch
// milliseconds, so 0 is long past and a sale made with it is overdue for a character to buy.
Ptr<SaleNode> Sale(int itemId, int slotId, std::int64_t npcBuyTime) {
    const Ptr<SaleNode> sale = Make<SaleNode>();
    sale->id = itemId;
    sale->slotId = slotId;
    sale->count = 2;
    sale->price = 10;
    sale->npcBuyTime = npcBuyTime;
    return sale;
}

class TradingManagerTest : public PlayerFixture {
protected:
    // The market is switched on before the manager exists, so a test that wants it off has to load
    // the setting again afterwards.
    TradingManagerTest() {
        SetMarket(true);
        market = SceneObject::Create("Market")->Add<TradingManager>();
        auto owned = std::make_unique<SpyService>();
        // Taken before the move, which leaves owned empty. The manager owns the service from then
        // on, and this pointer only observes it.
        spy = owned.get();
        market->SetService(std::move(owned));
    }

    // Loads the settings under one fixed id, so a second call replaces the first value; the flag
    // is formatted as the word true or false.
    static void SetMarket(bool enabled) {
        GameData::Load(fmt::format(R"(<serverSettings id="800001" gameEnabled="true" marketEnabled="{}"/>)", enabled));
    }

    /// The own market as the server would send it.
    void AnswerOwnMarket(std::vector<Ptr<SaleNode>> active) {
        SingleMarketResponseNode answer;
        answer.market = Make<MarketNode>();
        answer.market->freeSlots = 3;
        answer.market->active = std::move(active);
        // Calls the manager's handler directly, so its effects, further requests included, are
        // there when this returns.
        spy->onPlayerMarket(answer);
    }

    TradingManager* market = nullptr;
    SpyService* spy = nullptr;
};

}  // namespace

// The cost lookup counts from zero. Two costs are listed for three allowed slots, so 0 and 1 find
// a cost, while 2 is within the slot limit but past the list and gives null, as does -1.
TEST(MarketData, SettingsPriceEachPremiumSlotAndNoneBeyondTheirList) {
    GameData::Load(R"(
        <marketSettings id="520001">
          <sharedSettings maxPremiumSlots="3" createSaleMaxItemCount="10">
            <unlockPremiumSlotCost><cash amount="10"/></unlockPremiumSlotCost>
            <unlockPremiumSlotCost><cash amount="20"/></unlockPremiumSlotCost>
          </sharedSettings>
          <clientSettings refreshWorldPremiumEnabled="True" tradingDataExpirationTime="300"/>
        </marketSettings>)");
    const MarketSettingsDescription& settings = MarketSettingsDescription::Get();
    EXPECT_EQ(settings.maxPremiumSlots, 3);
    // The data spell the flag with a capital letter, so this also checks that such a spelling is
    // read as true.
    EXPECT_TRUE(settings.refreshWorldPremiumEnabled);
    EXPECT_EQ(settings.tradingDataExpirationTime, 300);
    EXPECT_NE(settings.GetPremiumSlotCost(0), nullptr);
    // Compares the addresses of the two costs, which shows that they are separate entries but not
    // what they amount to.
    EXPECT_NE(settings.GetPremiumSlotCost(1), settings.GetPremiumSlotCost(0));
    EXPECT_EQ(settings.GetPremiumSlotCost(2), nullptr) << "the third slot has no listed cost";
    EXPECT_EQ(settings.GetPremiumSlotCost(-1), nullptr);
}

TEST(MarketData, ABuyerOfTheHighestWeightIsAlwaysPicked) {
    GameData::Load(R"(
        <marketBuyers id="500001">
          <npcBuyer id="1" weight="20" npcId="1503"/>
          <npcBuyer id="2" weight="100" npcId="1504"/>
          <npcBuyer id="3" weight="30" npcId="1505"/>
        </marketBuyers>)");
    MarketNpcBuyersDescription& buyers = *MarketNpcBuyersDescription::Get();
    // One pick could hit the heaviest buyer by luck, so twenty are made; ASSERT stops at the first
    // that differs.
    for (int pick = 0; pick < 20; ++pick) {
        ASSERT_EQ(buyers.SelectRandomBuyer(), 2);
    }
    // The lookup goes by the entry's id and not by the character's: 3 finds the buyer whose npcId
    // is 1505, and 9 matches no entry and gives null.
    EXPECT_EQ(buyers.GetBuyer(3)->npcId, 1505);
    EXPECT_EQ(buyers.GetBuyer(9), nullptr);
}

TEST_F(TradingManagerTest, AnIngredientsBuyerKnowsItsAmounts) {
    GameData::Load(R"(
        <ingredient id="49998" name="Sold">
          <components>
            <buyer id="1" minAmount="1" maxAmount="4"><amount ratePercentage="50" weight="3"/></buyer>
          </components>
        </ingredient>)");
    const IngredientBuyerDescription& buyer = *Kind(49998)->GetItemComponentDescription<IngredientBuyerDescription>();
    EXPECT_TRUE(buyer.IsAmountDefinedWhenIngredientNotOwned());
    // The size is asserted first because the next line indexes the list, which would be out of
    // range if the nested amount had not been read.
    ASSERT_EQ(buyer.amounts.size(), 1U);
    EXPECT_EQ(buyer.amounts[0]->GetWeight(), 3);
    EXPECT_NE(buyer.ingredientItemDescription(), nullptr);
}

TEST_F(TradingManagerTest, AnIngredientIsTradableWithItsPricesAndOneCoinProposedByDefault) {
    GameData::Load(R"(<ingredient id="49999" name="Plain"><components><tradable id="1"/></components></ingredient>)");
    const TradableDescription& plain = *Kind(49999)->GetItemComponentDescription<TradableDescription>();
    // The tradable element gives no price at all, so the 1 comes from the description's default.
    EXPECT_EQ(plain.startTradingPrice, 1);
    EXPECT_NE(Kind(kFlour)->GetItemComponentDescription<TradableDescription>(), nullptr);
}

// The highest price grows with the count: five pieces at 20 allow 100 in total, and 101 is
// refused. The refusals are checked twice, first as a plain yes or no and then by the reason
// given.
TEST_F(TradingManagerTest, ASaleNeedsAFreeSlotTheGoodsAndAPriceWithinItsBounds) {
    Item::BaseItem& flour = *Give(kFlour, 5);
    market->playerMarketView().freeSlots = 1;
    EXPECT_TRUE(market->CanCreateSale(flour, 5, 5 * 20));
    EXPECT_FALSE(market->CanCreateSale(flour, 5, 5 * 20 + 1)) << "above the highest price";
    EXPECT_FALSE(market->CanCreateSale(flour, 6, 6)) << "more than he owns";
    EXPECT_FALSE(market->CanCreateSale(flour, 0, 0)) << "below the least amount";
    // Turns the optional refusal into its text id, so that the reason can be compared directly.
    // When the sale is allowed there is no refusal to read, and the result is an empty text.
    const auto why = [&](int count, int price) {
        const auto refusal = market->WhyNoSale(flour, count, price);
        return refusal ? refusal->textId : "";
    };
    EXPECT_EQ(why(5, 5 * 20 + 1), "MarketSalePriceOutOfBounds");
    // Six pieces for 6 coins keep to one coin a piece, so the amount owned is what stops this sale
    // and not its price.
    EXPECT_EQ(why(6, 6), "MarketSaleMoreThanOwned");
    EXPECT_EQ(why(0, 0), "MarketSaleTooFew");
    // The refusal carries the five pieces he owns, not the six he asked to sell, under the name
    // the text fills in.
    EXPECT_EQ(market->WhyNoSale(flour, 6, 6)->values, (decltype(TradingManager::SaleRefusal::values){{"amount", 5}}));
    // A sold sale keeps its slot while it stays in completeSales: one free slot less one sold sale
    // leaves none, even for a single piece at one coin.
    market->playerMarketView().completeSales.push_back(Sale(kFlour, 0, 0));
    EXPECT_FALSE(market->CanCreateSale(flour, 1, 1)) << "the one slot holds a sold sale";
    EXPECT_EQ(why(1, 1), "MarketSaleNoFreeSlot");
}

// The price is for the whole sale and not for a piece: two pieces at a price of 10 are bought with
// 10 coins, and 9 are too few.
TEST_F(TradingManagerTest, ASaleIsBoughtWithExactlyItsPriceButNotWithACoinLess) {
    const Ptr<SaleNode> sale = Sale(kFlour, 0, 0);
    player.SetCoins(sale->price);
    EXPECT_TRUE(market->CanPurchaseSale(*sale));
    player.SetCoins(sale->price - 1);
    EXPECT_FALSE(market->CanPurchaseSale(*sale));
}

TEST_F(TradingManagerTest, APremiumSlotWithoutAListedCostCannotBeAdded) {
    // A reference to the manager's own state, so the counts written below are what its checks
    // read.
    MarketView& view = market->playerMarketView();
    // The number of premium slots already held doubles as the index of the next cost. With 2 held
    // the loaded data still list a cost, with 3 they do not.
    view.premiumSlots = 2;
    EXPECT_TRUE(market->CanAddPremiumSlot());
    view.premiumSlots = 3;
    EXPECT_FALSE(market->CanAddPremiumSlot());
    EXPECT_EQ(market->GetCurrentPremiumSlotCost(), nullptr);
    view.premiumSlots = -4;
    EXPECT_EQ(market->GetCurrentPremiumSlotCost(), nullptr) << "a count the server got wrong";

    // A balance update that prices fewer slots than it allows: the unpriced third is not for sale.
    GameData::Load(R"(
        <marketSettings id="520001">
          <sharedSettings maxPremiumSlots="3">
            <unlockPremiumSlotCost><cash amount="10"/></unlockPremiumSlotCost>
            <unlockPremiumSlotCost><cash amount="20"/></unlockPremiumSlotCost>
          </sharedSettings>
        </marketSettings>)");
    // One slot held asks for the cost at index 1, the second in the list, so another can be added.
    view.premiumSlots = 1;
    EXPECT_TRUE(market->CanAddPremiumSlot());
    // Two slots held are still below the maximum of 3, but index 2 is past the two listed costs.
    // The missing cost alone refuses the slot, so comparing with the maximum would not be enough.
    view.premiumSlots = 2;
    EXPECT_FALSE(market->CanAddPremiumSlot());
    EXPECT_EQ(market->GetCurrentPremiumSlotCost(), nullptr);
}

// Each friends' slot asks for five more friends than the last, 5, 10 and 15, and the game data allow three.
TEST_F(TradingManagerTest, AFriendsSlotNeedsFiveFriendsForItAndForEachBeforeItUpToTheMostSlots) {
    // The friends needed are five times the slots held plus one: with 1 slot that is 10, so 9 are
    // refused and 10 accepted. With 3 slots held no number of friends helps, as the row with 1000
    // shows.
    const struct {
        int slots;
        int friends;
        bool allowed;
    } cases[] = {{0, 0, false},  {0, 4, false}, {0, 5, true},   {1, 5, false},  {1, 9, false},    {1, 10, true},
                 {2, 14, false}, {2, 15, true}, {3, 19, false}, {3, 20, false}, {3, 1000, false}, {2, 1000, true}};
    MarketView& view = market->playerMarketView();
    // The table is written for a maximum of three. Checking it first makes a change in the game
    // data fail here, and not as a puzzling row below.
    ASSERT_EQ(market->marketSettingsDescription().maxFriendSlots, 3);
    for (const auto& at : cases) {
        view.friendSlots = at.slots;
        EXPECT_EQ(market->CanAddFriendSlot(at.friends), at.allowed)
            << at.slots << " slots, " << at.friends << " friends";
    }
}

TEST_F(TradingManagerTest, CharactersBuyTheOwnIngredientSalesWhoseWaitIsOver) {
    // The clock is read once so that the three sales are placed around the same moment: one second
    // past, one minute ahead and one second past.
    const std::int64_t now = NowUtc().EpochMilliseconds();
    market->GetPlayerSales(/*ignoreError=*/true);
    // The third sale is overdue like the first, but its item is no ingredient, so it shows that
    // the waiting time alone does not bring a buyer.
    AnswerOwnMarket({Sale(kFlour, 0, now - 1000), Sale(kFlour, 1, now + 60000), Sale(1503, 2, now - 1000)});
    // A single purchase for three sales, sent only after the market had been answered.
    EXPECT_THAT(spy->sent, ElementsAre("GetOrCreatePlayerMarket", "NPCPurchaseSale"));
    const MarketView& view = market->playerMarketView();
    // The sale has moved to the completed ones although the spy never answered the purchase, so
    // the manager does this locally.
    ASSERT_EQ(view.completeSales.size(), 1U);
    EXPECT_EQ(view.completeSales[0]->slotId, 0);
    ASSERT_NE(view.completeSales[0]->buyer, nullptr);
    EXPECT_EQ(view.completeSales[0]->buyer->npcId, spy->buyers[0]) << "the buyer entry's id";
    EXPECT_EQ(view.activeSales.size(), 2U) << "one still waiting, and one that is no ingredient";
}

TEST_F(TradingManagerTest, WithNoBuyersAnOldSaleStaysOnOffer) {
    // Replaces the buyers with an empty list under the same id, so there is nobody to choose for
    // the overdue sale and no purchase is sent.
    GameData::Load(R"(<marketBuyers id="500001"/>)");
    market->GetPlayerSales(true);
    AnswerOwnMarket({Sale(kFlour, 0, 0)});
    EXPECT_THAT(spy->sent, ElementsAre("GetOrCreatePlayerMarket"));
    EXPECT_EQ(market->playerMarketView().activeSales.size(), 1U);
}

TEST_F(TradingManagerTest, WithTheMarketOffEveryOperationAnswersAtOnceWithItsError) {
    // The manager was built with the market on, so this checks that the setting is read when an
    // operation is called and not when the manager is made.
    SetMarket(false);
    std::vector<int> codes;
    struct Listener : Managed {
        std::vector<int>* codes;
        // A missing error is recorded as 0, so a success would appear in the list and not pass
        // unnoticed.
        void Heard(ServerErrorNode* error) { codes->push_back(error ? error->errorCode : 0); }
    } listener;
    listener.codes = &codes;
    // One listener hears three events, so the codes line up in the order of the three calls below.
    market->createSaleEvent.Subscribe(&listener, &Listener::Heard);
    market->addPremiumSlotEvent.Subscribe(&listener, &Listener::Heard);
    market->getWorldSalesEvent.Subscribe(&listener, &Listener::Heard);
    market->CreateSale(*Sale(kFlour, 0, 0));
    market->AddPremiumSlot();
    const int cash = player.Cash();
    market->PremiumRefreshWorldSales();
    // No frame is run between the calls and this check, so the errors must have been raised inside
    // the calls themselves.
    EXPECT_THAT(codes, ElementsAre(ServerErrorCodes::MARKET_DISABLED, ServerErrorCodes::MARKET_DISABLED,
                                   ServerErrorCodes::MARKET_DISABLED));
    EXPECT_THAT(spy->sent, IsEmpty());
    EXPECT_EQ(player.Cash(), cash) << "a refresh that was not sent costs nothing";
    EXPECT_FALSE(market->isGettingWorldMarket);
}

// The price of 5 is taken from promotional cash first: the 3 there are used up and the other 2
// come from the paid 10, which leaves 0 and 8. The analytics event must report the same split.
TEST_F(TradingManagerTest, APremiumRefreshPaysItsPriceAndReportsTheGemsItTook) {
    GameData::Load(R"(<marketSettings id="520001"><sharedSettings refreshWorldSalesCashPrice="5"/></marketSettings>)");
    // The suite has no platforms to pass events to; the test listens to the event it raises on
    // sending.
    const auto analytics = Make<AnalyticsSuite>(std::vector<Ptr<IAnalyticsPlatform>>());
    MainController::Instance()->SetAnalyticsSuite(analytics);
    std::vector<JsonValue> spends;
    analytics->AnalyticsEventSendingEvent.Subscribe(this, [&](AnalyticsEvent& event) {
        // Other events may pass through the suite too, so only gem spending is collected. The size
        // check below then proves that the refresh was reported once.
        if (event.EventName() == AnalyticsEventName::gemSpend) {
            spends.push_back(event.ConvertParams());
        }
    });
    player.SetPromoCash(3);
    player.SetPaidCash(10);

    market->PremiumRefreshWorldSales();
    EXPECT_EQ(player.Cash(), 13) << "nothing is paid before the server has refreshed";
    // A null error stands for success, and only this answer makes the manager take the cash.
    spy->onRefresh(nullptr, MarketWorldRefreshType::PREMIUM);
    EXPECT_EQ(std::pair(player.PromoCash(), player.PaidCash()), std::pair(0, 8));
    ASSERT_EQ(spends.size(), 1U) << "one event, the refresh's own";
    EXPECT_EQ(spends[0]["spentEarnedGems"].AsInt(), 3);
    EXPECT_EQ(spends[0]["spentPurchasedGems"].AsInt(), 2);
    EXPECT_EQ(spends[0]["gameAction"].AsString(), "MarketOrderCooldownSkip");
}

TEST_F(TradingManagerTest, AnInvalidatedCacheLeavesAnEmptyOwnMarket) {
    market->playerMarketView().activeSales.push_back(Sale(kFlour, 0, 0));
    market->InvalidatePlayerCache();
    // The view is fetched again after the invalidation, and has neither the sale added above nor
    // any slots.
    EXPECT_FALSE(market->HasPlayerSales());
    EXPECT_EQ(market->playerMarketView().GetTotalSlots(), 0);
}

TEST_F(TradingManagerTest, TheFirstWorldRefreshIsFreeAndEachRefreshRestartsItsTimer) {
    GameData::Load(R"(<marketWorld id="510001" refreshTime="PT30M"/>)");
    // The duration in the data is held in seconds: PT30M is 30 times 60, or 1800.
    EXPECT_EQ(GameData::Find<MarketWorldDescription>(510001)->refreshTime, 1800);
    EXPECT_TRUE(market->IsWorldMarketRefreshDue()) << "a new world market";
    EXPECT_EQ(market->GetWorldMarketRefreshTimeLeft(), 0);
    market->AppointmentRefreshWorldSales();
    EXPECT_TRUE(market->isRefreshingWorldMarket);
    EXPECT_FALSE(market->IsWorldMarketRefreshDue());
    // A little under 1800 seconds are left by now; the bound of 1700 gives a slow run 100 seconds
    // to spare.
    EXPECT_GT(market->GetWorldMarketRefreshTimeLeft(), 1700);
    // Cleared by hand because the spy does not answer. Otherwise the flag would still be set from
    // the first refresh, and the check below could not tell whether a second had started.
    market->isRefreshingWorldMarket = false;
    market->AppointmentRefreshWorldSales();
    EXPECT_FALSE(market->isRefreshingWorldMarket) << "not due yet";
}

namespace {

/// A service whose only friend is "friend".
class OneFriendService : public TradingService {
public:
    // Only the friend list is replaced. The sorting and moving of stalls under test are the base
    // service's own.
    std::vector<std::string> GetMarketFriendIds() const override { return {"friend"}; }
};

// Sets both halves of an entry: the user id decides which cache the stall goes to, and the market
// node holds the sales that are moved later.
Ptr<MarketFriendNode> Stall(const std::string& userId, std::vector<Ptr<SaleNode>> active) {
    const Ptr<MarketFriendNode> entry = Make<MarketFriendNode>();
    entry->friendNode = Make<FriendNode>();
    entry->friendNode->userId = userId;
    entry->marketNode = Make<MarketNode>();
    entry->marketNode->active = std::move(active);
    return entry;
}

}  // namespace

TEST_F(TradingManagerTest, WorldStallsOfFriendsGoToTheFriendsAndABoughtSaleMovesInItsSellersStall) {
    OneFriendService service;
    MultipleMarketsResponseNode answer;
    // The friend's stall has two sales in slot 4 on purpose, to show what happens to duplicates
    // when one of them is bought.
    answer.markets = {Stall("stranger", {Sale(kFlour, 0, 0)}),
                      Stall("friend", {Sale(kFlour, 4, 0), Sale(kFlour, 4, 0)})};
    service.SortWorldMarkets(answer);
    EXPECT_EQ(service.worldMarketCache().size(), 1U);
    ASSERT_EQ(service.friendMarketCache().count("friend"), 1U);

    // A separate node with the same slot, so the sale has to be matched by its content and not by
    // its address.
    const Ptr<SaleNode> bought = Sale(kFlour, 4, 0);
    service.MoveSaleLocally("friend", *bought);
    const MarketNode& stall = *service.friendMarketCache().at("friend")->marketNode;
    EXPECT_TRUE(stall.active.empty()) << "both sales of the slot";
    // Two active sales left the slot, yet only one completed sale takes their place.
    ASSERT_EQ(stall.complete.size(), 1U);
    // A seller found in neither cache is passed over, and the stranger's stall keeps its sale.
    service.MoveSaleLocally("nobody", *bought);
    EXPECT_EQ(service.worldMarketCache().at("stranger")->marketNode->active.size(), 1U);
}

// Slot 1 has two candidates and the one of weight 100 is taken. Slot 2 has only sale 3, whose item
// is already on offer in slot 1, and it is taken all the same.
TEST_F(TradingManagerTest, TheCharactersOfferOneSaleASlotAndKeepABoughtOneUntilTheyRenew) {
    GameData::Load(R"(
        <marketNpc id="500002" refreshTime="PT1H">
          <sale id="1" itemId="41101" bucketIndex="1" quantity="5" price="40" weight="20"/>
          <sale id="2" itemId="41102" bucketIndex="1" quantity="5" price="40" weight="100"/>
          <sale id="3" itemId="41102" bucketIndex="2" quantity="2" price="10" weight="30"/>
        </marketNpc>)");
    // Enough for the sale bought below, which costs 40.
    player.AddCoins(100);
    MarketNpcItem& npcMarket = *MarketNpcItem::CreateNpcMarket();
    ASSERT_EQ(npcMarket.currentSales.size(), 2U) << "the third slot has no sale, and stays empty";
    EXPECT_EQ(npcMarket.currentSales[0].saleId, 2) << "a weight of 100 always wins";
    EXPECT_EQ(npcMarket.currentSales[1].saleId, 3) << "an item repeats when nothing else suits the slot";
    EXPECT_FALSE(npcMarket.TryRefreshNpcMarket()) << "before its time";

    const int coins = player.Coins();
    // The live entry and its description are passed together and must belong to the same sale,
    // here the one with id 2.
    npcMarket.BuyItem(npcMarket.currentSales[0], *npcMarket.marketNpcDescription()->FindSale(2));
    // The 40 coins pay for all five pieces, not for each.
    EXPECT_EQ(player.Coins(), coins - 40);
    EXPECT_EQ(player.GetItemCount(41102), 5);
    EXPECT_TRUE(npcMarket.currentSales[0].complete);
    // The sale in the second slot has not been bought, so the market still has something to offer.
    EXPECT_TRUE(npcMarket.HasActiveSales());
    EXPECT_THAT(journal.TakeMethods(), testing::Contains("BuyItemMarketNpc"));

    // Loading the player again shows that the bought mark and the running timer are stored, so a
    // restart neither brings the sale back nor renews the offers early.
    const Ptr<LocalPlayer> reloaded = Reloaded();
    const MarketNpcItem& kept = *reloaded->FindItemWithType<MarketNpcItem>();
    ASSERT_EQ(kept.currentSales.size(), 2U);
    EXPECT_TRUE(kept.currentSales[0].complete);
    EXPECT_FALSE(kept.refreshSalesAppointment->IsCompleted(NowUtc()));
}
