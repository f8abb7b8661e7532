#pragma once

#include <string>

#include "engine/templates/Template.h"
#include "game/quests/actions/GameAction.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class Relationship;
class UserBadge;

/// A bond that has earned its next status: the two friends side by side, the new status, and what it pays. Collecting
/// levels the relationship up.
class RelationshipLevelUpMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Relationship/RelationshipLevelupMenu";

    static RelationshipLevelUpMenu* Create(Relationship* relationship);

    void DeclareFields(Fields& fields) override;
    void Show(Relationship* relationship);
    void OnCollectButtonClicked();

private:
    void RefreshFriendNodeInfo();

    Ref<SceneObject> content;
    Template rewardEntryPrefab;
    Ref<LayoutGrid> rewardGrid;
    Ref<UserBadge> playerPortrait;
    Ref<UserBadge> friendPortrait;
    Ref<Label> playerNameLabel;
    Ref<Label> friendNameLabel;
    Ref<SceneObject> relationshipIconContainer;
    Ref<Label> relationshipLabel;
    Ref<Label> buttonText;
    Ref<SceneObject> collectButton;
    Ref<Relationship> relationship;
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
