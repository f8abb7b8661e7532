#pragma once

#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;
class UserBadge;

/// The standard line of a friend list: picture, level, name, the bookmark's status and whether he wants help.
class FriendEntry : public MenuElement {
public:
    /// Null changes nothing.
    void SetEntry(FriendNode* friendNode);

    FriendNode* GetFriendNode() const { return friendNode; }

    void DeclareFields(Fields& fields) override;

private:
    void ShowRelationship();
    void ShowHelpRequests();

    Ref<UserBadge> playerPortrait;
    Ref<Label> levelLabel;
    Ref<Label> nameLabel;
    Ref<SceneObject> relationshipIcon;
    Ref<SceneObject> relationshipBackground;
    Ref<SceneObject> helpRequestGroup;
    Ref<SceneObject> shipHelpRequestGroup;
    Ref<SceneObject> guildLogo;
    Ref<SceneObject> guildInfo;
    Ptr<FriendNode> friendNode;
};
