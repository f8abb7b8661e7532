#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class FlyIcon;
class Label;
class LootReward;

/// One reward in a menu. See UI/Rewards/RewardEntry.
class RewardEntry : public Component {
public:
    /// Without a text it shows the reward's name.
    void SetReward(LootReward* newReward, std::string_view text = {});
    LootReward* Reward() const { return reward; }
    SceneObject* IconContainer() const { return iconContainer; }
    /// Sends the icon itself flying to the HUD. Null when there is none.
    FlyIcon* CreateFlyIcon();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> nameLabel;
    Ref<SceneObject> iconContainer;
    Ptr<LootReward> reward;
};

/// A reward that may come several times.
class PromoGiftRewardEntry : public RewardEntry {
public:
    /// Shown from 2 on.
    void SetRewardCount(int count);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { SetRewardCount(rewardCount); }

private:
    Ref<Label> rewardCountLabel;
    int rewardCount = 0;
};

/// Something that a new level unlocks.
class UnlockItemEntry : public Component {
public:
    /// Takes the icon, if there is one, in. A count other than 0 is the "amount" of both texts.
    void SetEntry(SceneObject* icon, std::string_view nameId, std::string_view toolTipId, int count = 0);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> nameLabel;
    Ref<SceneObject> iconContainer;
};
