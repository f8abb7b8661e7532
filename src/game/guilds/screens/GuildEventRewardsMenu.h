#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class LayoutGrid;
class LootReward;
class RewardEntry;

/// A menu that lays a list of rewards out in a row. Closed while the game plays, it flies each entry's icon to its
/// counter and destroys itself, and then lets the subclass finish.
class GuildEventRewardsMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    void CreateRewardEntries(const std::vector<Ptr<LootReward>>& rewards);
    /// Into another grid of the menu, beside the entries made so far; all of them fly when it closes.
    void AddRewardEntries(const std::vector<Ptr<LootReward>>& rewards, LayoutGrid& grid);
    virtual void OnDisableMenu() {}

private:
    Template rewardEntryTemplate;
    Ref<LayoutGrid> rewardsGrid;
    std::vector<Ref<RewardEntry>> rewardEntries;
};
