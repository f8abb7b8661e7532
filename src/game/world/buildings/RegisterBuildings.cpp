/*
 * Fills the tables through which XML elements and component names are resolved to classes. One
 * public function runs four groups of entries and then adds two ground managers. The strings are
 * the contract with the data: a class can be renamed freely, but a changed string no longer
 * matches the elements or templates that use it. An entry has to be in place before its name is
 * looked up.
 */
#include "game/world/buildings/RegisterBuildings.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/BuildingRequirements.h"
#include "game/world/buildings/DestroyOnTargetInactive.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/buildings/PrefabItemBehaviour.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingInfoPanel.h"
#include "game/world/buildings/kinds/AutoConnect.h"
#include "game/world/buildings/kinds/DoorBuilding.h"
#include "game/world/buildings/kinds/FishermansHutBuilding.h"
#include "game/world/buildings/kinds/RemovableBuilding.h"
#include "game/world/buildings/kinds/UnpackTutorialBuilding.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/buildings/menus/BuildableLockedMenu.h"
#include "game/world/buildings/menus/BuildableRepairMenu.h"
#include "game/world/buildings/menus/RemoveBuildingMenu.h"
#include "game/world/catalogue/ThemeTagDescription.h"
#include "game/world/ground/GroundManagers.h"
#include "game/world/layouts/LayoutItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

// Three tables are filled here: the general one, the one for references to an item, and the one
// for components nested in such a reference. So "buildingItem" is a kind of building, while
// "building" is one placed example that points to a kind by its id.
void RegisterRecordKinds() {
    XmlToTypeMappings::AddMapping<BuildingItemDescription>("buildingItem");
    XmlToTypeMappings::AddMapping<ThemeTagDescription>("themeTag");
    XmlToTypeMappings::AddMapping<LayoutItemDescription>("layout");
    ItemReferenceXmlToTypeMappings::AddMapping<PlacedBuildingDescription>("building");
    // Not to be confused with "buildableBuilding" below: this element says that one placed
    // building comes already built, the other describes the works of a kind.
    ItemReferenceComponentXmlToTypeMappings::AddMapping<PlacedBuildingBuildableBuildingComponentDescription>(
        "buildable");
}

// These elements describe the components of an item, so they go into the component table and not
// the general one that holds the item kinds.
void RegisterBuildingKinds() {
    using Table = ItemComponentXmlToTypeMappings;
    Table::AddMapping<AutoConnectDescription>("autoConnect");
    Table::AddMapping<BuildableBuildingDescription>("buildableBuilding");
    Table::AddMapping<MultiLevelBuildableBuildingDescription>("multiLevelBuildableBuilding");
    Table::AddMapping<RemovableBuildingDescription>("removableBuilding");
    Table::AddMapping<DoorBuildingDescription>("doorBuilding");
    Table::AddMapping<FishermansHutBuildingDescription>("fishermansHutBuilding");
    Table::AddMapping<OverridePositionDescription>("overridePosition");
    Table::AddMapping<WallBuildingDescription>("wallBuilding");
    Table::AddMapping<UnpackTutorialBuildingDescription>("unpackTutorialBuilding");
}

// Requirements share the general table with the item kinds. The completed and the unique condition
// inherit their fields from OwnShopItemRequirement, so all three elements read the same category
// attribute, yet each class needs its own entry.
void RegisterRequirementKinds() {
    using namespace Requirements;
    XmlToTypeMappings::AddMapping<PlaceTableRequirement>("placeTableRequirement");
    XmlToTypeMappings::AddMapping<OwnShopItemRequirement>("ownShopItemRequirement");
    XmlToTypeMappings::AddMapping<OwnCompletedShopItemRequirement>("ownCompletedShopItemRequirement");
    XmlToTypeMappings::AddMapping<OwnUniqueBuildingItemRequirement>("ownUniqueBuildingItemRequirement");
    XmlToTypeMappings::AddMapping<BuildingBuiltRequirement>("buildingBuiltRequirement");
    XmlToTypeMappings::AddMapping<BuildingUnpackRequirement>("buildingUnpackRequirement");
    XmlToTypeMappings::AddMapping<BuildableBuildingStartedRequirement>("buildableBuildingStartedRequirement");
}

// A menu and its button are separate components, so each has an entry. The construction behaviours
// need none for their own use, as the item's component adds them to the object by class.
void RegisterComponents() {
    RegisterComponent<Building>("Building");
    RegisterComponent<PrefabItemBehaviour>("PrefabItemBehaviour");
    RegisterComponent<DestroyOnTargetInactive>("DestroyOnTargetInactive");
    RegisterComponent<BuildableBuildingInfoPanel>("BuildableBuildingInfoPanel");
    RegisterComponent<BuildableRepairMenu>("BuildableRepairMenu");
    RegisterComponent<BuildableRepairButton>("BuildableRepairButton");
    RegisterComponent<BuildableLockedMenu>("BuildableLockedMenu");
    RegisterComponent<RemoveBuildingMenu>("RemoveBuildingMenu");
    RegisterComponent<RemoveBuildingButton>("RemoveBuildingButton");
}

}  // namespace

void RegisterBuildings() {
    RegisterRecordKinds();
    RegisterBuildingKinds();
    RegisterRequirementKinds();
    RegisterComponents();
    // An entry here does not mean that an instance exists at any given moment:
    // PlaceTableRequirement still tests the layout manager for null before asking it for the
    // displayed layout.
    RegisterGroundManager<LayoutManager>("LayoutManager");
    RegisterGroundManager<BuildingManager>("BuildingManager");
}
