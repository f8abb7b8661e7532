#include "game/social/relationships/RelationshipManager.h"

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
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

bool RelationshipManager::CreateStatusIcon(SceneObject* container, const std::string& userId) {
    if (!container) {
        return false;
    }
    MenuUtils::Clear(container);
    const RelationshipItem* relationships = GetRelationshipItem();
    const Relationship* relationship = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    return relationship && relationship->description && relationship->description->CreateIcon(container);
}

void RelationshipManager::OnStarted() {
    // TODO(social): on the local player's applied social-experience rewards, TryShowLevelUpMenu with the
    // relationship of the reward's user id.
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
    // TODO(social): queue a RelationshipLevelUpGameActionDescription, which opens the level-up menu.
}
