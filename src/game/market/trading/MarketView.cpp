/*
 * Keeps a local picture of one market: its slot counts, a list of open sales and a list of
 * completed ones. RefreshMarketView replaces everything with the content of a record, while the
 * add and remove methods change single entries between refreshes. The slot id is the key within
 * each list, so adding to an occupied slot or removing an absent one changes nothing.
 */
#include "game/market/trading/MarketView.h"

#include <algorithm>
#include <limits>

#include "game/server/records/MarketNodes.h"

namespace {

bool HoldsSlot(const std::vector<Ptr<SaleNode>>& sales, int slotId) {
    return std::ranges::any_of(sales, [slotId](const Ptr<SaleNode>& sale) { return sale->slotId == slotId; });
}

Ptr<SaleNode> CopyOf(const SaleNode& sale) {
    const Ptr<SaleNode> copy = Make<SaleNode>();
    copy->slotId = sale.slotId;
    copy->id = sale.id;
    copy->count = sale.count;
    copy->price = sale.price;
    return copy;
}

}  // namespace

void MarketView::RefreshMarketView(const MarketNode& market) {
    activeSales.assign(market.active.begin(), market.active.end());
    completeSales.assign(market.complete.begin(), market.complete.end());
    // Null entries must go, since the slot lookup and both removals dereference every element
    // unchecked.
    std::erase(activeSales, nullptr);
    std::erase(completeSales, nullptr);
    freeSlots = market.freeSlots;
    friendSlots = market.friendSlots;
    premiumSlots = market.premiumSlots;
}

void MarketView::AddActiveSale(const SaleNode& sale) {
    if (!HoldsSlot(activeSales, sale.slotId)) {
        activeSales.push_back(CopyOf(sale));
    }
}

void MarketView::AddCompleteSale(const SaleNode& sale, BuyerNode* buyer) {
    if (!HoldsSlot(completeSales, sale.slotId)) {
        const Ptr<SaleNode> copy = CopyOf(sale);
        copy->buyer = buyer;
        completeSales.push_back(copy);
    }
}

void MarketView::RemoveActiveSale(int slotId) {
    std::erase_if(activeSales, [slotId](const Ptr<SaleNode>& sale) { return sale->slotId == slotId; });
}

void MarketView::RemoveCompleteSale(int slotId) {
    std::erase_if(completeSales, [slotId](const Ptr<SaleNode>& sale) { return sale->slotId == slotId; });
}

int MarketView::GetTotalSlots() const {
    // Summed as long long: a freeSlots of 2147483647 and one premium slot give 2147483648, which
    // would overflow an int and is clamped to 2147483647 here.
    const long long total = static_cast<long long>(freeSlots) + premiumSlots + friendSlots;
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
