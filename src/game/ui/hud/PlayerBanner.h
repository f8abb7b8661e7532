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

private:
    void ShowViewedPlayer();

    Ref<SceneObject> defaultNpcPortrait;
    Ref<UserBadge> playerPortrait;
    Ref<Label> playerLevelLabel;
    Ref<Label> playerFirstNameLabel;
    Ref<Label> playerLastNameLabel;
    // TODO(social): activeButton, inactiveButton and relationshipIconContainer, which add a friend as a relationship
    // or show and end the one he is; refreshed on the local player's relationship added and removed events.
    Ref<GuildInviteButton> guildInviteButton;
};
