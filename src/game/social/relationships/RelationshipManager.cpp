/*
 * Links the player's relationships to the menus and to the friend lists of the platforms. On start
 * it subscribes to applied loot rewards and checks the existing relationships; after that, an
 * applied social experience reward leads to a check of the relationship it names. One that can
 * level up gets a menu action in the GameActionQueue, and its status does not change here. The
 * static helpers look up the local player's item on each call and give an empty result when there
 * is none.
 */
#include "game/social/relationships/RelationshipManager.h"

#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootContext.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/LootSocialExpReward.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/menus/RelationshipLevelUpMenu.h"
#include "game/ui/menus/MenuUtils.h"

RelationshipItem* RelationshipManager::GetRelationshipItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->GetRelationshipItem() : nullptr;
}

std::vector<Ptr<FriendNode>> RelationshipManager::GetNonNpcRelationshipFriendNodes() {
    const RelationshipItem* relationships = GetRelationshipItem();
    const UserManager* users = UserManager::Instance();
    if (!relationships || !users) {
        return {};
    }
    return users->GetPlayerInfoCache()->GetPlayers(relationships->GetNonNpcRelationshipIds());
}

std::vector<std::string> RelationshipManager::FindSocialPlatformFriends(const SocialPlatformManager* manager) {
    std::vector<std::string> ids;
    if (!manager) {
        return ids;
    }
    const MainController* controller = MainController::Instance();
    // The social network's manager is known by being the controller's own object, the other two by
    // their type. Without a controller it is therefore not recognised and yields no ids.
    const bool isSocialNetwork = controller && manager == controller->GetFacebookSocialPlatformManager();
    const bool isGoogle = As<GooglePlayGameServicesSocialPlatformManager>(manager) != nullptr;
    const bool isGameCenter = As<GameCenterSocialPlatformManager>(manager) != nullptr;
    for (const Ptr<FriendNode>& node : GetNonNpcRelationshipFriendNodes()) {
        // The last branch makes a temporary, so the whole expression is a value and not a
        // reference into the node; binding it to a const reference keeps it alive for this pass of
        // the loop. A manager of another kind ends in that branch and gives no ids.
        const OptionalText& id = isSocialNetwork ? node->facebookId
                                 : isGoogle      ? node->socialIdGoogle
                                 : isGameCenter  ? node->socialIdGameCenter
                                                 : OptionalText();
        if (id && !id->empty()) {
            ids.push_back(*id);
        }
    }
    return ids;
}

bool RelationshipManager::CreateStatusIcon(SceneObject* container, const std::string& userId) {
    if (!container) {
        return false;
    }
    // Emptied before the lookup, so the icon of an earlier user does not stay when this one has no
    // relationship.
    MenuUtils::Clear(container);
    const RelationshipItem* relationships = GetRelationshipItem();
    const Relationship* relationship = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    // Also false when the status has no icon prefab, since CreateIcon then returns null.
    return relationship && relationship->description && relationship->description->CreateIcon(container);
}

void RelationshipManager::OnStarted() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LootRewardAppliedEvent.Subscribe(this, &RelationshipManager::OnLootRewardApplied);
    }
    // Catches relationships that already hold enough experience at the start, for which no reward
    // may come to trigger the check.
    if (const RelationshipItem* relationships = GetRelationshipItem()) {
        for (Relationship* relationship : relationships->GetRelationships()) {
            TryShowLevelUpMenu(relationship);
        }
    }
}

void RelationshipManager::TryShowLevelUpMenu(Relationship* relationship) {
    if (!relationship || !relationship->CanLevelUpStatus()) {
        return;
    }
    // The action gets the user id and not the pointer, so it does not depend on this object
    // staying in the map while it waits. Without a queue nothing is offered.
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<RelationshipLevelUpGameActionDescription>(relationship->userId));
    }
}

void RelationshipManager::OnLootRewardApplied(LootReward* reward) {
    const auto* social = As<LootSocialExpReward>(reward);
    const RelationshipItem* relationships = GetRelationshipItem();
    // The context is set by LootSocialExpReward::AddToPlayer, so a reward that was not credited
    // has none and is passed over. The relationship may be missing too; TryShowLevelUpMenu accepts
    // null.
    if (social && social->socialExpLootContext && relationships) {
        TryShowLevelUpMenu(relationships->TryGetRelationship(social->socialExpLootContext->userId));
    }
}

void RelationshipManager::OnDestroyed() {
    // Taken back before the instance goes, or the player's event would still hold a handler of a
    // destroyed object.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LootRewardAppliedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}
