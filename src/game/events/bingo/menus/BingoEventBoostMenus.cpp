/*
 * Shows bingo boosts and carries a player's choice through to its use. An entry displays a boost
 * with either the number held or its cost, and a click opens a confirmation menu for the same
 * boost. That menu hands the boost to both of its confirm buttons but shows only one. The
 * confirmed button looks for the menu among its parents and calls UseBoost, which tries the boost
 * on the active event, closes the menu and refreshes the open bingo panel.
 */
#include "game/events/bingo/menus/BingoEventBoostMenus.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/menus/BingoEventActivePanel.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Stores the value for the next localised text only, so it has to be called directly before the
// Get that needs it. The number is rounded to a whole percentage: 24.6 becomes "25%".
void SetPercentage(const BingoEventBoostItemDescription& boost) {
    Utils::LocalizationUtils::SetTempReplacementText("percentage", fmt::format("{:.0f}%", boost.GetBoostPercentage()));
}

}  // namespace

void BingoEventBoostEntry::DeclareFields(Fields& fields) {
    fields.Add("percentageLabel", percentageLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("actionButton", actionButton);
    fields.Add("ownedLabel", ownedLabel);
    fields.Add("useMarker", useMarker);
    fields.Add("costsGrid", costsGrid);
    fields.Add("costIconTemplate", costIconTemplate);
    fields.Operation("OnClick", &BingoEventBoostEntry::OnClick);
}

// Static, so that the entry and the confirmation menu fill their own widgets through the same
// steps. The icon container is optional and is emptied first, so a second call replaces the icon
// instead of adding another.
void BingoEventBoostEntry::SetIconsAndPercentage(const BingoEventBoostItemDescription& boost, Label* label,
                                                 SceneObject* icons) {
    SetPercentage(boost);
    MenuUtils::SetText(label, Utils::LocalizationUtils::Get("BingoBoostPercentage"));
    if (icons) {
        MenuUtils::Clear(icons);
        // CreateIcon cannot be called on a const description, while the callers' reference is
        // const here.
        const_cast<BingoEventBoostItemDescription&>(boost).CreateIcon(icons);
    }
}

// The boost must not be null, as it is dereferenced at once. It is also kept for OnClick, which
// passes it to the confirmation menu. The entry may be filled again at any time: each widget is
// switched both ways.
void BingoEventBoostEntry::SetBingoEventBoostItemDescription(BingoEventItem* /*item*/,
                                                             BingoEventBoostItemDescription* boost,
                                                             bool showActionButton) {
    bingoEventBoostItemDescription = boost;
    SetIconsAndPercentage(*boost, percentageLabel, iconContainer);
    MenuUtils::SetActive(actionButton, showActionButton);
    // Holding an item object is not enough here: with a count of 0 the entry still shows the cost.
    const auto* owned = As<BingoEventBoostItem>(MainController::GetLocalPlayer()->FindItem(boost->id));
    const bool isOwned = owned && owned->Count() > 0;
    MenuUtils::SetActive(ownedLabel ? ownedLabel->Object() : nullptr, isOwned);
    MenuUtils::SetActive(useMarker, isOwned);
    MenuUtils::SetActive(costsGrid ? costsGrid->Object() : nullptr, !isOwned);
    // The owned text and the cost exclude each other. With 2 held and a maximum of 5, the "count"
    // replacement is "2/5" and the cost grid stays hidden and unfilled.
    if (isOwned) {
        Utils::LocalizationUtils::SetTempReplacementText("count",
                                                         fmt::format("{}/{}", owned->Count(), boost->MaxCount()));
        MenuUtils::SetText(ownedLabel, Utils::LocalizationUtils::Get("BingoBoostsOwned"));
    } else if (costsGrid) {
        ZarvoMenuUtils::SetCostsToGrid(boost->Cost(), costsGrid, costIconTemplate);
    }
}

void BingoEventBoostEntry::OnClick() {
    // An entry set up with showActionButton false has an inactive button, so a click on it opens
    // nothing.
    if (bingoEventBoostItemDescription && actionButton && actionButton->IsActiveSelf()) {
        BingoEventBoostConfirmationMenu::Create(bingoEventBoostItemDescription);
    }
}

BingoEventBoostConfirmationMenu* BingoEventBoostConfirmationMenu::Create(BingoEventBoostItemDescription* boost) {
    // The menu is filled before it is activated, so its texts, icon and buttons already belong to
    // this boost when it comes up.
    auto* menu = UIController::Instance()->CreateMenu<BingoEventBoostConfirmationMenu>(TEMPLATE);
    menu->SetBingoEventBoostItemDescription(boost);
    menu->GetMenuBase()->Activate();
    return menu;
}

void BingoEventBoostConfirmationMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("questionLabel", questionLabel);
    fields.Add("percentageLabel", percentageLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("costsGrid", costsGrid);
    fields.Add("costIconTemplate", costIconTemplate);
    fields.Add("useConfirmButton", useConfirmButton);
    fields.Add("buyConfirmButton", buyConfirmButton);
}

// Takes a boost that is not null and needs both confirm buttons in the template, since neither is
// checked before use. Labels, icon and costs are set for the boost, and whether the player holds
// it picks the question and the visible button.
void BingoEventBoostConfirmationMenu::SetBingoEventBoostItemDescription(BingoEventBoostItemDescription* boost) {
    bingoEventBoostItemDescription = boost;
    BingoEventBoostEntry::SetIconsAndPercentage(*boost, percentageLabel, iconContainer);
    const bool isOwned = MainController::GetLocalPlayer()->FindItem(boost->id) != nullptr;
    // A boost held is used for nothing: its buy cost would read as the price of using it.
    if (costsGrid) {
        ZarvoMenuUtils::SetCostsToGrid(boost->Cost(), costsGrid, costIconTemplate);
        costsGrid->Object()->SetActive(!isOwned);
    }
    MenuUtils::SetText(titleLabel, Utils::LocalizationUtils::Get("BingoBoostConfirmationMenuTitle"));
    // Each text uses up the one-shot replacements, the duration's own too, so the question's are set just before it.
    const std::string duration = Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(
        static_cast<float>(boost->duration), Utils::TimeUnitStringFormat::Normal);
    // The percentage label's text has already used up the replacement set in
    // SetIconsAndPercentage, so the question needs it set again.
    SetPercentage(*boost);
    Utils::LocalizationUtils::SetTempReplacementText("time", duration);
    MenuUtils::SetText(questionLabel,
                       Utils::LocalizationUtils::Get(isOwned ? "BingoBoostConfirmationMenuUseQuestion"
                                                             : "BingoBoostConfirmationMenuCraftQuestion"));
    useConfirmButton->SetActive(isOwned);
    buyConfirmButton->SetActive(!isOwned);
    // Both buttons get the boost, also the one just hidden. The search includes inactive objects
    // because it would otherwise miss the component under that hidden button.
    for (SceneObject* button : {useConfirmButton.Get(), buyConfirmButton.Get()}) {
        button->GetInChildren<BingoEventBoostDoubleConfirmButton>(Inactive::Include)->bingoEventBoostItemDescription =
            boost;
    }
}

// Serves the use button and the buy button alike; the item decides in TryUseBoost what the attempt
// does. Its result is not looked at, so the menu closes and the panel is refreshed either way.
void BingoEventBoostConfirmationMenu::UseBoost() {
    BingoEventItem* item = BingoMenuUtils::ActiveItem();
    if (item && bingoEventBoostItemDescription) {
        item->TryUseBoost(bingoEventBoostItemDescription, NowUtc());
    }
    GetMenuBase()->Deactivate();
    const UIController* ui = UIController::Instance();
    const BingoEventMenu* menu = ui ? ui->FindMenuComponent<BingoEventMenu>() : nullptr;
    // The bingo menu may not be open, or may have no active panel; there is nothing to refresh
    // then. From the deactivation on, only locals are used, no member of this menu.
    if (BingoEventActivePanel* panel = menu ? menu->ActivePanel() : nullptr) {
        panel->RefreshBoosts();
        panel->RefreshRewardEntries();
    }
}

// A menu that has been disabled is destroyed, not kept for later: Create makes a new one for each
// boost.
void BingoEventBoostConfirmationMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

// Asks the player's items and not which button is shown, so one class can serve both buttons.
// Without a boost set, or with none held, the base class decides.
bool BingoEventBoostDoubleConfirmButton::TryShowNotEnoughMenu() {
    if (bingoEventBoostItemDescription && MainController::GetLocalPlayer()->FindItem(bingoEventBoostItemDescription)) {
        return false;
    }
    return SpendDoubleConfirmButton::TryShowNotEnoughMenu();
}

void BingoEventBoostDoubleConfirmButton::OnSpendConfirm() {
    // The button does not use the boost itself. The menu above it does, because it also has to
    // close and refresh the panel.
    if (auto* menu = Utils::SceneObjectUtils::FindComponentInParent<BingoEventBoostConfirmationMenu>(Object())) {
        menu->UseBoost();
    }
}

Ptr<CostGroupDescription> BingoEventBoostDoubleConfirmButton::GetCost() {
    return bingoEventBoostItemDescription ? bingoEventBoostItemDescription->Cost() : nullptr;
}

void BingoEventBoostEventIconEntry::OnStarted() {
    // Emptied even when no event is active, so no earlier child stays on show as if it were the
    // event's icon.
    MenuUtils::Clear(Object());
    if (BingoEventItem* item = BingoMenuUtils::ActiveItem()) {
        item->CreateIcon(Object());
    }
}
