/*
 * Tests conditions on buildings, with parameters read from XML attributes and answers taken from
 * the live state at the moment of asking. The shop conditions match an item by its category and
 * inherit their counting, except the one that counts kinds and walks the player's items itself.
 * The cell condition looks its building up on the grid, and the two after it look theirs up among
 * the tested player's items. These then judge the building's construction component, and what its
 * absence means differs from one condition to the next.
 */
#include "game/world/buildings/BuildingRequirements.h"

#include <unordered_set>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"

namespace Requirements {

namespace {

// Null both without a tested player and without such an item, so the callers treat the two cases
// alike.
const Item::BaseItem* FindOwned(const RequirementContext* context, int buildingId) {
    const LocalPlayer* player = TestedPlayer(context);
    return player ? player->FindItem(buildingId) : nullptr;
}

const Item::BuildableBuildingComponent* ConstructionOf(const Item::BaseItem& item) {
    return item.FindComponent<Item::BuildableBuildingComponent>();
}

}  // namespace

bool PlaceTableRequirement::IsMatchingBuildingItem(const Item::BuildingItem& building) const {
    // Without a layout manager the default layout is the one tested.
    const LayoutManager* layouts = LayoutManager::Instance();
    return building.IsVisibleInLayout(layouts ? layouts->DisplayLayoutId() : Item::BuildingItem::kDefaultLayoutId);
}

std::string PlaceTableRequirement::GetDefaultDescriptionText() const {
    return Utils::LocalizationUtils::Get("PlaceTableRequirementDescription");
}

void OwnShopItemRequirement::DeclareFields(XmlFields& fields) {
    OwnItemRequirement::DeclareFields(fields);
    fields.Attribute("category", category, ItemCategory::None);
}

// Only the description matters here, so an owned item and a stashed one are judged by the same
// rule.
bool OwnShopItemRequirement::ItemMatch(const Item::BaseItem& item) const {
    return ItemMatchInStash(*item.description);
}

bool OwnShopItemRequirement::ItemMatchInStash(const ItemDescription& description) const {
    const auto* building = As<BuildingItemDescription>(&description);
    return building && MatchBuildingItemDescription(*building);
}

std::string OwnShopItemRequirement::GetItemName() const {
    return Utils::LocalizationUtils::Get(EnumName(category));
}

bool OwnShopItemRequirement::MatchBuildingItemDescription(const BuildingItemDescription& description) const {
    return description.category == category;
}

// The stash test is inherited unchanged, so a stashed building still matches by category alone. An
// item without a construction component does not match here.
bool OwnCompletedShopItemRequirement::ItemMatch(const Item::BaseItem& item) const {
    const auto* construction = ConstructionOf(item);
    return OwnShopItemRequirement::ItemMatch(item) && construction && construction->IsBuildingCompleted(NowUtc());
}

int OwnUniqueBuildingItemRequirement::GetCurrentCount(int maxCount) const {
    const LocalPlayer* player = TestedPlayer();
    if (!player) {
        return 0;
    }
    // Ids go into a set, so duplicates fall away: matching items of kinds 5, 5 and 9 give 2, or 1
    // when maxCount is 1. A maxCount of 0 or less sets no cap.
    std::unordered_set<int> kinds;
    for (const Item::BaseItem* item : player->GetOwnedItems()) {
        if (ItemMatch(*item)) {
            kinds.insert(item->description->id);
        }
    }
    const int found = static_cast<int>(kinds.size());
    return maxCount > 0 ? std::min(found, maxCount) : found;
}

void BuildingBuiltRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("gridX", gridX);
    fields.Attribute("gridY", gridY);
    fields.Attribute("built", built);
}

bool BuildingBuiltRequirement::IsSatisfied(const RequirementContext*) const {
    const Building* building =
        GameGrid::Instance() ? As<Building>(GameGrid::GetBuildingAtGridPosition({gridX, gridY})) : nullptr;
    // An empty cell fails for both values of the built flag.
    if (!building) {
        return false;
    }
    const auto* construction = ConstructionOf(*building->baseItem);
    // No construction component means nothing is left to build, so such a building passes only
    // when built is true.
    const bool isCompleted = !construction || construction->IsBuildingCompleted(NowUtc());
    return isCompleted == built;
}

void BuildingUnpackRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("buildingId", buildingId);
    fields.Attribute("unpacked", unpacked);
}

bool BuildingUnpackRequirement::IsSatisfied(const RequirementContext* context) const {
    const Item::BaseItem* building = FindOwned(context, buildingId);
    // Not owning the building fails even when unpacked is false.
    if (!building) {
        return false;
    }
    const auto* construction = ConstructionOf(*building);
    return !construction || construction->IsBuildingUnpacked() == unpacked;
}

void BuildableBuildingStartedRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("buildingId", buildingId);
}

bool BuildableBuildingStartedRequirement::IsSatisfied(const RequirementContext* context) const {
    const Item::BaseItem* building = FindOwned(context, buildingId);
    const auto* construction = building ? ConstructionOf(*building) : nullptr;
    // A building without a construction component fails here, unlike in the unpack condition: it
    // has no works that could have begun.
    return construction && construction->BuildAppointment()->HasStarted();
}

}  // namespace Requirements
