#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class GuildInviteButton;
class Label;
class UserBadge;

/// Names the player whose world is shown, with his picture and level: a friend's, a character's or one's own.
class PlayerBanner : public Utils::SingletonBehaviour<PlayerBanner> {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Bookmarks the player shown, or tells that no more may be.
    void OnAddClicked();
    void OnRemoveClicked();

private:
    void ShowViewedPlayer();
    void RefreshRelationshipButtons();

    Ref<SceneObject> defaultNpcPortrait;
    Ref<UserBadge> playerPortrait;
    Ref<Label> playerLevelLabel;
    Ref<Label> playerFirstNameLabel;
    Ref<Label> playerLastNameLabel;
    /// Bookmarks the player shown; while he is bookmarked, `inactiveButton` shows the bond's status and ends it.
    Ref<SceneObject> activeButton;
    Ref<SceneObject> inactiveButton;
    Ref<SceneObject> relationshipIconContainer;
    Ref<GuildInviteButton> guildInviteButton;
};
