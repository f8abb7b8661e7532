#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"

class FriendNode;
class GameUser;
class GameUserLoader;
class Label;
class Panel;
class Picture;
class PlayersInfoLoader;
class Texture;

/// The picture of a player or a character, perhaps with his name and level. UI/Social/UserBadge is one, in a frame.
class UserBadge : public Component {
public:
    /// A drawn portrait has so many pixels to an interface unit.
    static constexpr int MULTIPLIER = 4;
    /// A portrait drawn while its badge could be seen comes up over so long.
    static constexpr float kPortraitFadeInSeconds = 0.2f;

    /// Asks the server for the player, if need be.
    void SetUserId(const std::string& userId);
    /// Null changes nothing.
    void SetFriendNode(FriendNode* friendNode);
    /// A platform user: his name, and his profile picture once it has loaded.
    void SetGameUser(GameUser* gameUser);
    /// False, and nothing changes, for a real player.
    bool TrySetNpcBadge(const std::string& userId);
    void CancelPlayersInfoLoader();
    /// Whether the server is still asked for the player, or his portrait, once asked for, still waits to be drawn where
    /// it can be seen: the badge shows its empty frame meanwhile.
    bool IsAwaitingPortrait();

    Texture* GetTexture() const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { Prepare(); }
    /// Draws an awaited portrait once the badge can be seen.
    void OnFrame() override;
    void OnDisabled() override { StopListening(); }

private:
    void Prepare();
    void OnPlayersInfoLoaded();
    void ShowAvatarPortrait(FriendNode& friendNode);
    void ShowEmptyFrame();
    /// The default picture, where an empty frame waited for what is no longer coming.
    void LeaveEmptyFrame();
    /// Whether any of the picture lies within every clipping panel above it, as in a list that scrolls.
    bool IsInView();
    void ShowSocialNetworkPicture(FriendNode& friendNode);
    /// His network picture, or his avatar's portrait where the network has none.
    void ShowNetworkUser(GameUser* user, FriendNode& friendNode);
    void OnUsersLoadedEvent(bool success, GameUserLoader* loader, std::vector<Ptr<GameUser>> users);
    void OnProfileImageLoaded(GameUser* user);
    void OnProfileImageMissing(GameUser* user);
    /// His avatar's portrait, when the user of the social network plays the game.
    void ShowPlayerOfNetworkUser(const std::string& networkId);
    /// Of the picture loaders and the platform user.
    void StopListening();
    Ptr<Texture> RenderPortrait(const FriendNode& friendNode) const;
    void SetTexture(Texture* texture);
    /// In full sight at once, stopping any fade-in.
    void ShowPicture(Texture* texture);

    Template portraitRendererPrefab;
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<Picture> uiTexture;
    Ptr<Texture> defaultImage;
    bool isPrepared = false;
    /// The player whose portrait is still to be drawn.
    Ptr<FriendNode> awaitedPortrait;
    std::vector<Ref<Panel>> panels;
    bool hasFoundPanels = false;

    Ptr<PlayersInfoLoader> playersInfoLoader;
    std::string awaitedUserId;
    Ref<GameUser> gameUser;
    std::string facebookId;
    Ref<GameUserLoader> gameUserLoader;
    /// The player whose network user or picture is loading.
    Ptr<FriendNode> networkPlayer;
    /// The user of the social network whose player the server is asked for.
    std::string awaitedNetworkId;
};
