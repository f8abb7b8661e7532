#pragma once

#include "game/items/ItemComponent.h"

namespace Requirements {
class RequirementGroup;
}

/// <tradable>: the item may be put on sale on the market.
class TradableDescription : public ItemComponentDescription {
public:
    static constexpr int START_TRADING_PRICE_DEFAULT = 1;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;
    /// Met when there are none.
    bool AreSellRequirementsSatisfied() const;

    /// Per unit, in coins: the price proposed for a new sale.
    int startTradingPrice = START_TRADING_PRICE_DEFAULT;
    /// Per unit, in coins.
    int maxTradingPrice = 0;
    /// The largest amount in one sale, in place of the market's own when above 0.
    int maxTradingCount = 0;
    Ptr<Requirements::RequirementGroup> sellRequirements;
};

class TradableComponent : public Item::ItemComponent {
public:
    explicit TradableComponent(TradableDescription* description)
        : ItemComponent(description), tradableDescription(description) {}

    const Ptr<TradableDescription> tradableDescription;
};
