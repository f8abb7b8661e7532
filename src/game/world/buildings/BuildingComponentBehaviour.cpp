/*
 * Passes taps on to a building's behaviours and gives them access to their building. A click
 * reaches ProcessClick, which subclasses override, through either of the two named operations.
 * GetBuilding fills a cache that the two methods reading the item and the description depend on.
 */
#include "game/world/buildings/BuildingComponentBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

void BuildingComponentBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildingComponentBehaviour::OnClick);
    fields.Operation("OnClickThrough", &BuildingComponentBehaviour::OnClickThrough);
}

Building* BuildingComponentBehaviour::GetBuilding() const {
    // Looked up on first use and then kept, which is why the member is mutable.
    if (!building) {
        building = Object()->Get<Building>();
    }
    return building;
}

bool BuildingComponentBehaviour::LoadOnStart() const {
    return GetBuilding()->GetBuildingItem()->loadOnStart;
}

BuildableBuildingDescription* BuildingComponentBehaviour::GetBuildableDescription() const {
    return GetBuilding()->GetBuildingItemDescription()->GetItemComponentDescription<BuildableBuildingDescription>();
}

void BuildingComponentBehaviour::OnClickThrough(OnClickResult* result) {
    // Once one behaviour has taken the tap, the rest leave it alone; a disabled one does not take
    // it.
    if (!result->processed && IsEnabled()) {
        result->processed = ProcessClick();
    }
}
