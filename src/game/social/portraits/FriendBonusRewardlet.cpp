/*
 * Turns each friend bonus into an icon at the source object that first shows the helper's
 * portrait, then the reward. Creation puts the portrait under the rewardlet's moving part and
 * hides the reward's animation; the countdown later swaps the two and hands over to the base
 * class.
 */
#include "game/social/portraits/FriendBonusRewardlet.h"

#include "engine/animation/ClipPlayer.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"

void FriendBonusRewardlet::CreateFromFriendBonusRewards(const std::vector<LootFriendBonusReward>& rewards,
                                                        SceneObject* source) {
    if (!source) {
        return;
    }
    // One group covers the whole batch; a direct call for a single reward starts none.
    StartNewGroup();
    for (const LootFriendBonusReward& reward : rewards) {
        CreateFromFriendBonusReward(reward, source);
    }
}

void FriendBonusRewardlet::CreateFromFriendBonusReward(const LootFriendBonusReward& reward, SceneObject* source) {
    SceneObject* icon = reward.lootReward->CreateRewardletIcon(nullptr);
    if (!icon) {
        // With no icon there is nothing to fly, so the reward is applied to the player at once.
        MainController::GetLocalPlayer()->ApplyLootReward(reward.lootReward);
        return;
    }
    auto* rewardlet =
        AddTo<FriendBonusRewardlet>(icon, source, reward.lootReward->GetRewardletTarget(), reward.lootReward);
    rewardlet->portraitContainer =
        MenuUtils::CreateFromTemplate("UI/FunctionalBuilding/FriendBonusRewardletContainer", rewardlet->move);
    // The search includes inactive objects, so a badge that starts hidden is still found.
    rewardlet->portraitContainer->GetInChildren<UserBadge>(Inactive::Include)
        ->SetUserId(reward.helpMessageNode->helperId.value_or(""));
    rewardlet->rewardletAnimation->SetActive(false);
}

Task FriendBonusRewardlet::CountDownToFlyIcon() {
    co_await Seconds(PORTRAIT_WAIT_DURATION);
    portraitContainer->SetActive(false);
    rewardletAnimation->SetActive(true);
    // The clip leaves the icon at rest, as the usual one does.
    rewardletAnimation->Play(rewardletFriendBonusAnimationClipName);
    co_await AnimationUtils::WaitForAnimationToStop(rewardletAnimation);
    // The usual countdown starts only after the portrait's one second and the whole clip, so the
    // icon cannot fly off mid-bounce.
    co_await Rewardlet::CountDownToFlyIcon();
}
