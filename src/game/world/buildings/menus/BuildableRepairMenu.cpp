/*
 * Shows the price of a building's works and starts them on request. Create makes the menu and
 * calls Show, which remembers the building and fills in the texts, costs and icon.
 * BuildableRepairButton finds the menu among its parents and calls TryRepairBuilding, then leaves
 * the menu only if the works started.
 */
#include "game/world/buildings/menus/BuildableRepairMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/BaseItem.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr std::string_view kDefaultTemplate = "UI/Menu/BuildableRepairMenu";

}  // namespace

BuildableRepairMenu* BuildableRepairMenu::Create(BuildableBuilding* building) {
    const std::string& own = building->GetBuildableBuildingDescription()->buildMenuPrefab;
    auto* menu = UIController::Instance()->CreateMenu<BuildableRepairMenu>(own.empty() ? kDefaultTemplate : own);
    menu->Show(building);
    return menu;
}

void BuildableRepairMenu::DeclareFields(Fields& fields) {
    BuildableMenu::DeclareFields(fields);
    fields.Add("costLabels", costLabels);
    fields.Add("costIconContainers", costIconContainers);
    fields.Add("buildingIconContainer", buildingIconContainer);
    fields.Add("freeLabel", freeLabel);
}

void BuildableRepairMenu::Show(BuildableBuilding* building) {
    buildableBuilding = building;
    GetMenuBase()->Activate();
    const BuildableBuildingDescription& works = *building->GetBuildableBuildingDescription();
    Describe(works);
    ShowCosts(works);
    if (buildingIconContainer) {
        MenuUtils::Clear(buildingIconContainer);
        building->buildableBuildingComponent->GetItem()->description->CreateIcon(buildingIconContainer);
    }
}

void BuildableRepairMenu::ShowCosts(const BuildableBuildingDescription& works) {
    // A missing cost group counts as zero costs, which hides all the slots and shows the free
    // label.
    const std::size_t costCount = works.cost ? works.cost->costs.size() : 0;
    // The template's slots set the limit, not the costs. With three slots and two costs, slots 0
    // and 1 are filled and slot 2 is hidden; costs beyond the last slot are not displayed.
    for (std::size_t i = 0; i < costIconContainers.size(); ++i) {
        const bool isUsed = i < costCount;
        costIconContainers[i]->SetActive(isUsed);
        // Labels pair with icon containers by index, so a template needs at least as many labels
        // as containers; at() throws if one is missing.
        costLabels.at(i)->SetActive(isUsed);
        if (isUsed) {
            ZarvoMenuUtils::SetCost(works.cost->costs[i], costIconContainers[i], costLabels[i]);
        }
    }
    MenuUtils::SetActive(freeLabel, costCount == 0);
}

bool BuildableRepairMenu::TryRepairBuilding() {
    if (!buildableBuilding) {
        return false;
    }
    Item::BuildableBuildingComponent& works = *buildableBuilding->buildableBuildingComponent;
    if (works.CanAffordToStartBuilding()) {
        // The result is passed on as it is, so a start that fails keeps the menu open.
        return works.TryStartBuilding(NowUtc());
    }
    // Sends the player to the menu for the first cost he falls short of. False keeps the button
    // from also going back a menu.
    works.GetBuildableBuildingDescription()->cost->GotoFirstNotEnoughMenu(GetMenuBase());
    return false;
}

void BuildableRepairButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildableRepairButton::OnClick);
}

void BuildableRepairButton::OnClick() {
    if (Object()->GetInParents<BuildableRepairMenu>()->TryRepairBuilding()) {
        GetMenuBase()->BackToPreviousMenu();
    }
}
