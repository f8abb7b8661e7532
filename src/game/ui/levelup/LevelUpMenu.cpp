/*
 * Runs the level-up menu as one or two pages: first what the new level unlocks, if anything, then
 * its rewards, which the last click collects. Show prepares the avatar and the level and picks the
 * first page; the validate button moves on according to currentState. Both pages go through
 * ShowPage, which lays out the entries and starts the task that reveals them and then frees the
 * button. The level itself is raised only in CollectRewards, so until then the menu works with the
 * player's next level. The loots made for the rewards page are kept and are the ones handed over
 * at the end.
 */
#include "game/ui/levelup/LevelUpMenu.h"

#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/OutfitType.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/ui/flying/FlyingPrize.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/levelup/LevelUnlocks.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

constexpr const char* kExpansionIconTemplate = "UI/icons/ExpansionIcon";
/// What the band's title keeps clear of the screen's edge when the entries must shrink to fit.
constexpr float kEdgeMargin = 24;

// Does nothing without an animator, so callers needn't check for an avatar first.
void PickVariant(StateAnimator* animator, std::string_view parameter, int variants) {
    if (animator) {
        animator->SetInt(StateAnimator::Hash(parameter), Random::Range(0, variants));
    }
}

}  // namespace

void LevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("flyingRewardPrefab", flyingRewardPrefab);
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("unlockEntryPrefab", unlockEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("unlockGrid", unlockGrid);
    fields.Add("levelNumberLabel", levelNumberLabel);
    fields.Add("rewardEntrySpacing", rewardEntrySpacing);
    fields.Add("unlockEntrySpacing", unlockEntrySpacing);
    fields.Add("avatarContainer", avatarContainer);
    fields.Add("avatarController", avatarController);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("disabledButton", disabledButton);
    fields.Add("validateButton", validateButton);
    fields.Add("validateButtonLabel", validateButtonLabel);
    fields.Add("entriesLabel", entriesLabel);
    fields.Operation("OnValidateButtonClicked", &LevelUpMenu::OnValidateButtonClicked);
}

// The order matters: the avatar's animator must be there before ShowRewards triggers it, and the
// level description before the entries are made from it.
void LevelUpMenu::Show() {
    GetMenuBase()->Activate();
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(HUD_HIDE_GROUP, false);
    }
    MenuUtils::Clear(unlockGrid);
    MenuUtils::Clear(rewardGrid);
    CreateAvatar();
    newLevelDescription = MainController::GetLocalPlayer()->GetNextLevel();
    levelNumberLabel->SetText(std::to_string(newLevelDescription->level));

    if (const Entries unlocks = CreateUnlockEntries(); !unlocks.empty()) {
        ShowUnlocks(unlocks);
    } else {
        // ShowRewards reads the state to tell whether an unlocks page came before. Setting it here
        // keeps a state left from an earlier showing from being taken for one.
        currentState = LevelUpMenuState::Rewards;
        ShowRewards(CreateRewardEntries());
    }
}

void LevelUpMenu::OnEnabled() {
    Screen::ResizedEvent().Subscribe(this, &LevelUpMenu::FitEntriesToScreen);
}

void LevelUpMenu::OnDisabled() {
    Screen::ResizedEvent().UnsubscribeAll(this);
    // The resize handler is removed in any case, but the HUD and the entries are put in order only
    // while the game is still playing.
    if (!MainController::IsPlaying()) {
        return;
    }
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        // Undoes the hiding of the group in Show.
        hud->RestoreActiveStates(HUD_HIDE_GROUP);
    }
    Destroy(avatar);
    MenuUtils::Clear(rewardGrid);
    MenuUtils::Clear(unlockGrid);
}

void LevelUpMenu::CreateAvatar() {
    avatar = MenuUtils::CreateFromTemplate(avatarPrefab, avatarContainer);
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    const GameActor* actor = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
    if (avatar && actor) {
        actor->SetAvatarOutfit(avatar, OutfitType::Casual);
    }
    MenuUtils::SetUILayer(avatarContainer);
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(avatarContainer, 1));
    // Set to null as well when no avatar was made, so that an animator of an earlier avatar isn't
    // used again.
    avatarAnimator = avatar ? avatar->GetInChildren<StateAnimator>() : nullptr;
    if (avatarAnimator) {
        avatarAnimator->SetController(MotionController::Load(avatarController));
    }
}

// Returns an empty list when the level unlocks nothing or the first entry can't be created, and
// Show then goes straight to the rewards.
LevelUpMenu::Entries LevelUpMenu::CreateUnlockEntries() {
    Entries entries;
    for (const LevelUnlock& unlock : LevelUnlocks::At(newLevelDescription->level, NowUtc())) {
        SceneObject* entry = MenuUtils::CreateFromTemplate(unlockEntryPrefab, unlockGrid);
        if (!entry) {
            break;
        }
        // New land comes without an item, so its icon is made from a fixed template.
        SceneObject* icon =
            unlock.item ? unlock.item->CreateIcon(entry) : MenuUtils::CreateFromTemplate(kExpansionIconTemplate, entry);
        entry->Get<UnlockItemEntry>()->SetEntry(icon, unlock.nameId, unlock.toolTipId, unlock.count);
        entries.emplace_back(entry);
    }
    return entries;
}

LevelUpMenu::Entries LevelUpMenu::CreateRewardEntries() {
    // Stored in the member because CollectRewards needs the same loots again: the player is given
    // what this page was built from.
    loots = newLevelDescription->CreateLevelUpLoots();
    Entries entries;
    for (LootReward* reward : DisplayableRewards()) {
        if (SceneObject* entry = MenuUtils::CreateFromTemplate(rewardEntryPrefab, rewardGrid)) {
            entry->Get<RewardEntry>()->SetReward(reward);
            entries.emplace_back(entry);
        }
    }
    return entries;
}

// Filters a copy. The script group rewards get no entry and no flying prize, but they stay in
// loots and so still reach TryLevelUp.
LootRewards LevelUpMenu::DisplayableRewards() const {
    LootRewards rewards = loots ? loots->rewards : LootRewards();
    std::erase_if(rewards, IsScriptGroupReward);
    return rewards;
}

void LevelUpMenu::ShowUnlocks(const Entries& entries) {
    entriesLabel->SetTextId(LOCALIZATION_UNLOCKS_KEY);
    validateButtonLabel->SetTextId(LOCALIZATION_NEXT_KEY);
    ShowPage(LevelUpMenuState::Unlocks, entries, unlockEntrySpacing);
    StartTask(ShowAvatarAfterFadeIn());
}

void LevelUpMenu::ShowRewards(const Entries& entries) {
    // Must be read before ShowPage overwrites the state.
    const bool hadUnlocks = currentState == LevelUpMenuState::Unlocks;
    // The variant is set ahead of the trigger, so that it's in place when the animator reacts.
    PickVariant(avatarAnimator, REWARDS_ANIMATION_KEY, REWARDS_ANIMATION_COUNT);
    if (avatarAnimator) {
        avatarAnimator->Trigger(hadUnlocks ? REWARDS_ANIMATION_TRIGGER : NO_UNLOCKS_ANIMATION_TRIGGER);
    }
    entriesLabel->SetTextId(LOCALIZATION_REWARDS_KEY);
    validateButtonLabel->SetTextId(LOCALIZATION_COLLECT_REWARDS_KEY);
    ShowPage(LevelUpMenuState::Rewards, entries, rewardEntrySpacing);
    // After an unlocks page the avatar is on the screen already, and starting the task again would
    // hide it once more.
    if (!hadUnlocks) {
        StartTask(ShowAvatarAfterFadeIn());
    }
}

void LevelUpMenu::ShowPage(LevelUpMenuState state, const Entries& entries, float spacing) {
    currentState = state;
    // A reveal still running for the page before would otherwise go on and free the button before
    // the new entries are shown.
    animateEntries.Stop();
    SetConfirmable(false);
    unlockGrid->SetActive(state == LevelUpMenuState::Unlocks);
    rewardGrid->SetActive(state == LevelUpMenuState::Rewards);

    // Centres the row on 0. Three entries with a spacing of 100 give a half width of 150 and
    // places at -100, 0 and 100, with the title at the row's left end, -150.
    const float halfWidth = spacing * static_cast<float>(entries.size()) / 2;
    float x = spacing / 2 - halfWidth;
    for (SceneObject* entry : entries) {
        // Hidden until RevealEntries reaches it.
        entry->SetActive(false);
        entry->SetLocalPosition({x, 0, 0});
        x += spacing;
    }
    SceneObject* title = entriesLabel->Object();
    title->SetLocalPosition({-halfWidth, title->LocalPosition().y, title->LocalPosition().z});
    // Kept for FitEntriesToScreen, which also runs on a resize, when the entries aren't at hand.
    entriesHalfWidth = halfWidth;
    FitEntriesToScreen();

    animateEntries = StartTask(RevealEntries(entries));
}

void LevelUpMenu::FitEntriesToScreen() {
    // The title and the grids share a parent, which shrinks when a level brings more than the screen is wide.
    const float fit =
        (Utils::WidgetUtils::GetManualScreenWidth() / 2 - kEdgeMargin) / (entriesHalfWidth + entriesLabel->Width());
    // Only shrinks, as the scale is capped at 1. With a screen width of 1000, a half width of 375
    // and a title 220 wide, 476 / 595 gives a scale of 0.8.
    entriesLabel->Object()->Parent()->SetLocalScale(Vec3(std::min(fit, 1.0f)));
}

Task LevelUpMenu::ShowAvatarAfterFadeIn() {
    MenuUtils::SetActive(avatar, false);
    // With no fade the avatar appears without a wait.
    if (const float seconds = GetMenuBase()->FadeInDuration(); seconds > 0) {
        co_await Seconds(seconds);
    }
    MenuUtils::SetActive(avatar, true);
    // Read after the wait, when the page may have changed: on the rewards page ShowRewards has
    // already picked the variant.
    if (currentState == LevelUpMenuState::Unlocks) {
        PickVariant(avatarAnimator, UNLOCKS_ANIMATION_KEY, UNLOCKS_ANIMATION_COUNT);
    }
}

// Takes the list by value, since the task runs on over many frames after ShowPage's caller has let
// go of its own.
Task LevelUpMenu::RevealEntries(Entries entries) {
    for (const Ref<SceneObject>& entry : entries) {
        entry->SetActive(true);
        const Ref<StateAnimator> animator = entry->GetInChildren<StateAnimator>();
        // Holds the next entry back until this one's animation has played through once. An entry
        // without an animator or controller isn't waited for.
        while (animator && animator->Controller() && animator->CurrentState().normalizedTime < 1) {
            co_await NextFrame();
        }
    }
    // Reached after the last entry, or at once when the page has none, so an empty page can still
    // be left.
    SetConfirmable(true);
}

// Exactly one of the two buttons is shown, so the menu can't be confirmed while entries are still
// appearing.
void LevelUpMenu::SetConfirmable(bool confirmable) {
    disabledButton->SetActive(!confirmable);
    validateButton->SetActive(confirmable);
}

// The first click after an unlocks page builds the rewards; only a click on the rewards page
// collects them.
void LevelUpMenu::OnValidateButtonClicked() {
    if (currentState == LevelUpMenuState::Unlocks) {
        ShowRewards(CreateRewardEntries());
    } else {
        CollectRewards();
    }
}

void LevelUpMenu::CollectRewards() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    int index = 0;
    // If the player can't level up, no prizes fly, but the steps after the loop still run and the
    // menu closes.
    for (const Ptr<LootReward>& reward : player->CanLevelUp() ? DisplayableRewards() : LootRewards()) {
        // DisplayableRewards gives the same order as when the entries were made, so the first
        // prize starts at the first entry, and so on. A reward beyond the last child starts from
        // the grid itself.
        SceneObject* place = index < rewardGrid->ChildCount() ? rewardGrid->Child(index++) : rewardGrid.Get();
        FlyingPrize::CreateFlyingPrizes(place, flyingRewardPrefab, player, {reward}, FLYING_REWARD_ANCHORS,
                                        FLYING_REWARD_ANIMATION);
    }
    // Comes after the prizes are made, which need loots and the entries in the grid; both are gone
    // once the members are reset and OnDisabled has cleared the grid.
    player->TryLevelUp(loots);
    newLevelDescription = nullptr;
    loots = nullptr;
    GetMenuBase()->BackToPreviousMenu();
}
