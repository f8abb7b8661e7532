#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootReward.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingService.h"

class CostGroupDescription;
class IngredientItemDescription;
class LocalPlayer;
class MarketNpcBuyersDescription;
class MarketSettingsDescription;
class MarketWorldItem;
class SingleMarketResponseNode;

namespace Item {
class Appointment;
class BaseItem;
}  // namespace Item

/// The market's one way in: it keeps the player's own market, answers the market's rule questions, sends every market
/// operation to the server and applies what its answer brings, then tells the menus through its events.
///  - With the server's market setting off nothing is sent: each operation answers at once with error 228.
///  - The quest rewards of a purchase or a collection are settled once, with the answer of their own call.
class TradingManager : public Utils::SingletonBehaviour<TradingManager> {
public:
    using ErrorEvent = Event<ServerErrorNode*>;

    static TradingManager* instance() { return Instance(); }

    TradingManager();
    ~TradingManager() override;

    void OnCreated() override;
    void OnDestroyed() override;

    /// The server's market setting alone.
    static bool isMarketEnabled();
    /// Also that the player's trading stall has been built and unpacked.
    bool IsMarketEnabled() const;

    const MarketSettingsDescription& marketSettingsDescription() const;
    MarketNpcBuyersDescription* marketNpcBuyersDescription() const;
    const ITradingService::MarketMap& friendMarketView() const { return tradingService->friendMarketCache(); }
    const ITradingService::MarketMap& worldMarketView() const { return tradingService->worldMarketCache(); }
    MarketView& playerMarketView() { return *ownView; }
    ITradingService& service() { return *tradingService; }
    /// For tests: the service that the manager talks to.
    void SetService(std::unique_ptr<ITradingService> service) { tradingService = std::move(service); }

    // Rule questions.

    bool CanCreateSale(const Item::BaseItem& item, int count, int price) const;
    /// Why that sale cannot be made, none when it can: the text that tells the player, and what fills its
    /// placeholders.
    struct SaleRefusal {
        std::string textId;
        std::vector<std::pair<std::string, std::int64_t>> values;
    };
    std::optional<SaleRefusal> WhyNoSale(const Item::BaseItem& item, int count, int price) const;
    bool CanPurchaseSale(const SaleNode& sale) const;
    bool CanAddPremiumSlot() const;
    /// Null when no further premium slot can be had.
    CostGroupDescription* GetCurrentPremiumSlotCost() const;
    bool CanAddFriendSlot(int socialNetworkFriends) const;
    bool HasPlayerSales() const { return !ownView->activeSales.empty(); }
    int GetPlayerCompleteSalesCount() const { return static_cast<int>(ownView->completeSales.size()); }
    std::vector<std::string> GetFriendIds() const { return tradingService->GetMarketFriendIds(); }
    bool IsTradingDataFresh() const;
    /// The player's world-market item, created when he has none.
    MarketWorldItem* marketWorldItem() const;
    /// In seconds; 0 once the free refresh is due.
    float GetWorldMarketRefreshTimeLeft() const;
    bool IsWorldMarketRefreshDue() const;
    bool ShouldRefreshAutomaticallyWorldSales() const;

    // Server operations.

    void GetPlayerSales(bool ignoreError);
    void GetPlayerFriendsMarket();
    void GetFriendSales();
    void GetStrangerSales(const std::string& userId);
    void GetCurrentWorldSales();
    void RefreshWorldSales(MarketWorldRefreshType refreshType);
    void PremiumRefreshWorldSales() { RefreshWorldSales(MarketWorldRefreshType::PREMIUM); }
    /// Only once the free refresh is due.
    void AppointmentRefreshWorldSales();
    void CreateSale(const SaleNode& sale);
    void PurchaseSale(const std::string& sellerId, SaleNode& sale);
    void CollectSale(SaleNode& sale);
    void CancelSale(SaleNode& sale);
    void AddPremiumSlot();
    void AddFriendSlot();

    void AddActiveSale(const SaleNode& sale) { ownView->AddActiveSale(sale); }
    void RemoveActiveSale(int slotId) { ownView->RemoveActiveSale(slotId); }
    void ForceTradingDataAppointmentSkip();
    /// Leaves an empty own market until the next load.
    void InvalidatePlayerCache();
    /// The characters buy the own ingredient sales whose wait is over.
    void CheckNpcBuyers();

    // Dialogs.

    static void ShowMarketDisabledDialog(std::function<void()> onConfirm = {});
    static void ShowMarketPurchaseActiveSaleNotFoundDialog(std::function<void()> onConfirm = {});
    static void ShowMarketCancelActiveSaleNotFoundDialog(std::function<void()> onConfirm = {});
    static void ShowMarketError(ServerErrorNode* error);
    static void ShowActionFailedDialog(const std::string& messageKey, std::function<void()> onConfirm);

    bool isRefreshingWorldMarket = false;
    bool isGettingWorldMarket = false;
    bool hasGotWorldMarket = false;
    std::vector<std::string> persistentUserIds;

    ErrorEvent getPlayerFriendsMarketEvent;
    ErrorEvent getPlayerSalesEvent;
    ErrorEvent getFriendSalesEvent;
    ErrorEvent getWorldSalesEvent;
    ErrorEvent createSaleEvent;
    Event<ServerErrorNode*, MarketNode*, SaleNode*> purchaseSaleEvent;
    ErrorEvent npcPurchaseSaleEvent;
    ErrorEvent collectSaleEvent;
    ErrorEvent cancelSaleEvent;
    ErrorEvent addPremiumSlotEvent;
    ErrorEvent addFriendSlotEvent;
    Event<SingleMarketResponseNode&> getStrangerSalesEvent;

private:
    void RefreshPersistentUserIds(const std::vector<std::string>& friendIds);
    void OnPurchaseSale(SingleMarketResponseNode& answer, SaleNode* sale);
    void OnCollectSale(ServerErrorNode* error, SaleNode* sale);
    /// The oldest waiting rewards, which belong to the answer now arriving.
    LootRewards TakeQuestRewards(std::deque<LootRewards>& waiting);
    static void GrantQuestRewards(LocalPlayer& player, const LootRewards& rewards);

    std::unique_ptr<ITradingService> tradingService;
    std::unique_ptr<MarketView> ownView;
    Ptr<Item::Appointment> tradingDataExpiredAppointment;
    std::deque<LootRewards> purchaseQuestRewards;
    std::deque<LootRewards> collectQuestRewards;
};
