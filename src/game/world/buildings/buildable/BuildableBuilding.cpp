/*
 * Swaps a building's prefab to suit its stage of construction and puts a badge on one that is
 * finished but still wrapped. The item chooses the prefab, the building takes it on, and only then
 * is the new content labelled. Unpacking ends the swapping, but visibility is refreshed either
 * way.
 */
#include "game/world/buildings/buildable/BuildableBuilding.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

/// Its visibility is inverted: it marks a wrapped building while the editing modes hide the other badges.
constexpr std::string_view kEditLabelTemplate = "UI/FoodBuilding/FoodBuildingEditLabel";

}  // namespace

BuildableBuildingDescription* BuildableBuilding::GetBuildableBuildingDescription() const {
    return buildableBuildingComponent->GetBuildableBuildingDescription();
}

void BuildableBuilding::RefreshBuildingPrefab() {
    if (!buildableBuildingComponent->IsBuildingUnpacked()) {
        const std::string look = GetBuilding()->GetBuildingItem()->ChooseLook();
        // An empty name means there is no look to offer, so the present one stays.
        if (!look.empty()) {
            GetBuilding()->SetBuildingPrefab(look);
        }
        LabelWrappedLook();
    }
    GetBuilding()->RefreshVisibility();
}

void BuildableBuilding::LabelWrappedLook() {
    const BuildableBuildingDataInterface* data = buildableBuildingComponent->GetBuildableBuildingData();
    SceneObject* look = GetBuilding()->Content();
    // The name test keeps the badge off a look that another component chose. Remembering the
    // labelled object prevents a second badge on a repeated refresh, while a new object gets its
    // own.
    if (!data || !look || look == labelledLook.Get() || !buildableBuildingComponent->IsWrapped(NowUtc()) ||
        look->Name() != data->CompletePrefab()) {
        return;
    }
    labelledLook = look;
    IngameBadgeIconManager::CreateIngameBadgeIcon(kEditLabelTemplate, look, "UIAnchorPoint");
}
