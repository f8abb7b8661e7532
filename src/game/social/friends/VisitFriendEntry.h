#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class FriendNode;
class FriendVisitMenu;
class Label;
class UserBadge;

/// A player's place on the friend bar. The first tap turns it to its visit face, the second visits.
class VisitFriendEntry : public MenuElement {
public:
    void SetEntry(FriendNode* friendNode);
    /// The normal face shows exactly when `isActive`, the visit face otherwise.
    virtual void SetFriendEntryActive(bool isActive, bool playAnimation);
    /// Selects it on its bar and shows the visit face.
    void SetToVisitButton();
    bool IsShowingVisitFace() const;

    FriendNode* GetFriendNode() const { return friendNode; }

    void OnClick();
    void DeclareFields(Fields& fields) override;

protected:
    FriendVisitMenu* Bar() const;

    Ref<SceneObject> friendEntryContainer;
    Ref<SceneObject> visitFriendContainer;
    Ref<Label> nameLabel;
    Ptr<FriendNode> friendNode;

private:
    virtual void OnTapped();

    Template friendEntryPrefab;
    Ref<ClipPlayer> refreshAnimation;
    mutable Ref<FriendVisitMenu> bar;
};

/// A neighbour's place on the friend bar. A neighbour whose world cannot be visited shows a face that says so.
class VisitNpcEntry : public VisitFriendEntry {
public:
    void SetFriendNode(FriendNode* friendNode);
    void SetFriendEntryActive(bool isActive, bool playAnimation) override;
    bool CanBeVisited() const { return canBeVisited; }

    void DeclareFields(Fields& fields) override;

private:
    void OnTapped() override;

    Ref<Label> levelLabel;
    Ref<Label> visitDisabledNameLabel;
    Ref<UserBadge> playerPortrait;
    Ref<SceneObject> relationshipIcon;
    Ref<SceneObject> visitEnabledContainer;
    Ref<SceneObject> visitDisabledContainer;
    bool canBeVisited = false;
};
