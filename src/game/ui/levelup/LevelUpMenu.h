#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class LevelDescription;
class Loots;
class StateAnimator;

enum class LevelUpMenuState { Unlocks, Rewards };

/// Celebrates the next level: first what it unlocks, then its rewards. Collecting those is what levels the player up,
/// and the only way out.
class LevelUpMenu : public MenuElement {
public:
    static constexpr const char* HUD_HIDE_GROUP = "LevelUpMenuHide";

    /// Only while the local player has a next level.
    void Show();
    void OnValidateButtonClicked();

    void DeclareFields(Fields& fields) override;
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
    void CollectRewards();
    Task ShowAvatarAfterFadeIn();
    Task RevealEntries(Entries entries);
    void SetConfirmable(bool confirmable);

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
    Ptr<LevelDescription> newLevelDescription;
    Ptr<Loots> loots;
};

namespace Menus {
inline constexpr Resident<LevelUpMenu> levelUpMenu{"LevelUpMenu"};
}
