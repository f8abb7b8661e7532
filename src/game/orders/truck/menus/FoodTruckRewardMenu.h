#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class FoodTruckOrderItem;
class LayoutGrid;
class LootReward;
class RewardEntry;

/// Hands out the pending rewards of a collected order. However it is closed, they fly and the truck leaves.
class FoodTruckRewardMenu : public MenuElement {
public:
    void Show(FoodTruckOrderItem* collectedOrder, const std::vector<Ptr<LootReward>>& lootRewards);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void CollectRewards();

    Template entryTemplate;
    Ref<LayoutGrid> grid;
    float flyIconEndScale = 0.1f;

    /// Null once the rewards have been handed out.
    Ptr<FoodTruckOrderItem> order;
    std::vector<Ref<RewardEntry>> entries;
    std::vector<Ptr<LootReward>> questRewards;
};

namespace Menus {
inline constexpr Resident<FoodTruckRewardMenu> foodTruckRewardMenu{"FoodTruckRewardMenu"};
}
