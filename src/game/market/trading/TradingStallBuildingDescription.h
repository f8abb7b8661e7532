#pragma once

#include <string>

#include "game/world/buildings/BuildingItemComponent.h"

/// <tradingStallBuilding>: the building through which the player reaches the market.
class TradingStallBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The stall's model with goods on it.
    std::string activePrefab;
};

namespace Item {

class TradingStallBuildingComponent : public BuildingItemComponent {
public:
    explicit TradingStallBuildingComponent(TradingStallBuildingDescription* description)
        : BuildingItemComponent(description), tradingStallBuildingDescription(description) {}

    /// Built and unpacked: a stall without construction counts as built.
    bool IsCompleted() const;
    /// The own town's stall, or a visited one's.
    Component* CreateGameObjectComponent(SceneObject* object) override;

    const Ptr<TradingStallBuildingDescription> tradingStallBuildingDescription;
};

}  // namespace Item
