/*
 * Reads the stall's activePrefab from its XML element and makes the item component that tells
 * whether the stall is completed.
 */
#include "game/market/trading/TradingStallBuildingDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/BaseItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

void TradingStallBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("activePrefab", activePrefab);
}

Ptr<Item::ItemComponent> TradingStallBuildingDescription::CreateComponent() {
    return Make<Item::TradingStallBuildingComponent>(this);
}

namespace Item {

bool TradingStallBuildingComponent::IsCompleted() const {
    const BaseItem* item = GetItem();
    const auto* construction = item ? item->FindComponent<BuildableBuildingComponent>() : nullptr;
    // Without an item the answer is false; the item is tested first because the construction
    // component can only be looked up through it.
    return item && (!construction || construction->IsBuildingUnpacked());
}

}  // namespace Item
