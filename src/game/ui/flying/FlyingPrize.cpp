/*
 * Shows rewards as icons on a prize object, plays its animation, then credits the rewards and
 * sends the icons off to their targets. CreateFlyingPrizes makes the object and hands it the
 * rewards; the icons are set up on named anchors before an animation is chosen. A task waits for
 * that animation, applies the rewards, starts a FlyIcon for each icon and destroys the prize. The
 * icon list runs parallel to the anchor names, with null where there is no icon, so an index leads
 * back to its reward.
 */
#include "game/ui/flying/FlyingPrize.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"

namespace {

constexpr int kIconDepth = 100;

struct PrizeEvents {
    Event<FlyIcon*> flyIconCreated;
};

}  // namespace

void FlyingPrize::CreateFlyingPrizes(SceneObject* place, const Template& prizeTemplate, LocalPlayer* /*player*/,
                                     const Rewards& rewards, const std::vector<std::string>& anchorNames,
                                     std::string_view animationName) {
    SceneObject* prize = MenuUtils::CreateFromTemplate(prizeTemplate, place);
    if (!prize) {
        // The rewards must not stay pending for want of a template.
        prize = SceneObject::Create("FlyingPrize", place);
    }
    // The prize is made at the place to get its position, then moved to the foreground panel
    // without shifting on the screen.
    prize->SetParent(Menus::IngameUIPanelForeground(), Keep::World);
    prize->Add<FlyingPrize>()->AddRewardsToPlayerWithAnimation(rewards, anchorNames, animationName);
}

Event<FlyIcon*>& FlyingPrize::FlyIconCreated() {
    return PerRun<PrizeEvents>().flyIconCreated;
}

void FlyingPrize::AddRewardsToPlayerWithAnimation(const Rewards& rewards, const std::vector<std::string>& anchorNames,
                                                  std::string_view animationName) {
    SetActive(true);
    Utils::SceneObjectUtils::SetChildrenActive(Object(), true);
    pendingRewards = rewards;
    // Nulls go before anything reads the list, as the loops below use its entries unchecked.
    std::erase(pendingRewards, nullptr);

    for (const std::string& anchorName : anchorNames) {
        // The size of the list before the addition is the index of this anchor. A missing anchor
        // adds a null, so the later ones keep their numbers.
        icons.emplace_back(SetUpAnchor(anchorName, GetMappedReward(icons.size())));
    }
    // Comes after the icons are made, because clip players inside them must be recognised and left
    // running.
    ClipPlayer* animation = ChooseAnimation(animationName);

    for (const LootReward* reward : pendingRewards) {
        FlyIconTarget::NotifyRewardletStart(reward->GetRewardletTarget());
    }
    if (animation) {
        animation->Stop();
        animation->Play(animationName);
    }
    // Ends a wait from an earlier call, so that two tasks do not credit the same pending rewards.
    StopAllTasks();
    StartTask(FlyWhenStopped(animation));
}

LootReward* FlyingPrize::GetMappedReward(std::size_t anchorIndex) const {
    // Anchors beyond the last reward share it: with two rewards, anchors 0, 1 and 2 get rewards 0,
    // 1 and 1.
    return pendingRewards.empty() ? nullptr : pendingRewards[std::min(anchorIndex, pendingRewards.size() - 1)].Get();
}

SceneObject* FlyingPrize::SetUpAnchor(std::string_view anchorName, LootReward* reward) {
    SceneObject* anchor = Utils::SceneObjectUtils::FindChildWithName(Object(), anchorName);
    if (!anchor) {
        Log::Warning("The prize {} has no anchor {}", Object()->Name(), anchorName);
        return nullptr;
    }
    SceneObject* icon = reward ? reward->CreateIcon(anchor) : nullptr;
    if (icon) {
        // Depths add up, so the icon's inner widgets rise with it and keep their places in it.
        icon->SetLocalPosition({});
        if (Widget* widget = icon->GetInChildren<Widget>()) {
            widget->SetDepth(kIconDepth);
            widget->SetPivot(Pivot::Center);
            widget->Object()->SetLocalPosition({});
        }
    }
    return icon;
}

// Returns the last player that has the clip, or null. Other players are switched off, except one
// on the prize itself, which would take the whole prize with it, and those that belong to an icon.
ClipPlayer* FlyingPrize::ChooseAnimation(std::string_view animationName) {
    ClipPlayer* chosen = nullptr;
    for (ClipPlayer* player : Object()->GetAllInChildren<ClipPlayer>()) {
        const auto isIcon = [player](SceneObject* icon) { return icon && player->Object()->IsInside(icon); };
        if (player->HasClip(animationName)) {
            chosen = player;
        } else if (player->Object() != Object() && std::ranges::none_of(icons, isIcon)) {
            player->SetActive(false);
        }
    }
    return chosen;
}

Task FlyingPrize::FlyWhenStopped(Ref<ClipPlayer> animation) {
    // The rewards may be credited only after this prize has been made, as a level's are.
    do {
        // Waits at least one frame, even without an animation, and also stops waiting if the
        // player is destroyed.
        co_await NextFrame();
    } while (animation && animation->IsPlaying());

    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        // Loops over a copy, so that applying a reward cannot disturb the loop by changing the
        // pending list.
        for (LootReward* reward : Rewards(pendingRewards)) {
            player->ApplyLootReward(reward);
        }
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (SceneObject* icon = icons[i]) {
            // The icons have to leave the prize before it is destroyed below, or they would go
            // with it.
            icon->SetParent(Menus::IngameUIPanelForeground(), Keep::World);
            // The icon is its own starting point, so it flies from where the animation left it. An
            // icon exists only if its anchor had a reward, so the look-up gives one here.
            FlyIconCreated().Fire(FlyIcon::AddTo(icon, icon, GetMappedReward(i)->GetRewardletTarget()));
        }
    }
    Destroy(Object());
}
