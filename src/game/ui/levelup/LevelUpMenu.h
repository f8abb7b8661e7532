/*
 * Declares a menu element that shows two pages in one window, unlocks and rewards, with one enum
 * value to tell them apart. Each page has its own grid, entry template and spacing, while both
 * hand a list of created entries to the page methods. The animated parts are tasks that can
 * outlast the call that starts them. A single constant at the end names the resident menu for the
 * rest of the game.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

// Forward declarations are enough here, since the members hold these types through Ref and Ptr. A
// source file that calls into them needs their own headers.
class Label;
class LevelDescription;
class Loots;
class StateAnimator;

// The order matches the order of the pages, and a new menu object starts at Unlocks.
enum class LevelUpMenuState { Unlocks, Rewards };

/// Celebrates the next level: first what it unlocks, then its rewards. Collecting those is what levels the player up,
/// and the only way out.
class LevelUpMenu : public MenuElement {
public:
    static constexpr const char* HUD_HIDE_GROUP = "LevelUpMenuHide";
    static constexpr const char* FLYING_REWARD_ANIMATION = "singleprize";
    static constexpr const char* NO_UNLOCKS_ANIMATION_TRIGGER = "NoUnlocks";
    static constexpr const char* REWARDS_ANIMATION_TRIGGER = "Rewards";
    /// The avatar's pose on each page is one of so many, picked by chance.
    static constexpr const char* REWARDS_ANIMATION_KEY = "RewardIndex";
    static constexpr int REWARDS_ANIMATION_COUNT = 4;
    static constexpr const char* UNLOCKS_ANIMATION_KEY = "UnlockIndex";
    static constexpr int UNLOCKS_ANIMATION_COUNT = 4;
    static constexpr const char* LOCALIZATION_UNLOCKS_KEY = "Unlocks:";
    static constexpr const char* LOCALIZATION_REWARDS_KEY = "Rewards:";
    static constexpr const char* LOCALIZATION_NEXT_KEY = "Next";
    static constexpr const char* LOCALIZATION_COLLECT_REWARDS_KEY = "Collect Rewards";

    /// Only while the local player has a next level.
    void Show();
    void OnValidateButtonClicked();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    using Entries = std::vector<Ref<SceneObject>>;

    void CreateAvatar();
    Entries CreateUnlockEntries();
    Entries CreateRewardEntries();
    LootRewards DisplayableRewards() const;
    void ShowUnlocks(const Entries& entries);
    void ShowRewards(const Entries& entries);
    void ShowPage(LevelUpMenuState state, const Entries& entries, float spacing);
    /// Again whenever the window changes its size.
    void FitEntriesToScreen();
    void CollectRewards();
    Task ShowAvatarAfterFadeIn();
    // Takes the entries by value on purpose: a coroutine goes on after its caller has returned,
    // and a reference to the caller's list could dangle by then.
    Task RevealEntries(Entries entries);
    void SetConfirmable(bool confirmable);

    // Being const, it is fixed once the menu is constructed, and it also rules out assigning one
    // menu object to another.
    const std::vector<std::string> FLYING_REWARD_ANCHORS{"anchor"};
    Template flyingRewardPrefab;
    Template rewardEntryPrefab;
    Template unlockEntryPrefab;
    Ref<SceneObject> rewardGrid;
    Ref<SceneObject> unlockGrid;
    Ref<Label> levelNumberLabel;
    float rewardEntrySpacing = 180;
    float unlockEntrySpacing = 180;
    Ref<SceneObject> avatarContainer;
    std::string avatarController;
    Template avatarPrefab;
    Ref<SceneObject> disabledButton;
    Ref<SceneObject> validateButton;
    Ref<Label> validateButtonLabel;
    Ref<Label> entriesLabel;

    TaskHandle animateEntries;
    Ref<SceneObject> avatar;
    Ref<StateAnimator> avatarAnimator;
    LevelUpMenuState currentState = LevelUpMenuState::Unlocks;
    float entriesHalfWidth = 0;
    Ptr<LevelDescription> newLevelDescription;
    Ptr<Loots> loots;
};

namespace Menus {
// Being inline, this is one and the same object in every source file that includes the header.
inline constexpr Resident<LevelUpMenu> levelUpMenu{"LevelUpMenu"};
}
