/*
 * Runs the player's trading between the menus and a TradingService. Requests to the service mostly
 * follow one path: with the market disabled they fire their event at once with an error, otherwise
 * the service's answer updates local state and then fires the event, so listeners hear of both
 * outcomes. ownView mirrors the player's own market and feeds the slot and sale checks. One timer
 * here limits how often friends' markets are fetched, and another in MarketWorldItem limits world
 * refreshes. OnCreated must run first, since it makes the service, the view and the first timer.
 */
#include "game/market/trading/TradingManager.h"

#include <algorithm>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/Loots.h"
#include "game/market/trading/MarketNpcBuyersDescription.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/MarketWorldItem.h"
#include "game/market/trading/TradableDescription.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/ServerSettings.h"
#include "game/server/ServiceFactories.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

// Serves both as the message of the error made below and as the key of the dialog, so the two stay
// in step.
constexpr const char* kMarketDisabledMessage = "MarketDisabledMessage";
/// Each friends' slot asks for five more friends than the one before.
constexpr int kFriendsPerFriendSlot = 5;

Ptr<ServerErrorNode> MarketDisabledError() {
    const Ptr<ServerErrorNode> error = Make<ServerErrorNode>();
    error->errorCode = ServerErrorCodes::MARKET_DISABLED;
    error->message = std::string(kMarketDisabledMessage);
    return error;
}

ItemDescription* ItemDescriptionOf(int id) {
    return DescriptionDatabase::FindDescription<ItemDescription>(id);
}

std::string ItemName(int id) {
    const ItemDescription* description = ItemDescriptionOf(id);
    return description ? description->Name() : std::string();
}

// Negative when the first time is the later one; a span of 5,400,000 ms gives 1.5.
double HoursBetween(std::int64_t fromMilliseconds, std::int64_t toMilliseconds) {
    return static_cast<double>(toMilliseconds - fromMilliseconds) / 3600000.0;
}

/// What the player's quests give for the trade; the rewards wait for the server's answer.
LootRewards QuestRewardsOf(LocalPlayer* player, QuestTaskAction action, int price) {
    LootRewards rewards;
    if (QuestItem* quests = player ? player->GetQuestItem() : nullptr) {
        // The quests fill the list through this call. Without a player or a quest item it stays
        // empty, and the trade goes ahead with no rewards.
        quests->NotifyTaskAction(action, NowUtc(), rewards, {price});
    }
    return rewards;
}

/// Its name, unless the item is unknown, when the event leaves it out.
void AddItemParameters(AnalyticsEvent& event, const SaleNode& sale) {
    const std::string name = ItemName(sale.id);
    if (!name.empty()) {
        event.AddParam(AnalyticsEventParameter::collectibleName, name);
    }
    event.AddParam(AnalyticsEventParameter::collectibleAmount, sale.count);
}

}  // namespace

TradingManager::TradingManager() = default;
TradingManager::~TradingManager() = default;

void TradingManager::OnCreated() {
    RegisterInstance();
    isRefreshingWorldMarket = false;
    isGettingWorldMarket = false;
    hasGotWorldMarket = false;
    // A factory that has been set takes precedence, so another service can stand in for the
    // standard one; it is asked once, when the manager is created.
    if (const auto& made = ServiceFactories::Get().trading) {
        tradingService = made();
    } else {
        tradingService = std::make_unique<TradingService>();
    }
    ownView = std::make_unique<MarketView>();
    tradingDataExpiredAppointment = Make<Item::Appointment>();
    // Starting out skipped makes IsTradingDataFresh false, so the first GetPlayerFriendsMarket
    // does not take the shortcut for fresh data.
    tradingDataExpiredAppointment->SetSkipped(true);
    persistentUserIds.clear();
}

void TradingManager::OnDestroyed() {
    RemoveInstance();
}

bool TradingManager::isMarketEnabled() {
    return ServerSettings().isMarketEnabled;
}

// Stricter than isMarketEnabled, from which its name differs only in case: besides the server's
// switch it needs a local player with a completed stall. The requests below test the server's
// switch alone.
bool TradingManager::IsMarketEnabled() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!isMarketEnabled() || !player) {
        return false;
    }
    for (Item::BaseItem* item : player->GetOwnedItems()) {
        if (const auto* stall = item->FindComponent<Item::TradingStallBuildingComponent>()) {
            // The first stall found decides, even if it is not completed.
            return stall->IsCompleted();
        }
    }
    return false;
}

const MarketSettingsDescription& TradingManager::marketSettingsDescription() const {
    return MarketSettingsDescription::Get();
}

MarketNpcBuyersDescription* TradingManager::marketNpcBuyersDescription() const {
    return MarketNpcBuyersDescription::Get();
}

bool TradingManager::CanCreateSale(const Item::BaseItem& item, int count, int price) const {
    return !WhyNoSale(item, count, price);
}

// The checks go from the item to the slots, the stock, the count and the price. The first to fail
// gives the message key and the numbers for its text; an empty result means that the sale may be
// created.
std::optional<TradingManager::SaleRefusal> TradingManager::WhyNoSale(const Item::BaseItem& item, int count,
                                                                     int price) const {
    const MarketSettingsDescription& settings = marketSettingsDescription();
    const auto* tradable = item.FindComponent<TradableComponent>();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!tradable || !player || !item.description) {
        return SaleRefusal{"MarketSaleNotTradable", {}};
    }
    // A completed sale holds its slot until it leaves the view: 3 active and 2 completed sales
    // fill a market of 5 slots.
    const int usedSlots = static_cast<int>(ownView->activeSales.size() + ownView->completeSales.size());
    if (usedSlots >= ownView->GetTotalSlots()) {
        return SaleRefusal{"MarketSaleNoFreeSlot", {}};
    }
    // A sale of nothing is none, whatever the least amount.
    const int least = std::max(1, settings.createSaleMinItemCount);
    const int owned = player->GetItemCount(item.description->id);
    // Stock is tested before the requested count, so a player who owns too few is told that, and
    // not to raise a count he could not reach.
    if (owned < least) {
        return SaleRefusal{"MarketSaleTooFewOwned", {{"amount", least}}};
    }
    if (count < least) {
        return SaleRefusal{"MarketSaleTooFew", {{"amount", least}}};
    }
    if (count > owned) {
        return SaleRefusal{"MarketSaleMoreThanOwned", {{"amount", owned}}};
    }
    if (count > settings.createSaleMaxItemCount) {
        return SaleRefusal{"MarketSaleTooMany", {{"amount", settings.createSaleMaxItemCount}}};
    }
    // The price is for the whole sale, so both bounds scale with the count; widening first keeps
    // the products from overflowing an int. With a count of 10, a least unit price of 1 and a
    // maxTradingPrice of 36, totals from 10 to 360 pass, both ends included.
    const std::int64_t lowest = static_cast<std::int64_t>(count) * settings.createSaleMinItemPrice;
    const std::int64_t highest = static_cast<std::int64_t>(count) * tradable->tradableDescription->maxTradingPrice;
    if (price < lowest || price > highest) {
        return SaleRefusal{"MarketSalePriceOutOfBounds", {{"lowest", lowest}, {"highest", highest}}};
    }
    return std::nullopt;
}

bool TradingManager::CanPurchaseSale(const SaleNode& sale) const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const ItemDescription* description = ItemDescriptionOf(sale.id);
    // The price is compared as it stands, since it already covers all sale.count items.
    return player && description && player->CanAddItems(description, sale.count) && player->Coins() >= sale.price;
}

// Both the limit and the cost go by the premium slots already held: a player with 2 is offered the
// cost stored under 2.
bool TradingManager::CanAddPremiumSlot() const {
    // A slot whose cost the game data do not list cannot be bought.
    return ownView->premiumSlots < marketSettingsDescription().maxPremiumSlots &&
           marketSettingsDescription().GetPremiumSlotCost(ownView->premiumSlots) != nullptr;
}

CostGroupDescription* TradingManager::GetCurrentPremiumSlotCost() const {
    // Null means that no slot can be bought now, be it for the limit or for want of a listed cost.
    return CanAddPremiumSlot() ? marketSettingsDescription().GetPremiumSlotCost(ownView->premiumSlots) : nullptr;
}

// The friends needed grow with the slots held: 5 for the first slot, and 5 * 2 + 5 = 15 for a
// player who has 2.
bool TradingManager::CanAddFriendSlot(int socialNetworkFriends) const {
    return ownView->friendSlots < marketSettingsDescription().maxFriendSlots &&
           socialNetworkFriends >= kFriendsPerFriendSlot * ownView->friendSlots + kFriendsPerFriendSlot;
}

bool TradingManager::IsTradingDataFresh() const {
    // The skip is tested apart from completion because it is how OnCreated and
    // ForceTradingDataAppointmentSkip end the freshness before its time.
    return !tradingDataExpiredAppointment->IsSkipped() && !tradingDataExpiredAppointment->IsCompleted(NowUtc());
}

void TradingManager::ForceTradingDataAppointmentSkip() {
    tradingDataExpiredAppointment->SetSkipped(true);
}

void TradingManager::InvalidatePlayerCache() {
    tradingService->InvalidatePlayerCache();
    // The new view has no slots and no sales, so WhyNoSale finds no free slot until a refresh
    // fills it. A reference to the old view's content must not be kept across this call.
    ownView = std::make_unique<MarketView>();
}

void TradingManager::RefreshPersistentUserIds(const std::vector<std::string>& friendIds) {
    persistentUserIds.clear();
    const LocalPlayer* local = MainController::GetLocalPlayer();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // Someone whose market is being viewed is listed only if he is neither the local player nor a
    // friend, as friend ids are sent in a list of their own. The result holds one id at most.
    if (viewed && viewed != local && std::ranges::find(friendIds, viewed->userId) == friendIds.end()) {
        persistentUserIds.push_back(viewed->userId);
    }
}

void TradingManager::GetPlayerSales(bool ignoreError) {
    // Shared by the service's answer and the one made up for a disabled market, so that both end
    // in the same event.
    const auto answer = [this, ignoreError](SingleMarketResponseNode& response) {
        if (!response.error && response.market) {
            // The refresh has to come first, because CheckNpcBuyers walks the active sales of
            // ownView.
            ownView->RefreshMarketView(*response.market);
            CheckNpcBuyers();
        } else if (response.error && !ignoreError) {
            // ignoreError suppresses only this dialog; the event below still carries the error.
            ShowMarketDisabledDialog();
        }
        getPlayerSalesEvent.Fire(response.error.Get());
    };
    if (!isMarketEnabled()) {
        SingleMarketResponseNode response;
        response.error = MarketDisabledError();
        return answer(response);
    }
    tradingService->GetOrCreatePlayerMarket(answer);
}

void TradingManager::CheckNpcBuyers() {
    MarketNpcBuyersDescription* buyers = marketNpcBuyersDescription();
    if (!isMarketEnabled() || ownView->activeSales.empty()) {
        return;
    }
    const std::int64_t now = NowUtc().EpochMilliseconds();
    // A copy is walked because RemoveActiveSale erases from the original, which would invalidate
    // the iterators. The copy also still holds its handle to the sale when AddCompleteSale reads
    // it after the removal.
    const std::vector<Ptr<SaleNode>> sales = ownView->activeSales;
    for (auto each = sales.rbegin(); each != sales.rend(); ++each) {
        SaleNode& sale = **each;
        // Only ingredients qualify, and only once npcBuyTime has passed; at exactly that time it
        // is still too early.
        if (!DescriptionDatabase::FindDescription<IngredientItemDescription>(sale.id) || now <= sale.npcBuyTime) {
            continue;
        }
        // With no character to buy it, the sale stays on offer.
        const int buyerId = buyers ? buyers->SelectRandomBuyer() : 0;
        if (buyerId == 0) {
            continue;
        }
        tradingService->NPCPurchaseSale(sale, buyerId, [this](SingleMarketResponseNode& response) {
            npcPurchaseSaleEvent.Fire(response.error.Get());
        });
        // The sale moves to the completed list at once and not in the answer, which only fires the
        // event. A later check thus no longer finds it among the active sales and does not sell it
        // again.
        ownView->RemoveActiveSale(sale.slotId);
        const Ptr<BuyerNode> buyer = Make<BuyerNode>();
        buyer->npcId = buyerId;
        ownView->AddCompleteSale(sale, buyer);
    }
}

void TradingManager::GetPlayerFriendsMarket() {
    // Data still fresh is reported with a null error and no request;
    // ForceTradingDataAppointmentSkip makes the next call ask again.
    if (IsTradingDataFresh()) {
        return getPlayerFriendsMarketEvent.Fire(nullptr);
    }
    if (!isMarketEnabled()) {
        return getPlayerFriendsMarketEvent.Fire(MarketDisabledError());
    }
    const std::vector<std::string> friendIds = GetFriendIds();
    RefreshPersistentUserIds(friendIds);
    tradingService->GetPlayerFriendsMarket(friendIds, [this](MultipleMarketsResponseNode& response) {
        if (!response.error) {
            // The timer starts only on an answer without error, so a failed fetch does not count
            // as fresh data.
            tradingDataExpiredAppointment->Reset();
            tradingDataExpiredAppointment->Start(
                NowUtc(), static_cast<float>(marketSettingsDescription().tradingDataExpirationTime));
            const LocalPlayer* player = MainController::GetLocalPlayer();
            for (const Ptr<MarketFriendNode>& entry : response.markets) {
                // The player's own market may be among the entries, in which case it refreshes
                // ownView as GetPlayerSales would, but without the check for character buyers.
                if (player && *entry->friendNode->userId == player->userId) {
                    ownView->RefreshMarketView(*entry->marketNode);
                    break;
                }
            }
        }
        getPlayerFriendsMarketEvent.Fire(response.error.Get());
    });
}

void TradingManager::GetFriendSales() {
    if (!isMarketEnabled()) {
        return getFriendSalesEvent.Fire(MarketDisabledError());
    }
    // Unlike GetPlayerFriendsMarket, this asks the service whenever the market is enabled, and
    // neither tests nor starts the freshness timer.
    tradingService->GetFriendMarkets(GetFriendIds(),
                                     [this](ServerErrorNode* error) { getFriendSalesEvent.Fire(error); });
}

void TradingManager::GetStrangerSales(const std::string& userId) {
    // The event gets the whole response and not just the error, since the stranger's market is not
    // stored here and listeners must read it from there.
    const auto answer = [this](SingleMarketResponseNode& response) { getStrangerSalesEvent.Fire(response); };
    if (!isMarketEnabled()) {
        SingleMarketResponseNode response;
        response.error = MarketDisabledError();
        return answer(response);
    }
    tradingService->GetStrangerMarket(userId, answer);
}

void TradingManager::GetCurrentWorldSales() {
    const auto answer = [this](MultipleMarketsResponseNode& response) {
        isGettingWorldMarket = false;
        // Set after an error too: it tells that an answer came, not that it brought any markets.
        hasGotWorldMarket = true;
        getWorldSalesEvent.Fire(response.error.Get());
    };
    // Must be set before the market check: a disabled market runs the answer at once, and setting
    // the flag after that would leave it true with no request under way.
    isGettingWorldMarket = true;
    if (!isMarketEnabled()) {
        MultipleMarketsResponseNode response;
        response.error = MarketDisabledError();
        return answer(response);
    }
    tradingService->GetCurrentWorldMarkets(answer);
}

void TradingManager::RefreshWorldSales(MarketWorldRefreshType refreshType) {
    if (!isMarketEnabled()) {
        // A disabled market still goes on to GetCurrentWorldSales, whose own check fires
        // getWorldSalesEvent with the error, so listeners are not left waiting.
        isRefreshingWorldMarket = false;
        return GetCurrentWorldSales();
    }
    MarketWorldItem* world = marketWorldItem();
    // Read before the restart below, after which the timer would show the new wait and not the one
    // that the player skipped.
    const float secondsLeft = world ? world->refreshAppointment->GetTimeLeft(NowUtc()) : 0.0F;
    if (world) {
        const MarketWorldDescription* description = world->marketWorldDescription();
        // The new wait runs from the request and not from its answer, for free and paid refreshes
        // alike.
        world->refreshAppointment->Reset();
        world->refreshAppointment->Start(NowUtc(), description ? static_cast<float>(description->refreshTime) : 0.0F);
    }
    const std::vector<std::string> friendIds = GetFriendIds();
    // Has to precede the request, which sends persistentUserIds along with the friends.
    RefreshPersistentUserIds(friendIds);
    isRefreshingWorldMarket = true;
    tradingService->RefreshWorldMarkets(
        friendIds, persistentUserIds, refreshType,
        [this, secondsLeft](ServerErrorNode* /*error*/, MarketWorldRefreshType type) {
            LocalPlayer* player = MainController::GetLocalPlayer();
            if (type == MarketWorldRefreshType::PREMIUM && player) {
                const auto event = Make<GemSpendAnalyticsEvent>(player, GemSpendGameAction::MarketOrderCooldownSkip,
                                                                GemSpendType::Refresh, GemSpendGameFeature::Market,
                                                                GuildEventManager::GetActiveGuildEventLevel());
                // Seconds become minutes: 90 seconds left are sent as 1.5.
                event->AddParam(AnalyticsEventParameter::minsRemaining, static_cast<double>(secondsLeft) / 60.0);
                // Paid as a cost, so that the event counts the gems and the game hears of the spend.
                const auto price = Make<CashCostDescription>(marketSettingsDescription().refreshWorldSalesCashPrice);
                price->TryDeductFromPlayer(*player, event);
                event->Send();
            }
            // Cleared before the fetch starts, so this flag covers the refresh alone and
            // isGettingWorldMarket the fetch of the new list.
            isRefreshingWorldMarket = false;
            GetCurrentWorldSales();
        });
}

// Creates the item on first use, so even a const query such as GetWorldMarketRefreshTimeLeft can
// add it to the player and journal it. The result can still be null, for instance without a local
// player, and callers must check it.
MarketWorldItem* TradingManager::marketWorldItem() const {
    MarketWorldItem* world = MarketWorldItem::GetMarketWorldItem();
    return world ? world : MarketWorldItem::CreateMarketWorld();
}

float TradingManager::GetWorldMarketRefreshTimeLeft() const {
    const MarketWorldItem* world = marketWorldItem();
    // The floor of 0 keeps an overdue timer from showing a negative wait.
    return world ? std::max(0.0F, world->refreshAppointment->GetTimeLeft(NowUtc())) : 0.0F;
}

// A missing item counts as due. So does one just made by CreateMarketWorld, whose timer is
// skipped.
bool TradingManager::IsWorldMarketRefreshDue() const {
    const MarketWorldItem* world = marketWorldItem();
    return !world || world->refreshAppointment->IsSkipped() || world->refreshAppointment->IsCompleted(NowUtc());
}

// Being due is not enough: the user's setting must allow it, and the player must be viewing his
// own place and not someone else's.
bool TradingManager::ShouldRefreshAutomaticallyWorldSales() const {
    const UserManager* users = UserManager::Instance();
    return IsWorldMarketRefreshDue() && users && users->autoRefreshWorldMarketIfExpired &&
           MainController::GetCurrentlyViewedPlayer() == MainController::GetLocalPlayer();
}

void TradingManager::AppointmentRefreshWorldSales() {
    if (IsWorldMarketRefreshDue()) {
        RefreshWorldSales(MarketWorldRefreshType::APPOINTMENT);
    }
}

void TradingManager::CreateSale(const SaleNode& sale) {
    if (!isMarketEnabled()) {
        return createSaleEvent.Fire(MarketDisabledError());
    }
    tradingService->CreateSale(sale, [this](ServerErrorNode* error, SaleNode* created) {
        // Analytics are sent only for a sale that the service reports as created, while the event
        // below fires for failures as well.
        if (!error && created) {
            ZarvoAnalyticsEvent event(AnalyticsEventName::marketListItem, MainController::GetLocalPlayer());
            AddItemParameters(event, *created);
            event.Send();
        }
        createSaleEvent.Fire(error);
    });
}

// Rewards are matched to answers by order alone: each request adds one entry at the back and its
// answer takes the oldest from the front. If purchases A and B are sent, the first answer gets A's
// rewards. This relies on answers coming in the order of the requests, one for each. An empty
// queue gives no rewards.
LootRewards TradingManager::TakeQuestRewards(std::deque<LootRewards>& waiting) {
    if (waiting.empty()) {
        return {};
    }
    LootRewards rewards = std::move(waiting.front());
    waiting.pop_front();
    return rewards;
}

void TradingManager::GrantQuestRewards(LocalPlayer& player, const LootRewards& rewards) {
    player.AddPendingLootRewards(rewards);
    for (const Ptr<LootReward>& reward : rewards) {
        player.ApplyLootReward(reward);
    }
}

void TradingManager::PurchaseSale(const std::string& sellerId, SaleNode& sale) {
    if (!isMarketEnabled()) {
        return purchaseSaleEvent.Fire(MarketDisabledError(), nullptr, &sale);
    }
    // The quests are told before the request because their rewards are sent along with it; the
    // player receives them only when OnPurchaseSale sees no error.
    LootRewards rewards = QuestRewardsOf(MainController::GetLocalPlayer(), QuestTaskAction::PurchaseSale, sale.price);
    // Must be written before the std::move below, after which the content of rewards can no longer
    // be relied on.
    const Ptr<LootsNode> loots = Loots::WriteLootsNode(rewards);
    // Queued before the service is called, so that an answer arriving within the call already
    // finds its entry.
    purchaseQuestRewards.push_back(std::move(rewards));
    tradingService->PurchaseSale(
        sellerId, sale, [this](SingleMarketResponseNode& answer, SaleNode* bought) { OnPurchaseSale(answer, bought); },
        *loots);
}

void TradingManager::OnPurchaseSale(SingleMarketResponseNode& answer, SaleNode* sale) {
    // Taken before the error is looked at: a failed purchase has to drop its own rewards, or the
    // next answer would receive them.
    const LootRewards rewards = TakeQuestRewards(purchaseQuestRewards);
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!answer.error && sale && player) {
        GrantQuestRewards(*player, rewards);
        ZarvoAnalyticsEvent event(AnalyticsEventName::marketBuyItem, player);
        AddItemParameters(event, *sale);
        event.AddParam(AnalyticsEventParameter::spentCoins, sale->price);
        event.AddParam(AnalyticsEventParameter::timeSinceStart,
                       HoursBetween(sale->startTime, answer.serverResponseTime));
        event.Send();
        // The price pays for the whole lot: 5 items priced at 40 take 40 coins, not 200.
        player->AddCoins(-sale->price);
        if (ItemDescription* description = ItemDescriptionOf(sale->id)) {
            player->AddItems(description, sale->count);
        }
        if (GameEventManager* events = GameEventManager::Instance()) {
            events->NotifyMarketSaleBuyEvent(sale);
        }
    }
    // Fired last, so that after a success listeners find the coins and goods already booked.
    purchaseSaleEvent.Fire(answer.error.Get(), answer.market.Get(), sale);
}

void TradingManager::CollectSale(SaleNode& sale) {
    if (!isMarketEnabled()) {
        return collectSaleEvent.Fire(MarketDisabledError());
    }
    LootRewards rewards = QuestRewardsOf(MainController::GetLocalPlayer(), QuestTaskAction::CollectSale, sale.price);
    const Ptr<LootsNode> loots = Loots::WriteLootsNode(rewards);
    // A queue apart from that of the purchases, so answers of the two kinds may interleave without
    // swapping rewards. The order of steps matters here as it does in PurchaseSale.
    collectQuestRewards.push_back(std::move(rewards));
    tradingService->CollectSale(
        sale, [this](ServerErrorNode* error, SaleNode* collected) { OnCollectSale(error, collected); }, *loots);
}

void TradingManager::OnCollectSale(ServerErrorNode* error, SaleNode* sale) {
    // Taken on failure as well, to keep the queue in step with the answers.
    const LootRewards rewards = TakeQuestRewards(collectQuestRewards);
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!error && sale && player) {
        GrantQuestRewards(*player, rewards);
        ZarvoAnalyticsEvent event(AnalyticsEventName::marketCollectItem, player);
        AddItemParameters(event, *sale);
        // Measured to the local clock, because this callback is not handed a response with a
        // serverResponseTime as the purchase is.
        event.AddParam(AnalyticsEventParameter::timeSinceStart,
                       HoursBetween(sale->startTime, NowUtc().EpochMilliseconds()));
        // The coins were credited by the menu: this only tells whoever counts what the player earns.
        LootCoinReward(sale->price).NotifyEarnEvent(*player, &event);
        event.Send();
    }
    collectSaleEvent.Fire(error);
}

void TradingManager::CancelSale(SaleNode& sale) {
    if (!isMarketEnabled()) {
        return cancelSaleEvent.Fire(MarketDisabledError());
    }
    // Copied now, since the callback receives only an error and the caller's sale may be gone by
    // the time it runs.
    const int itemId = sale.id;
    tradingService->CancelSale(sale, [this, itemId](ServerErrorNode* error) {
        LocalPlayer* player = MainController::GetLocalPlayer();
        if (!error && player) {
            GemSpendAnalyticsEvent event(player, GemSpendGameAction::MarketCancelSale, GemSpendType::Cancel,
                                         GemSpendGameFeature::Market, GuildEventManager::GetActiveGuildEventLevel());
            const std::string name = ItemName(itemId);
            if (!name.empty()) {
                event.AddParam(AnalyticsEventParameter::collectibleName, name);
            }
            // Cash is taken only after the service has answered without an error, so a failed
            // cancellation costs nothing here.
            player->TryDeductCash(marketSettingsDescription().cancelSaleCashPrice);
            event.Send();
        }
        cancelSaleEvent.Fire(error);
    });
}

void TradingManager::AddPremiumSlot() {
    if (!isMarketEnabled()) {
        return addPremiumSlotEvent.Fire(MarketDisabledError());
    }
    // The answer is only passed on: neither the slot count in ownView nor the cost is handled
    // here, so that is left to whoever listens or calls.
    tradingService->AddPremiumSlot([this](ServerErrorNode* error) { addPremiumSlotEvent.Fire(error); });
}

void TradingManager::AddFriendSlot() {
    if (!isMarketEnabled()) {
        return addFriendSlotEvent.Fire(MarketDisabledError());
    }
    // The number of friends is not tested here; a caller has CanAddFriendSlot to ask beforehand.
    tradingService->AddFriendSlot([this](ServerErrorNode* error) { addFriendSlotEvent.Fire(error); });
}

// Without a ServerManager no dialog opens and onConfirm is not run, so nothing essential should
// depend on it.
void TradingManager::ShowActionFailedDialog(const std::string& messageKey, std::function<void()> onConfirm) {
    if (ServerManager* server = ServerManager::Instance()) {
        const Ptr<ServerErrorNode> error = ServerManager::GetServerErrorNode(messageKey, nullptr);
        server->ShowActionFailedDialog(error, ServerErrorDialogMenu::ERROR_UPDATE, std::move(onConfirm),
                                       /*shouldCloseOnExit=*/true,
                                       /*disabledDuration=*/0);
    }
}

void TradingManager::ShowMarketDisabledDialog(std::function<void()> onConfirm) {
    ShowActionFailedDialog(kMarketDisabledMessage, std::move(onConfirm));
}

void TradingManager::ShowMarketPurchaseActiveSaleNotFoundDialog(std::function<void()> onConfirm) {
    ShowActionFailedDialog("MarketPurchaseActiveSaleNotFound", std::move(onConfirm));
}

void TradingManager::ShowMarketCancelActiveSaleNotFoundDialog(std::function<void()> onConfirm) {
    ShowActionFailedDialog("MarketCancelActiveSaleNotFound", std::move(onConfirm));
}

// Only the disabled market has a dialog of its own; every other error, and a null one too, ends in
// the offer to retry later.
void TradingManager::ShowMarketError(ServerErrorNode* error) {
    if (error && error->errorCode == ServerErrorCodes::MARKET_DISABLED) {
        return ShowMarketDisabledDialog();
    }
    if (ServerManager* server = ServerManager::Instance()) {
        server->ShowRetryLaterErrorDialog(error, "", nullptr, 0, 0);
    }
}
