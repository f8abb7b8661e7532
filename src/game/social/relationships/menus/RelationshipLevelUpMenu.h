#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/quests/actions/GameAction.h"
#include "game/server/login/UserManager.h"
#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;
class LayoutGrid;
class Relationship;
class ServerRequest;
class UserBadge;

namespace Item {
class GameActorItem;
}

/// A bond that has earned its next status: the two friends side by side, the new status, and what it pays. Collecting
/// levels the relationship up.
class RelationshipLevelUpMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Relationship/RelationshipLevelupMenu";
    static constexpr const char* HUD_GAME_OBJECT_GROUP_NAME = "LevelUpMenuHide";
    static constexpr const char* FLYING_REWARD_ANIMATION = "singleprize";

    static RelationshipLevelUpMenu* Create(Relationship* relationship);

    void DeclareFields(Fields& fields) override;
    /// A neighbour is shown at once; another player once his record is fresh, behind the loading menu meanwhile.
    void Show(Relationship* relationship);
    void OnCollectButtonClicked();
    void OnDisabled() override;

private:
    void OnPlayersInfo(const UserManager::Players& players);
    void RefreshFriendNodeInfo(const FriendNode& friendNode);
    void CreateAvatar(SceneObject* container, const Item::GameActorItem* actorItem, const std::string& controller,
                      const std::string& animation);
    void FlyRewards(LootRewards rewards);

    const std::vector<std::string> FLYING_REWARD_ANCHORS{"anchor"};
    Ref<SceneObject> content;
    Template flyingRewardPrefab;
    Template rewardEntryPrefab;
    Ref<LayoutGrid> rewardGrid;
    Template avatarPrefab;
    Ref<SceneObject> playerAvatarContainer;
    Ref<UserBadge> playerPortrait;
    Ref<Label> playerNameLabel;
    std::string playerController;
    Ref<SceneObject> friendAvatarContainer;
    Ref<UserBadge> friendPortrait;
    Ref<Label> friendNameLabel;
    std::string friendController;
    Ref<SceneObject> relationshipIconContainer;
    Ref<Label> relationshipLabel;
    Ref<Label> buttonText;
    Ref<SceneObject> collectButton;

    Ref<Relationship> relationship;
    Ptr<ServerRequest> serverRequest;
};

/// Opens the level-up menu of one relationship, when it is still due when its turn comes.
class RelationshipLevelUpGameActionDescription : public GameActionDescription {
public:
    explicit RelationshipLevelUpGameActionDescription(std::string userId = {}) : userId(std::move(userId)) {}

    std::string userId;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class RelationshipLevelUpGameAction : public GameAction {
public:
    void StartGameAction() override;

    std::string userId;

private:
    void OnMenuClosed();
};
