#pragma once

#include <string_view>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;

/// Asks before a player is bookmarked or his bookmark is taken away, showing him as the friend lists do.
class RelationshipConfirmMenu : public MenuElement {
public:
    static RelationshipConfirmMenu* Create(std::string_view templateName, FriendNode* friendNode);

    virtual void OnConfirmClick();

    void DeclareFields(Fields& fields) override;

protected:
    void Show(FriendNode* node);

    Ptr<FriendNode> friendNode;

private:
    Template friendEntryPrefab;
    Ref<SceneObject> friendEntryContainer;
    Ref<Label> firstNameLabel;
    Ref<Label> lastNameLabel;
};

class AddRelationshipConfirmMenu : public RelationshipConfirmMenu {
public:
    static void Create(FriendNode* friendNode);
    void OnConfirmClick() override;
};

class RemoveRelationshipConfirmMenu : public RelationshipConfirmMenu {
public:
    static void Create(FriendNode* friendNode);
    void OnConfirmClick() override;
};

/// Says that no more players can be bookmarked.
class MaxRelationshipsDialogMenu : public MenuElement {
public:
    static void Create();
};

/// On a bookmark entry: bookmarks its player, after asking, unless the limit is reached.
class AddRelationshipFriendEntryButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// On a bookmark entry: takes its player's bookmark away, after asking.
class RemoveRelationshipFriendEntryButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
