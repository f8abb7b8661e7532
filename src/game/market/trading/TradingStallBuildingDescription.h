#pragma once

#include <string>

#include "game/items/ItemComponent.h"

/// <tradingStallBuilding>: the building through which the player reaches the market.
class TradingStallBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The stall's model with goods on it.
    std::string activePrefab;
};

namespace Item {

class TradingStallBuildingComponent : public ItemComponent {
public:
    explicit TradingStallBuildingComponent(TradingStallBuildingDescription* description)
        : ItemComponent(description), tradingStallBuildingDescription(description) {}

    /// Built and unpacked: a stall without construction counts as built.
    bool IsCompleted() const;

    const Ptr<TradingStallBuildingDescription> tradingStallBuildingDescription;
};

}  // namespace Item
