#pragma once

#include <string>

#include "engine/templates/Template.h"

class FriendNode;
class Label;
class Picture;
class PlayersInfoLoader;
class Texture;

/// The picture of a player or a character, perhaps with his name and level. UI/Social/UserBadge is one, in a frame.
class UserBadge : public Component {
public:
    /// A drawn portrait has so many pixels to an interface unit.
    static constexpr int MULTIPLIER = 4;

    /// Asks the server for the player, if need be.
    void SetUserId(const std::string& userId);
    /// Null changes nothing.
    void SetFriendNode(FriendNode* friendNode);
    /// False, and nothing changes, for a real player.
    bool TrySetNpcBadge(const std::string& userId);
    void CancelPlayersInfoLoader();

    Texture* GetTexture() const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { Prepare(); }
    void OnDisabled() override { CancelPlayersInfoLoader(); }

private:
    void Prepare();
    void OnPlayersInfoLoaded();
    void ShowAvatarPortrait(FriendNode& friendNode);
    Ptr<Texture> RenderPortrait(const FriendNode& friendNode) const;
    void SetTexture(Texture* texture);

    Template portraitRendererPrefab;
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<Picture> uiTexture;
    Ptr<Texture> defaultImage;
    bool isPrepared = false;

    Ptr<PlayersInfoLoader> playersInfoLoader;
    std::string awaitedUserId;
};
