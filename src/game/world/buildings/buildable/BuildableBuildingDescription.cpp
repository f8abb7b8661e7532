/*
 * Maps the construction data of buildings to XML fields and creates the item component that runs
 * the works. The single-level and multi-level descriptions share one set of fields and differ here
 * just in the component they make, while a level declares its own time and looks. The checks on
 * cost and requirements let other code ask about the works before starting them.
 */
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

void BuildableBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Seconds("buildTime", buildTime);
    fields.Attribute("lockedPrefab", lockedPrefab);
    fields.Attribute("unbuiltPrefab", unbuiltPrefab);
    fields.Attribute("constructionPrefab", constructionPrefab);
    fields.Attribute("completePrefab", completePrefab);
    fields.Attribute("lockedMenuPrefab", lockedMenuPrefab);
    fields.Attribute("buildMenuPrefab", buildMenuPrefab);
    fields.Attribute("buildMenuImagePrefab", buildMenuImagePrefab);
    fields.Attribute("titleText", titleText);
    fields.Attribute("descriptionText", descriptionText);
    fields.Attribute("unpackEffectPrefab", unpackEffectPrefab);
    // Both children are optional: a missing cost counts as free, and missing requirements are
    // handled by the null check in AreRequirementsSatisfied.
    fields.Child("cost", cost);
    fields.Child("requirements", requirements);
    Lootable::DeclareField(fields, completeLootable, "completeLoot");
}

Ptr<Item::ItemComponent> BuildableBuildingDescription::CreateComponent() {
    return Make<Item::BuildableBuildingComponent>(this);
}

// The null test must stay first, since it guards the call. A building without a cost is affordable
// to every player.
bool BuildableBuildingDescription::CanAffordToBuild(LocalPlayer& player) const {
    return !cost || cost->CanAfford(player);
}

bool BuildableBuildingDescription::IsFreeToBuild(LocalPlayer& player) const {
    return !cost || cost->IsFree(player);
}

bool BuildableBuildingDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

Ptr<Item::ItemComponent> MultiLevelBuildableBuildingDescription::CreateComponent() {
    return Make<MultiLevelBuildableBuildingComponent>(this);
}

// The level's cost and requirements are members of its base, so only the time and the two looks
// are added here.
void BuildableBuildingLevelDescription::DeclareFields(XmlFields& fields) {
    BuildingLevelDescription::DeclareFields(fields);
    fields.Seconds("buildTime", buildTime);
    fields.Attribute("constructionPrefab", constructionPrefab);
    fields.Attribute("completePrefab", completePrefab);
}
