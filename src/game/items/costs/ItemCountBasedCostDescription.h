#pragma once

#include <vector>

#include "game/items/costs/WrapperCostDescription.h"

/// <itemCountBased>: a price that rises with the number of an item that the player already owns.
class ItemCountBasedCostDescription : public WrapperCostDescription {
public:
    struct CountAndCost : Description {
        void DeclareFields(XmlFields& fields) override;

        int count = 0;
        Ptr<CostDescription> cost;
    };

    void DeclareFields(XmlFields& fields) override;

    CostDescription* GetActualCost(LocalPlayer& player) const override;
    virtual int GetItemCount(LocalPlayer& player, int maxCount) const;

    /// The game data lists them by ascending count.
    std::vector<Ptr<CountAndCost>> countAndCosts;
    int itemId = 0;
};
