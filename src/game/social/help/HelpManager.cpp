/*
 * Keeps the local player's help points and turns a full bar into a reward. Helping credits a
 * pending LootHelpExpReward; applying it adds the points, and the player's applied-reward event
 * then leads to TryClaimReward. That only queues an action, which makes the actual claim when its
 * turn comes and stays open until the reward menu closes. The points and the cooldown live in the
 * player's HelpExpItem, which may be missing, so the methods here test for it.
 */
#include "game/social/help/HelpManager.h"

#include <algorithm>
#include <cmath>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpExpRewardMenu.h"
#include "game/social/help/LootHelpExpReward.h"

namespace {

// Null when there is no UserManager; callers also have to expect null for a player who is not
// found.
FriendNode* FindCachedPlayer(const std::string& userId) {
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache()->GetPlayer(userId) : nullptr;
}

}  // namespace

HelpExpItemDescription* HelpManager::GetHelpExpItemDescription() const {
    // Looked up on first use and then kept. A failed lookup is not remembered, so the next call
    // tries again.
    if (!helpExpItemDescription) {
        helpExpItemDescription = DescriptionDatabase::FindDescription<HelpExpItemDescription>();
    }
    return helpExpItemDescription;
}

void HelpManager::OnCreated() {
    RegisterInstance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Without a player or a description the item stays null: the bar then counts 0 points and
    // AddHelpExpPoints does nothing.
    if (HelpExpItemDescription* description = GetHelpExpItemDescription(); player && description) {
        helpExpItem = As<HelpExpItem>(player->FindOrAddItem(description));
    }
}

void HelpManager::OnStarted() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LootRewardAppliedEvent.Subscribe(this, &HelpManager::OnLootRewardApplied);
    }
}

void HelpManager::OnDestroyed() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LootRewardAppliedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}

void HelpManager::OnLootRewardApplied(LootReward* reward) {
    if (As<LootHelpExpReward>(reward)) {
        TryClaimReward();
    }
}

bool HelpManager::CanAddHelpExpPoints() const {
    // True without an item as well, which is why AddHelpExpPoints tests the item itself.
    return !helpExpItem || helpExpItem->CanAddPoints(NowUtc());
}

void HelpManager::AddHelpExpPoints(int points) {
    if (helpExpItem && points > 0 && CanAddHelpExpPoints()) {
        // The sum is not capped here; GetContainedCount limits what the bar shows. The event
        // follows the change, so listeners read the new count.
        helpExpItem->points += points;
        ItemCountUpdatedEvent.Fire();
    }
}

bool HelpManager::TryClaimReward() {
    if (!helpExpItem || !helpExpItem->CanClaimReward()) {
        return false;
    }
    GameActionQueue* queue = GameActionQueue::Instance();
    // Several rewards may be applied before the queued action runs, and one claim is enough for
    // them. The result is true whenever the bar can be claimed, also if nothing new was queued.
    if (queue && !queue->HasActionTypeInQueue<ClaimHelpRewardGameActionDescription>()) {
        queue->QueueAction(Make<ClaimHelpRewardGameActionDescription>());
    }
    return true;
}

int HelpManager::GetHelpExpCooldownTimeLeftInSeconds() const {
    // Rounded up, so 0.2 seconds left still reads as 1 and the countdown does not reach 0 early.
    return helpExpItem ? static_cast<int>(std::ceil(helpExpItem->cooldown->GetTimeLeft(NowUtc()))) : 0;
}

int HelpManager::GetCapacity() const {
    const HelpExpItemDescription* description = GetHelpExpItemDescription();
    return description ? description->points : 0;
}

int HelpManager::GetContainedCount() const {
    if (!helpExpItem) {
        return 0;
    }
    if (!CanAddHelpExpPoints()) {
        return GetCapacity();
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const int pending = player ? player->GetTotalValueFromPendingLootRewards<LootHelpExpReward>() : 0;
    // With a capacity of 100, 120 points of which 30 are pending show as 90, while 10 points with
    // 30 pending show as 0. std::clamp needs a capacity that is not negative.
    return std::clamp(helpExpItem->points - pending, 0, GetCapacity());
}

LootRewards HelpManager::CreditHelpPoints(LocalPlayer& helper, int points) {
    const HelpManager* help = Instance();
    if (points <= 0 || !help || !help->CanAddHelpExpPoints()) {
        return {};
    }
    return Make<Loots>(LootRewards{Make<LootHelpExpReward>(points)})->AddPendingRewardsToPlayer(helper, nullptr);
}

void HelpManager::DecrementCachedHelpRequestsCountForUser(const std::string& userId) {
    if (FriendNode* player = FindCachedPlayer(userId)) {
        // Lowers the cached number only: 3 becomes 2, and 0 stays 0. A player who is not in the
        // cache is skipped.
        player->helpRequests = std::max(0, player->helpRequests - 1);
    }
}

void HelpManager::DecrementCachedShipHelpRequestsCountForUser(const std::string& userId) {
    if (FriendNode* player = FindCachedPlayer(userId)) {
        player->shipHelpRequests = std::max(0, player->shipHelpRequests - 1);
    }
}

void ClaimHelpRewardGameAction::StartGameAction() {
    const HelpManager* help = HelpManager::Instance();
    HelpExpItem* item = help ? help->GetHelpExpItem() : nullptr;
    LootRewards rewards;
    // The bar is tested again by the claim itself, as time may have passed in the queue. With
    // nothing to show, the action must complete here, because no menu will close to do it.
    if (!item || !item->TryClaimReward(NowUtc(), rewards) || rewards.empty()) {
        OnGameActionCompleted();
        return;
    }
    HelpExpRewardMenu* menu = HelpExpRewardMenu::Show(rewards.front());
    // Closing the menu both pays the reward and, through this event, completes the action.
    menu->GetMenuBase()->disableEvent.Subscribe(this, &ClaimHelpRewardGameAction::OnMenuClosed);
}

void ClaimHelpRewardGameAction::OnMenuClosed() {
    OnGameActionCompleted();
}
