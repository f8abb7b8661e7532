#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;

/// A player on a friend list, with the buttons that bookmark him or take the bookmark away, and hide him from the
/// friend bar or show him again. It redraws itself whenever his bookmark changes.
class BookmarkFriendEntry : public MenuElement {
public:
    void SetEntry(FriendNode* friendNode);
    void Refresh();
    FriendNode* GetFriendNode() const { return friendNode; }

    void OnHideButtonClick();
    void OnUnhideButtonClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnRelationshipChanged(const std::string& userId);

    Ref<Label> firstNameLabel;
    Ref<Label> lastNameLabel;
    Ref<SceneObject> addButton;
    Ref<SceneObject> removeButton;
    Ref<SceneObject> hideButton;
    Ref<SceneObject> unhideButton;
    Ptr<FriendNode> friendNode;
};

/// The default neighbour, always first among the bookmarks.
class BookmarkDefaultFriendEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<Label> firstNameLabel;
    Ref<Label> lastNameLabel;
    Ref<Label> levelLabel;
    Ref<SceneObject> relationshipIcon;
};
