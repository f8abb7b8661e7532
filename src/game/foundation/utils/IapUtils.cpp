/*
 * Derives purchase statistics from the player's items. BoughtProducts reduces the IapItem entries
 * to pairs of price and count, from which the lifetime value and the highest and most frequent
 * prices are worked out. The transaction count comes from a separate item, and IsSpender rests on
 * that alone. The last functions work on price lists that the caller supplies.
 */
#include "game/foundation/utils/IapUtils.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "game/foundation/utils/CollectionUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"

namespace IapUtils {
namespace {

constexpr float kCentsInDollar = 100;

struct BoughtProduct {
    int pricePoint = 0;
    int count = 0;
};

// A null player gives an empty list, which the statistics below turn into 0.
std::vector<BoughtProduct> BoughtProducts(const LocalPlayer* player) {
    std::vector<BoughtProduct> products;
    for (const IapItem* item : player ? player->FindAllItemsWithType<IapItem>() : std::vector<IapItem*>()) {
        products.push_back({item->GetIapDescription()->defaultUSD, item->GetItemCount()});
    }
    return products;
}

}  // namespace

int GetTransactionCount(const LocalPlayer* player) {
    const IapTransactionItem* transactions = IapTransactionItem::Of(player);
    return transactions ? transactions->GetFulfilledCount() : 0;
}

bool IsSpender(const LocalPlayer* player) {
    return GetTransactionCount(player) > 0;
}

float GetLifeTimeValue(const LocalPlayer* player) {
    // Summed in whole cents and divided once at the end, so no rounding builds up: 2 at 499 and 1
    // at 999 make 1997, or 19.97 dollars.
    std::int64_t cents = 0;
    for (const BoughtProduct& product : BoughtProducts(player)) {
        cents += std::int64_t{product.pricePoint} * product.count;
    }
    return static_cast<float>(cents) / kCentsInDollar;
}

int GetMaxPricePoint(const LocalPlayer* player) {
    // For an empty list FindMax gives a default BoughtProduct, whose price is 0.
    return IListExtension::FindMax(BoughtProducts(player), &BoughtProduct::pricePoint).pricePoint;
}

int GetFrequentPricePoint(const LocalPlayer* player) {
    // Pairs compare by count first and by price on a tie: (3, 499) beats (2, 999), but loses to
    // (3, 999).
    const auto rank = [](const BoughtProduct& product) { return std::pair(product.count, product.pricePoint); };
    return IListExtension::FindMax(BoughtProducts(player), rank).pricePoint;
}

int GetMaxIapPricePoint(const std::vector<int>& pricePoints) {
    return pricePoints.empty() ? 0 : std::ranges::max(pricePoints);
}

int GetAverageIapPricePoint(const std::vector<int>& pricePoints) {
    // The start value sets the type of the sum; a plain 0 would add in int and could overflow.
    const std::int64_t sum = std::accumulate(pricePoints.begin(), pricePoints.end(), std::int64_t{0});
    return pricePoints.empty() ? 0 : static_cast<int>(sum / std::ssize(pricePoints));
}

// Taken by value, so sorting leaves the caller's list in its order.
int GetMedianIapPricePoint(std::vector<int> pricePoints) {
    if (pricePoints.empty()) {
        return 0;
    }
    std::ranges::sort(pricePoints);
    // The two middle indices coincide for an odd size (2 and 2 of 5) and are neighbours for an
    // even one (1 and 2 of 4), so one average serves both.
    return GetAverageIapPricePoint({pricePoints[(pricePoints.size() - 1) / 2], pricePoints[pricePoints.size() / 2]});
}

// Both limits are inclusive, and an empty maximum means no upper limit.
bool IsPricePointValid(int pricePoint, int minAmount, std::optional<int> maxAmount) {
    return pricePoint >= minAmount && (!maxAmount || pricePoint <= *maxAmount);
}

}  // namespace IapUtils
