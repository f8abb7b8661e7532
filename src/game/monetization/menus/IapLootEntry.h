#pragma once

#include <string_view>

#include "game/ui/menus/MenuElement.h"

class Label;
class LootReward;

/// One reward of an offer. A template may leave out any of its parts.
class IapLootEntry : public MenuElement {
public:
    /// The icon's template, if one is named, stands beside the reward's own icon, or else in its place.
    void SetLootReward(std::string_view iconTemplate, LootReward& reward);

    void DeclareFields(Fields& fields) override;

private:
    void CreateRewardIcon(LootReward& reward);

    Ref<SceneObject> iconContainer;
    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardCountLabel;
    Ref<Label> rewardNameLabel;
};
