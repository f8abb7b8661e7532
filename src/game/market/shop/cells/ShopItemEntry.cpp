/*
 * Fills a shop cell's labels and backgrounds from its items, and reports those items as seen.
 * SetShopItemDescription only stores the items and the cache, and Refresh then turns them into
 * what the cell shows. OnFrame works on its own from the same items: it tests the cell against the
 * surrounding panel through IsInView and passes the ids to the cache. A running time limit takes
 * precedence over newness throughout. Order matters in the item list, since the searches for time
 * left and newness stop at the first item of an unsuitable type.
 */
#include "game/market/shop/cells/ShopItemEntry.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/badges/ViewedBadgedItemCache.h"
#include "game/market/shop/cells/ShopItemEntryDebugOverlay.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/notifications/ShopIndicators.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

/// So much of a cell's rim may be cut off for it to count as seen.
constexpr float kSeenTolerance = 36;
// IsVisible passes this with a positive sign, so a cell up to this far outside the panel still
// counts as visible, whereas the tolerance above is passed negated.
constexpr float kVisibleMargin = 108;

}  // namespace

void ShopItemEntry::DeclareFields(Fields& fields) {
    fields.Add("entryBackgroundWidget", entryBackgroundWidget);
    fields.Add("backgroundNormal", backgroundNormal);
    fields.Add("backgroundTimeLimited", backgroundTimeLimited);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("newLabel", newLabel);
    fields.Add("canBuyItemIndicator", canBuyItemIndicator);
}

void ShopItemEntry::SetShopItemDescription(Items items, ViewedBadgedItemCache* cache) {
    descriptions = std::move(items);
    viewedBadgedItemCache = cache;
}

// The item must not be null: it would become an element of the list, and Refresh reads through
// each element.
void ShopItemEntry::SetShopItemDescription(ShopItemDescription* item, ViewedBadgedItemCache* cache) {
    SetShopItemDescription(Items{item}, cache);
}

void ShopItemEntry::Refresh() {
    if (canBuyItemIndicator) {
        canBuyItemIndicator->SetShopItemDescription(descriptions.empty() ? nullptr : descriptions.front().Get());
    }

    const std::optional<TimeSpan> timeLeft = FindTimeLeft();
    if (timeLeftLabel) {
        timeLeftLabel->SetActive(timeLeft.has_value());
    }
    if (timeLeftLabel && timeLeft) {
        Utils::LocalizationUtils::SetTempReplacementText(
            "time",
            Utils::TimeUtils::GetTimeStringInDaysOrHoursOrMinutes(static_cast<float>(timeLeft->TotalSeconds()),
                                                                  Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        timeLeftLabel->SetText(Utils::LocalizationUtils::Get("TimeLeft"));
    }

    // Newness is only looked for when there is no time left, and only when the cell has a label to
    // show it.
    const bool isNew = !timeLeft && newLabel && AreItemsNew();
    // An unviewed item lights the label too, but does not change the background. With no time
    // left, an old but unviewed item gives the "new" label over backgroundNormal, while a new one
    // gives it over backgroundTimeLimited.
    const bool isUnseen = std::ranges::any_of(descriptions, [](const ShopItemDescription* item) {
        return MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item->id);
    });
    MenuUtils::SetActive(newLabel, !timeLeft && (isNew || isUnseen));
    MenuUtils::SetActive(backgroundTimeLimited, timeLeft || isNew);
    MenuUtils::SetActive(backgroundNormal, !timeLeft && !isNew);
}

// Takes the first time left among the leading Limited items. For Limited without a time, then
// Limited with two hours, it gives two hours; for Permanent, then Limited, it gives none, as the
// loop ends at the Permanent one.
std::optional<TimeSpan> ShopItemEntry::FindTimeLeft() const {
    for (const ShopItemDescription* item : descriptions) {
        if (item->itemTypeTag != ItemTypeTag::Limited) {
            break;
        }
        if (const std::optional<TimeSpan> timeLeft = item->GetAvailableTimeLeft(NowUtc())) {
            return timeLeft;
        }
    }
    return std::nullopt;
}

// One new item makes the whole cell new, but items after the first that is neither Limited nor
// Permanent do not count.
bool ShopItemEntry::AreItemsNew() const {
    for (const ShopItemDescription* item : descriptions) {
        if (item->itemTypeTag != ItemTypeTag::Limited && item->itemTypeTag != ItemTypeTag::Permanent) {
            break;
        }
        if (item->IsNew(NowUtc())) {
            return true;
        }
    }
    return false;
}

void ShopItemEntry::OnFrame() {
    const auto canAdd = [&](const ShopItemDescription* item) {
        return viewedBadgedItemCache->CanAddViewedItemId(item->id);
    };
    // The view test stands last, so it is skipped when there is no cache or the cache can take
    // none of the ids.
    if (viewedBadgedItemCache && std::ranges::any_of(descriptions, canAdd) && IsInView(true, -kSeenTolerance)) {
        for (const ShopItemDescription* item : descriptions) {
            viewedBadgedItemCache->AddViewedItemId(item->id);
        }
    }
}

bool ShopItemEntry::IsVisible() const {
    return IsInView(false, kVisibleMargin);
}

bool ShopItemEntry::IsInView(bool fully, float margin) const {
    // The panel is looked up on first use and kept, so later frames need no walk up the parents;
    // while none is found the search is repeated. A scroll view is preferred to a plain panel.
    if (!scrollPanel) {
        const auto* view = Object()->GetInParents<ScrollView>();
        scrollPanel = view ? &view->GetPanel() : Object()->GetInParents<Panel>();
    }
    return Utils::WidgetUtilsInc::IsWidgetVisibleInPanel(entryBackgroundWidget, scrollPanel, fully, margin);
}

void ShopItemEntry::ShowDebugOverlay() {
    if (descriptions.empty()) {
        return;
    }
    if (!debugOverlay) {
        debugOverlay = Make<ShopItemEntryDebugOverlay>(Object());
    }
    debugOverlay->Show(*descriptions.front());
}
