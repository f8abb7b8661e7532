#pragma once

#include <string_view>
#include <vector>

#include "game/items/rewards/LootFriendBonusReward.h"
#include "game/items/rewards/Rewardlet.h"

/// The icon of what a friend's help paid. It shows his portrait before it turns into the reward.
class FriendBonusRewardlet : public Rewardlet {
public:
    static constexpr float PORTRAIT_WAIT_DURATION = 1;
    static constexpr std::string_view rewardletFriendBonusAnimationClipName = "FriendBonusBounce";

    /// Without a source the rewards stay pending.
    static void CreateFromFriendBonusRewards(const std::vector<LootFriendBonusReward>& rewards, SceneObject* source);
    static void CreateFromFriendBonusReward(const LootFriendBonusReward& reward, SceneObject* source);

protected:
    Task CountDownToFlyIcon() override;

private:
    Ref<SceneObject> portraitContainer;
};
