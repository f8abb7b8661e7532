/*
 * Reads the tuning of the restaurant's board and looks up values in its lists. The order counts
 * and customer counts are step tables: a look-up finds the last step whose threshold the value has
 * reached, then reads that entry. The index and the entry are found separately, so that the next
 * step is simply the index plus one. Storage limits are matched by id instead.
 */
#include "game/orders/restaurant/OrderSettingDescription.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace {

/// The last entry whose threshold has been reached, or else the first.
template <class Entry>
int IndexOfReached(const std::vector<Ptr<Entry>>& entries, int Entry::*threshold, int value) {
    // Walks down from the end, so the list must be in rising order of threshold. With thresholds
    // 0, 3 and 6, a value of 4 passes over 6 and stops at 3, index 1. The loop ends at index 0
    // even if that threshold is not reached, and an empty list, which starts at -1, also gives 0.
    int index = static_cast<int>(entries.size()) - 1;
    while (index > 0 && entries[index].Get()->*threshold > value) {
        --index;
    }
    return std::max(index, 0);
}

// Turns an index at or past the end into null, which covers both an empty list and the step after
// the last. The index must not be negative.
template <class Entry>
Entry* EntryAt(const std::vector<Ptr<Entry>>& entries, int index) {
    return index < std::ssize(entries) ? entries[index].Get() : nullptr;
}

}  // namespace

void OrderSettingOrderCountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("workbenchCount", workbenchCount);
    fields.Attribute("count", count);
}

void OrderSettingCustomerCountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("servingOrderCount", servingOrderCount);
    fields.Attribute("seatMultiplyer", seatMultiplyer);
}

void OrderSettingStorageLimitDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("storageId", storageId);
    fields.Attribute("percentage", percentage);
    fields.Attribute("maxCount", maxCount);
}

// Rounds the share down before capping it. At 25 percent, a capacity of 50 gives 12.5 and so 12,
// which a maxCount of 10 lowers to 10. A maxCount left at 0 allows nothing.
int OrderSettingStorageLimitDescription::GetLimitCount(int capacity) const {
    return static_cast<int>(std::min<double>(maxCount, std::floor(static_cast<double>(percentage) * capacity / 100)));
}

Ptr<OrderSettingDescription> OrderSettingDescription::Instance() {
    const Ptr<OrderSettingDescription> settings =
        DescriptionDatabase::FindDescription<OrderSettingDescription>(ZarvoConstants::ORDER_SETTINGS_ID);
    return settings ? settings : Make<OrderSettingDescription>();
}

void OrderSettingDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Seconds("bonusOrderCooldown", bonusOrderCooldown);
    fields.Seconds("discardTime", discardTime);
    fields.Attribute("servingRewardMultiplyerMin", servingRewardMultiplyerMin);
    fields.Attribute("servingRewardMultiplyerMax", servingRewardMultiplyerMax);
    fields.Attribute("orderDifficultyRatio", orderDifficultyRatio);
    fields.Children("orderCounts", "orderCount", orderCounts);
    fields.Children("customerCounts", "customerCount", customerCounts);
    fields.Children("storageLimits", "storageLimit", storageLimits);
}

int OrderSettingDescription::GetOrderCountDescriptionIndex(int workbenchCount) const {
    return IndexOfReached(orderCounts, &OrderSettingOrderCountDescription::workbenchCount, workbenchCount);
}

OrderSettingOrderCountDescription* OrderSettingDescription::GetOrderCountDescription(int workbenchCount) const {
    return EntryAt(orderCounts, GetOrderCountDescriptionIndex(workbenchCount));
}

int OrderSettingDescription::GetOrderCount(int workbenchCount) const {
    const auto* entry = GetOrderCountDescription(workbenchCount);
    return entry ? entry->count : 0;
}

OrderSettingOrderCountDescription* OrderSettingDescription::GetNextLevelOrderCountDescription(
    int workbenchCount) const {
    return EntryAt(orderCounts, GetOrderCountDescriptionIndex(workbenchCount) + 1);
}

int OrderSettingDescription::GetNextLevelOrderCount(int workbenchCount) const {
    const auto* entry = GetNextLevelOrderCountDescription(workbenchCount);
    return entry ? entry->count : 0;
}

int OrderSettingDescription::GetMaxOrderCount() const {
    // Takes the last entry's count without comparing, so the largest board has to be listed last.
    return orderCounts.empty() ? 0 : orderCounts.back()->count;
}

OrderSettingCustomerCountDescription* OrderSettingDescription::GetCustomerCountDescription(
    int servingOrderCount) const {
    return EntryAt(
        customerCounts,
        IndexOfReached(customerCounts, &OrderSettingCustomerCountDescription::servingOrderCount, servingOrderCount));
}

float OrderSettingDescription::GetSeatMultiplyer(int servingOrderCount) const {
    const auto* entry = GetCustomerCountDescription(servingOrderCount);
    return entry ? entry->seatMultiplyer : 0;
}

OrderSettingStorageLimitDescription* OrderSettingDescription::GetStorageLimitDescription(int storageId) const {
    // If a storage is listed twice, the first entry counts.
    for (OrderSettingStorageLimitDescription* limit : storageLimits) {
        if (limit->storageId == storageId) {
            return limit;
        }
    }
    return nullptr;
}
