/*
 * Lets the player look through the truck's levels and buy the next one. Create() makes the menu
 * and fills it in one go: icon, one star for each level, progress and costs. A click on a star
 * goes up to the menu, which swaps the icon and text for that level. The upgrade button checks the
 * price first, then whether an order is running, and both ways to the upgrade end in TryUpgrade().
 */
#include "game/orders/truck/menus/FoodTruckLevelUpMenu.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/truck/FoodTruckBuilding.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckUtils.h"
#include "game/ui/costs/CostEntry.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

constexpr std::string_view kMenuTemplate = "UI/foodtruck/FoodTruckLevelUpMenu";
constexpr std::string_view kConfirmMenuTemplate = "UI/foodtruck/FoodTruckUpgradeConfirmMenu";
constexpr std::string_view kBonusEntryTemplate = "UI/foodtruck/FoodTruckUpgradeBonusEntry";
constexpr std::string_view kCostEntryTemplate = "UI/foodtruck/FoodTruckUpgradeCostEntry";
constexpr int kIconQueueOffset = 1;
constexpr const char* kFirstLevelText = "FoodTruckFirstLevel";

}  // namespace

void FoodTruckUpgradeBonusEntry::DeclareFields(Fields& fields) {
    fields.Add("completeStar", completeStar);
    fields.Add("uncompleteStar", uncompleteStar);
    fields.Add("selectedFeedback", selectedFeedback);
    fields.Operation("OnClick", &FoodTruckUpgradeBonusEntry::OnClick);
}

void FoodTruckUpgradeBonusEntry::SetupEntry(FoodTruckLevelDescription* levelDescription, bool isValidated) {
    foodTruckLevelDescription = levelDescription;
    completeStar->SetActive(isValidated);
    uncompleteStar->SetActive(!isValidated);
    SetSelected(false);
}

void FoodTruckUpgradeBonusEntry::SetSelected(bool isSelected) {
    selectedFeedback->SetActive(isSelected);
}

FoodTruckLevelDescription* FoodTruckUpgradeBonusEntry::LevelDescription() const {
    return foodTruckLevelDescription;
}

void FoodTruckUpgradeBonusEntry::OnClick() {
    // The menu switches off the entry selected before, and only then does this one switch itself
    // on. In the reverse order, a second click on the same star would leave it unselected.
    Object()->GetInParents<FoodTruckLevelUpMenu>()->OnFoodTruckUpgradeBonusEntryClicked(this);
    SetSelected(true);
}

void FoodTruckLevelUpMenu::DeclareFields(Fields& fields) {
    levelStatus.DeclareFields(fields);
    fields.Add("upgradeLabel", upgradeLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("bonusGrid", bonusGrid);
    fields.Add("costGrid", costGrid);
    fields.Operation("OnUpgradeButtonClicked", &FoodTruckLevelUpMenu::OnUpgradeButtonClicked);
}

FoodTruckLevelUpMenu* FoodTruckLevelUpMenu::Create(FoodTruckBuilding* building, MenuBase* prevMenu) {
    auto* menu = UIController::Instance()->CreateMenu<FoodTruckLevelUpMenu>(kMenuTemplate);
    menu->Show(building, prevMenu);
    return menu;
}

void FoodTruckLevelUpMenu::Show(FoodTruckBuilding* building, MenuBase* prevMenu) {
    // The previous menu is the one to go back to. FoodTruckBaseMenu may later replace it with null
    // if that menu is disabled in the meantime.
    GetMenuBase()->Activate(prevMenu);
    // The steps below read the truck, so it has to be set before them.
    truck = building->component;
    upgradeLabel->SetActive(false);
    CreateIcon(truck->GetLevelDescription());
    ShowLevels();
    // Upgrading is allowed without a check here because FoodTruckBaseMenu does not open this menu
    // for visitors.
    levelStatus.Show(*truck, /*mayUpgrade=*/true);
    ShowCosts();
}

void FoodTruckLevelUpMenu::CreateIcon(const FoodTruckLevelDescription* levelDescription) {
    // The old icon goes first, so a null level, or one for which no icon can be made, leaves the
    // container empty.
    MenuUtils::Clear(iconContainer);
    if (!levelDescription) {
        return;
    }
    if (SceneObject* icon = BuildingItemDescription::CreateIcon(levelDescription->buildingPrefab, iconContainer)) {
        MenuUtils::SetUILayer(icon);
        StartTask(MenuUtils::SyncRenderQueueFromUIPanel(icon, kIconQueueOffset));
    }
}

void FoodTruckLevelUpMenu::ShowLevels() {
    MenuUtils::Clear(bonusGrid->Object());
    for (FoodTruckLevelDescription* level : truck->foodTruckComponentDescription->levels) {
        SceneObject* entry = MenuUtils::CreateFromTemplate(kBonusEntryTemplate, bonusGrid->Object());
        // Two digits make the names sort as text in the order of the levels: "02" comes before
        // "10", while "2" would come after it.
        entry->SetName(fmt::format("{:02}", level->level));
        // Levels up to and including the truck's own count as reached. At level 3, the stars 1 to
        // 3 are complete and 4 is not.
        entry->Get<FoodTruckUpgradeBonusEntry>()->SetupEntry(level, truck->Level() >= level->level);
    }
    bonusGrid->Reposition();
}

// Lists the price of the next level, but only once the truck can level up. The grid is cleared
// before that test, so no old entries remain when there is nothing to list. A level without a cost
// group gives an empty grid too.
void FoodTruckLevelUpMenu::ShowCosts() {
    MenuUtils::Clear(costGrid->Object());
    if (!truck->CanLevelUp() || !truck->GetNextLevelDescription()->cost) {
        return;
    }
    for (CostDescription* cost : truck->GetNextLevelDescription()->cost->costs) {
        SceneObject* entry = MenuUtils::CreateFromTemplate(kCostEntryTemplate, costGrid->Object());
        entry->Get<CostEntry>()->SetCostDescription(cost);
    }
    costGrid->Reposition();
}

// Selects a star and previews its level: the icon of its building, and what it adds to the level
// just before it, whatever level the truck has now.
void FoodTruckLevelUpMenu::OnFoodTruckUpgradeBonusEntryClicked(FoodTruckUpgradeBonusEntry* bonusEntry) {
    if (selectedBonusEntry) {
        selectedBonusEntry->SetSelected(false);
    }
    selectedBonusEntry = bonusEntry;
    const FoodTruckLevelDescription& level = *bonusEntry->LevelDescription();
    CreateIcon(&level);

    // The first star brings the truck itself, which has nothing over a level before it.
    const auto* previous = truck->foodTruckComponentDescription->GetPreviousLevelDescription(level);
    // The description can be missing, in which case the label is hidden. The fixed text is wrapped
    // in an optional so that both branches have the same type.
    const auto text = previous ? FoodTruckUtils::CreateUpgradeDescription(*previous, level)
                               : std::optional<std::string>(Utils::LocalizationUtils::Get(kFirstLevelText));
    upgradeLabel->SetActive(text.has_value());
    upgradeLabel->SetText(text.value_or(""));
}

// Takes one of three ways: to the menu for what the player lacks, to a confirmation if an order is
// running, or straight to the upgrade. There must be a next level here, while its cost may be
// null, which skips the price check. The price comes first, so nobody is asked to give up an order
// for an upgrade he can't pay for.
void FoodTruckLevelUpMenu::OnUpgradeButtonClicked() {
    const CostGroupDescription* cost = truck->GetNextLevelDescription()->cost;
    const FoodTruckOrderItem* order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    if (cost && !cost->CanAfford(*MainController::GetLocalPlayer())) {
        cost->GotoFirstNotEnoughMenu(GetMenuBase());
    } else if (order && order->IsRunning()) {
        FoodTruckUpgradeConfirmMenu::Create(Bind(this, &FoodTruckLevelUpMenu::TryUpgrade));
    } else {
        TryUpgrade(true);
    }
}

// Also receives the answer of the confirmation menu. A refusal or a failed upgrade leaves the
// level-up menu open, and only success closes all menus.
void FoodTruckLevelUpMenu::TryUpgrade(bool confirmed) {
    if (confirmed && truck->TryLevelUp(*MainController::GetLocalPlayer(), NowUtc())) {
        GetMenuBase()->CloseAll();
    }
}

void FoodTruckUpgradeConfirmMenu::Create(Answer onFinished) {
    UIController::Instance()
        ->CreateMenu<FoodTruckUpgradeConfirmMenu>(kConfirmMenuTemplate)
        ->Show(std::move(onFinished));
}
