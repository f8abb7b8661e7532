#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "game/server/requests/RequestKinds.h"

class LootsNode;
class MarketFriendNode;
class MultipleMarketsResponseNode;
class SaleNode;
class ServerErrorNode;
class SingleMarketResponseNode;

/// The market operations of the server, each a request of "ProcessMarketRequest" whose "method" names it, and the
/// markets that their answers carried.
///  - Each kind of operation has one pending handler: a second call before the first answer replaces it.
///  - A handler never gets a null record; an answer that cannot be read, or lacks its arrays, reads as empty ones.
///  - An answer record carries the queue's error when its own text names none.
///  - The changing operations reload the game on any error but 303 of a purchase or a cancel.
///  - An answer that arrives once the service is gone, after a reload, is dropped unheard.
class ITradingService : public Managed {
public:
    using MarketMap = std::map<std::string, Ptr<MarketFriendNode>>;
    using ErrorHandler = std::function<void(ServerErrorNode*)>;
    using SaleHandler = std::function<void(ServerErrorNode*, SaleNode*)>;
    using SingleHandler = std::function<void(SingleMarketResponseNode&)>;
    using SingleSaleHandler = std::function<void(SingleMarketResponseNode&, SaleNode*)>;
    using MultipleHandler = std::function<void(MultipleMarketsResponseNode&)>;
    using RefreshHandler = std::function<void(ServerErrorNode*, MarketWorldRefreshType)>;

    virtual ~ITradingService() = default;

    virtual SingleMarketResponseNode* playerMarketCache() const = 0;
    virtual const MarketMap& friendMarketCache() const = 0;
    virtual const MarketMap& worldMarketCache() const = 0;
    virtual void AddFriendSlot(ErrorHandler handler) = 0;
    virtual void AddPremiumSlot(ErrorHandler handler) = 0;
    virtual void CancelSale(SaleNode& sale, ErrorHandler handler) = 0;
    virtual void CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& questRewards) = 0;
    virtual void CreateSale(const SaleNode& sale, SaleHandler handler) = 0;
    virtual void GetCurrentWorldMarkets(MultipleHandler handler) = 0;
    virtual void GetFriendMarkets(const std::vector<std::string>& friendIds, ErrorHandler handler) = 0;
    virtual std::vector<std::string> GetMarketFriendIds() const = 0;
    virtual void GetOrCreatePlayerMarket(SingleHandler handler) = 0;
    virtual void GetPlayerFriendsMarket(const std::vector<std::string>& friendIds, MultipleHandler handler) = 0;
    virtual void GetStrangerMarket(const std::string& strangerId, SingleHandler handler) = 0;
    virtual void InvalidatePlayerCache() = 0;
    virtual void NPCPurchaseSale(SaleNode& sale, int buyerId, SingleHandler handler) = 0;
    virtual void PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                              const LootsNode& questRewards) = 0;
    virtual void RefreshWorldMarkets(const std::vector<std::string>& friendIds,
                                     const std::vector<std::string>& persistentUserIds,
                                     MarketWorldRefreshType refreshType, RefreshHandler handler) = 0;
};

class TradingService : public ITradingService {
public:
    static constexpr const char* FUNCTION = "ProcessMarketRequest";

    SingleMarketResponseNode* playerMarketCache() const override { return playerMarket.Get(); }
    const MarketMap& friendMarketCache() const override { return friendMarkets; }
    const MarketMap& worldMarketCache() const override { return worldMarkets; }
    bool isPlayerSalesQueryComplete() const { return playerMarket != nullptr; }

    void AddFriendSlot(ErrorHandler handler) override;
    void AddPremiumSlot(ErrorHandler handler) override;
    void CancelSale(SaleNode& sale, ErrorHandler handler) override;
    void CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& questRewards) override;
    void CreateSale(const SaleNode& sale, SaleHandler handler) override;
    void GetCurrentWorldMarkets(MultipleHandler handler) override;
    void GetFriendMarkets(const std::vector<std::string>& friendIds, ErrorHandler handler) override;
    std::vector<std::string> GetMarketFriendIds() const override;
    void GetOrCreatePlayerMarket(SingleHandler handler) override;
    void GetPlayerFriendsMarket(const std::vector<std::string>& friendIds, MultipleHandler handler) override;
    void GetStrangerMarket(const std::string& strangerId, SingleHandler handler) override;
    void InvalidatePlayerCache() override { playerMarket = nullptr; }
    void NPCPurchaseSale(SaleNode& sale, int buyerId, SingleHandler handler) override;
    void PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                      const LootsNode& questRewards) override;
    void RefreshWorldMarkets(const std::vector<std::string>& friendIds,
                             const std::vector<std::string>& persistentUserIds, MarketWorldRefreshType refreshType,
                             RefreshHandler handler) override;

    /// Sorts a world-market answer into the caches: friends' stalls to the friends' cache, the others to the world's.
    void SortWorldMarkets(const MultipleMarketsResponseNode& answer);
    /// Marks the sale sold in the cached stall of its seller, before the purchase is sent.
    void MoveSaleLocally(const std::string& sellerId, SaleNode& sale);

private:
    ErrorHandler onAddFriendSlot;
    ErrorHandler onAddPremiumSlot;
    ErrorHandler onCancelSale;
    SaleHandler onCollectSale;
    SaleHandler onCreateSale;
    SingleHandler onNpcPurchaseSale;
    SingleSaleHandler onPurchaseSale;
    RefreshHandler onRefreshWorldSales;
    MultipleHandler onGetCurrentWorldSales;
    MultipleHandler onGetPlayerFriendsSales;
    SingleHandler onGetPlayerSales;
    SingleHandler onGetStrangerSales;
    ErrorHandler onGetFriendSales;

    Ptr<SingleMarketResponseNode> playerMarket;
    MarketMap friendMarkets;
    MarketMap worldMarkets;
};
