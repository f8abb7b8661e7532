#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsValues.h"

class CostGroupDescription;
class AnalyticsEvent;
class ItemDescription;
class JsonValue;
class ShopItemDescription;
enum class OutfitType;

namespace Item {
class GameActorItem;
}

namespace AnalyticsEventUtils {

/// Other for anything but an ingredient, and for null.
DeltaDnaItemType GetDeltaDnaItemType(const ItemDescription* item);
/// Takes null.
bool DoesCostContainTokens(const CostGroupDescription* costGroup);
/// None for anything but a voucher.
DeltaDnaVirtualResourceName GetVirtualCurrencyItemResourceName(int itemId);

/// The payload's members that are named after a parameter become parameters, as text.
void SendOpenNotificationAnalyticsEvent(AnalyticsEventName eventName, const JsonValue& payload);

/// The breadcrumb of a journalled action. `pairs` alternates names and values; a pair with a null is left out.
std::string FormatValidationLogAction(const std::string& name, const std::vector<JsonValue>& pairs);

/// Reports how long one phase of the start-up took.
void SendLoadTimeEvent(AnalyticsEventName eventName, double seconds);

/// The first and the last day of the window in which the item is on sale now, if it has one.
void AddShopItemDateParams(AnalyticsEvent& event, const ShopItemDescription& shopItem, DateTime now);

/// The name and colour of each piece of clothing that the actor wears in that outfit.
void AddOutfitParams(AnalyticsEvent& event, const Item::GameActorItem& actor, OutfitType outfit);

}  // namespace AnalyticsEventUtils
