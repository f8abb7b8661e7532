#include "game/analytics/AnalyticsEventUtils.h"

#include "engine/base/Json.h"
#include "game/foundation/shell/ZarvoConstants.h"

namespace {

std::string TextOf(const JsonValue& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

namespace AnalyticsEventUtils {

DeltaDnaItemType GetDeltaDnaItemType(const ItemDescription* /*item*/) {
    // TODO(production): an ingredient of storage 142002 is a Thought, of 142003 a Product, of 142006 Tokens.
    return DeltaDnaItemType::Other;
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

std::string FormatValidationLogAction(const std::string& name, const std::vector<JsonValue>& pairs) {
    std::string line = name + " ";
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i].IsNull() && !pairs[i + 1].IsNull()) {
            line += TextOf(pairs[i]) + ": " + TextOf(pairs[i + 1]) + " ";
        }
    }
    return line;
}

}  // namespace AnalyticsEventUtils
