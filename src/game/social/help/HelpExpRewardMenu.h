#pragma once

#include <string>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class LootReward;
class RewardEntry;

/// Shows what the full help bar paid, and how long until helping earns points again. Closing it collects the reward.
class HelpExpRewardMenu : public MenuElement {
public:
    static HelpExpRewardMenu* Show(LootReward* reward);

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override;

    /// The cooldown left, as the help bar shows it too.
    static std::string FormatCooldown(int seconds);

private:
    void SetReward(LootReward* reward);

    Template rewardEntryPrefab;
    Ref<LayoutGrid> rewardGrid;
    Ref<RewardEntry> rewardEntry;
    Ref<Label> cooldownLabel;
};
