/*
 * Runs a reward box from the first tap to the closing of its menu. A tap claims the rewards and
 * hands the filtered list to the box, which fills its slots in the same order and plays its clips.
 * Collecting applies the rewards, starts their icons from the slots, hides the slots and waits for
 * the box's clip to end before it deactivates the menu. A reward and its slot are tied only by
 * their shared index, so the list must keep its order between the two clicks.
 */
#include "game/ui/flying/MysteryBoxMenu.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/model/QuestRewards.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

void MysteryBoxRewardContainer::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("countLabel", countLabel);
}

void MysteryBoxRewardContainer::SetReward(LootReward* reward) {
    MenuUtils::Clear(iconContainer);
    rewardIcon = reward ? reward->CreateIcon(iconContainer) : nullptr;
    if (rewardIcon) {
        MenuUtils::SetUILayer(rewardIcon);
        StartTask(MenuUtils::SyncRenderQueueFromUIPanel(rewardIcon, 1));
    }
    if (countLabel) {
        const int count = reward ? reward->GetCount() : 0;
        countLabel->SetText(std::to_string(count));
        // A single piece needs no number: a count of 3 shows "3", while 1 or 0 hides the label.
        countLabel->SetActive(count > 1);
    }
}

void MysteryBoxAsset::OnCreated() {
    // Slots that start inactive are needed too, since Open decides which ones to switch on.
    const auto slots = Object()->GetAllInChildren<MysteryBoxRewardContainer>(Inactive::Include);
    rewardContainers.assign(slots.begin(), slots.end());
    animation = Object()->GetInChildren<ClipPlayer>();
}

void MysteryBoxAsset::Open(const LootRewards& rewards) {
    for (std::size_t i = 0; i < rewardContainers.size(); ++i) {
        rewardContainers[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) {
            rewardContainers[i]->SetReward(rewards[i]);
        }
    }
    if (animation) {
        // The count is held within 1 to 5 and turned into an index: none and one both give 0,
        // three give 2, eight give 4. Both arrays are read with it, so they must stay equally
        // long.
        const std::size_t variant = std::clamp<std::size_t>(rewards.size(), 1, OPEN_ANIMATION.size()) - 1;
        animation->Play(OPEN_ANIMATION[variant]);
        animation->Queue(OPEN_IDLE_ANIMATION[variant]);
    }
}

void MysteryBoxAsset::Disappear() {
    for (MysteryBoxRewardContainer* slot : rewardContainers) {
        slot->SetActive(false);
    }
    // Without this clip the idle loop would keep the menu waiting for ever.
    if (animation && !animation->Play(DISAPPEAR_ANIMATION)) {
        animation->Stop();
    }
}

bool MysteryBoxAsset::IsAnimating() const {
    return animation && animation->IsPlaying();
}

bool MysteryBoxAsset::IsOpening() const {
    return animation &&
           std::ranges::any_of(OPEN_ANIMATION, [this](const char* clip) { return animation->IsPlaying(clip); });
}

SceneObject* MysteryBoxAsset::RewardIcon(std::size_t index) const {
    return index < rewardContainers.size() ? rewardContainers[index]->RewardIcon() : nullptr;
}

void MysteryBoxBaseMenu::DeclareFields(Fields& fields) {
    fields.Add("collectButton", collectButton);
    fields.Add("flyIconScale", flyIconScale);
    fields.Add("mysteryBoxAsset", mysteryBoxAsset);
    fields.Operation("OnClick", &MysteryBoxBaseMenu::OnClick);
    fields.Operation("OnCollectClick", &MysteryBoxBaseMenu::OnCollectClick);
}

void MysteryBoxBaseMenu::OnCreated() {
    MenuUtils::SetActive(collectButton, false);
}

void MysteryBoxBaseMenu::OnClick() {
    if (state != State::Closed) {
        return;
    }
    state = State::Open;
    // First, so that the player can leave even if claiming fails.
    MenuUtils::SetActive(collectButton, true);
    rewards = CreateRewards();
    // Quest task rewards leave the list before the box sees it, so they take no slot and are not
    // applied on collecting.
    std::erase_if(rewards, [](LootReward* reward) { return As<LootQuestTaskReward>(reward) != nullptr; });
    if (mysteryBoxAsset) {
        mysteryBoxAsset->Open(rewards);
    }
}

void MysteryBoxBaseMenu::OnCollectClick() {
    if (state != State::Open) {
        return;
    }
    state = State::Collected;
    // A reward without a slot or an icon is still applied. This runs before Disappear, while the
    // slots are still active.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) {
            continue;
        }
        MainController::GetLocalPlayer()->ApplyLootReward(rewards[i]);
        if (SceneObject* icon = mysteryBoxAsset ? mysteryBoxAsset->RewardIcon(i) : nullptr) {
            FlyIcon::CreateFromReward(rewards[i], icon, icon)->scale = flyIconScale;
        }
    }
    MenuUtils::SetActive(collectButton, false);
    if (mysteryBoxAsset) {
        mysteryBoxAsset->Disappear();
    }
    StartTask(CloseWhenBoxIsGone());
}

Task MysteryBoxBaseMenu::CloseWhenBoxIsGone() {
    // Without a box, or with one that has no animation, the menu closes without waiting a frame.
    while (mysteryBoxAsset && mysteryBoxAsset->IsAnimating()) {
        co_await NextFrame();
    }
    GetMenuBase()->Deactivate();
}
