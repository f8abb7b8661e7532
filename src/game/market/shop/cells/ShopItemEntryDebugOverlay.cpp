/*
 * Builds the text that the overlay writes over a cell. Show makes the label once and reuses it,
 * while GetText is static and takes the time as an argument, so the text can be had without a
 * label.
 */
#include "game/market/shop/cells/ShopItemEntryDebugOverlay.h"

#include <fmt/core.h>

#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

// Day, month and two-digit year: 7 March 2005 gives "07/03/05", as 2005 % 100 is 5 and is padded.
std::string FormatDate(DateTime date) {
    constexpr int kCentury = 100;
    return fmt::format("{:02}/{:02}/{:02}", date.Day(), date.Month(), date.Year() % kCentury);
}

}  // namespace

void ShopItemEntryDebugOverlay::Show(const ShopItemDescription& item) {
    if (!label) {
        label = Instantiate<Label>(kTemplate, container);
    }
    label->SetPlainText(GetText(item, NowUtc()));
}

std::string ShopItemEntryDebugOverlay::GetText(const ShopItemDescription& item, DateTime now) {
    if (!item.IsPurchasable()) {
        return "Not purchasable";
    }
    std::string text = fmt::format("Lvl {}", item.Level());
    // DateTime::Min here, and Max below, stand for a window open at that end, so no line is
    // written for them.
    if (const auto introduced = item.GetIntroductionDate(now); introduced && *introduced != DateTime::Min()) {
        text += "\nInt: " + FormatDate(*introduced);
    }
    if (const auto expires = item.GetExpireDate(now); expires && *expires != DateTime::Max()) {
        text += "\nExp: " + FormatDate(*expires);
    }
    return text;
}
