#pragma once

#include <string>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/storage/StorageInterface.h"
#include "game/quests/actions/GameAction.h"

class HelpExpItem;
class HelpExpItemDescription;
class LocalPlayer;

/// The help bar: the local player's help experience, whether helping earns points now, and the claim of a full bar. It
/// also lowers the cached counts of the help that other players still want, right after the player has helped them.
class HelpManager : public Utils::SingletonBehaviour<HelpManager>, public StorageInterface {
public:
    /// No points are earned while the cooldown of the last claim runs.
    bool CanAddHelpExpPoints() const;
    void AddHelpExpPoints(int points);
    /// Queues the claim once, when the bar is full.
    bool TryClaimReward();
    int GetHelpExpCooldownTimeLeftInSeconds() const;

    int GetCapacity() const override;
    /// The bar shows full while the cooldown runs, and without the points that are still flying to it.
    int GetContainedCount() const override;

    /// Credits the points to the helper as a pending reward, while his bar takes them; the rewards to show.
    static LootRewards CreditHelpPoints(LocalPlayer& helper, int points);
    /// Never below 0.
    static void DecrementCachedHelpRequestsCountForUser(const std::string& userId);
    static void DecrementCachedShipHelpRequestsCountForUser(const std::string& userId);

    HelpExpItem* GetHelpExpItem() const { return helpExpItem; }
    HelpExpItemDescription* GetHelpExpItemDescription() const;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnLootRewardApplied(LootReward* reward);

    Ref<HelpExpItem> helpExpItem;
    mutable Ptr<HelpExpItemDescription> helpExpItemDescription;
};

class ClaimHelpRewardGameAction;

/// Claims the full help bar, and shows what it paid.
class ClaimHelpRewardGameActionDescription : public GameActionKindDescription<ClaimHelpRewardGameAction> {};

class ClaimHelpRewardGameAction : public GameAction {
public:
    void StartGameAction() override;

private:
    void OnMenuClosed();
};
