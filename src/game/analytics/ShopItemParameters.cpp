/*
 * Adds a shop item's introduction and expiry days to an analytics event, deriving both from spans
 * measured against the caller's now.
 */
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/world/catalogue/ShopItemDescription.h"

void AnalyticsEventUtils::AddShopItemDateParams(AnalyticsEvent& event, const ShopItemDescription& shopItem,
                                                DateTime now) {
    constexpr std::string_view kDateFormat = "yyyy-MM-dd";
    const std::optional<TimeSpan> age = shopItem.GetTimeSinceAvailable(now);
    // An item without an age gets neither date, even if it has time left. An age of three days
    // puts introDate three days before now; without a time left, only expireDate is omitted.
    if (!age) {
        return;
    }
    event.AddParam(AnalyticsEventParameter::introDate, (now - *age).Format(kDateFormat));
    if (const std::optional<TimeSpan> left = shopItem.GetAvailableTimeLeft(now)) {
        event.AddParam(AnalyticsEventParameter::expireDate, (now + *left).Format(kDateFormat));
    }
}
