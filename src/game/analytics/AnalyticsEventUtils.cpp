#include "game/analytics/AnalyticsEventUtils.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/providers/AnalyticsProvider.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"

namespace {

std::string TextOf(const JsonValue& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

namespace AnalyticsEventUtils {

DeltaDnaItemType GetDeltaDnaItemType(const ItemDescription* item) {
    const auto* ingredient = As<IngredientItemDescription>(item);
    switch (ingredient ? ingredient->storageId : 0) {
        case ZarvoConstants::RAW_STORAGE_ID:
            return DeltaDnaItemType::Thought;
        case ZarvoConstants::PRODUCT_STORAGE_ID:
            return DeltaDnaItemType::Product;
        case ZarvoConstants::STICKER_STORAGE_ID:
            return DeltaDnaItemType::Tokens;
        default:
            return DeltaDnaItemType::Other;
    }
}

bool DoesCostContainTokens(const CostGroupDescription* costGroup) {
    return costGroup && std::ranges::any_of(costGroup->costs, [](const CostDescription* cost) {
               const auto* itemCost = As<ItemCostDescription>(cost);
               return itemCost && GetDeltaDnaItemType(itemCost->GetItemDescription()) == DeltaDnaItemType::Tokens;
           });
}

DeltaDnaVirtualResourceName GetVirtualCurrencyItemResourceName(int itemId) {
    switch (itemId) {
        case ZarvoConstants::RAINBOW_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherRainbow;
        case ZarvoConstants::GOLD_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherGold;
        case ZarvoConstants::SILVER_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherSilver;
        case ZarvoConstants::BRONZE_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherBronze;
        default:
            return DeltaDnaVirtualResourceName::None;
    }
}

void SendOpenNotificationAnalyticsEvent(AnalyticsEventName eventName, const JsonValue& payload) {
    ZarvoAnalyticsEvent event(eventName, nullptr);
    for (const auto& [key, text] : AnalyticsProvider::ConvertParameters(payload)) {
        if (const auto parameter = ParseEnum<AnalyticsEventParameter>(key); parameter && EnumName(*parameter) == key) {
            event.AddParam(*parameter, text);
        }
    }
    if (Prefs::HasKey(BasePrefName::LastBackgroundTime)) {
        const TimeSpan age = NowUtc() - Prefs::GetDateTime(BasePrefName::LastBackgroundTime);
        event.AddParam(AnalyticsEventParameter::notificationAge, static_cast<float>(age.TotalHours()));
    }
    event.Send();
}

std::string FormatValidationLogAction(const std::string& name, const std::vector<JsonValue>& pairs) {
    std::string line = name + " ";
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i].IsNull() && !pairs[i + 1].IsNull()) {
            line += TextOf(pairs[i]) + ": " + TextOf(pairs[i + 1]) + " ";
        }
    }
    return line;
}

void SendLoadTimeEvent(AnalyticsEventName eventName, double seconds) {
    ZarvoAnalyticsEvent event(eventName, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::loadTime, seconds);
    event.Send();
}

}  // namespace AnalyticsEventUtils
