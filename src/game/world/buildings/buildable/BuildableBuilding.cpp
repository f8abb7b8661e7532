#include "game/world/buildings/buildable/BuildableBuilding.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

/// Its visibility is inverted: it marks a wrapped building while the editing modes hide the other badges.
constexpr std::string_view kEditLabelTemplate = "UI/FoodBuilding/FoodBuildingEditLabel";

}  // namespace

BuildableBuildingDescription* BuildableBuilding::GetBuildableBuildingDescription() const {
    return buildableBuildingComponent->GetBuildableBuildingDescription();
}

void BuildableBuilding::RefreshBuildingPrefab() {
    const Item::BuildableBuildingComponent& works = *buildableBuildingComponent;
    if (!works.IsBuildingUnpacked()) {
        const BuildableBuildingDataInterface* data = works.GetBuildableBuildingData();
        if (works.CanStartBuilding()) {
            ShowLook(GetBuildableBuildingDescription()->unbuiltPrefab);
        } else if (data && works.IsBuilding(NowUtc())) {
            ShowLook(data->ConstructionPrefab());
        } else if (data) {
            ShowWrapped(data->CompletePrefab());
        }
    }
    GetBuilding()->RefreshVisibility();
}

void BuildableBuilding::ShowLook(const std::string& prefab) {
    if (!prefab.empty()) {
        GetBuilding()->SetBuildingPrefab(prefab);
    }
}

void BuildableBuilding::ShowWrapped(const std::string& prefab) {
    const SceneObject* before = GetBuilding()->Content();
    ShowLook(prefab);
    SceneObject* look = GetBuilding()->Content();
    if (!look || look == before) {
        return;
    }
    IngameBadgeIconManager::CreateIngameBadgeIcon(kEditLabelTemplate, look, "UIAnchorPoint");
}
