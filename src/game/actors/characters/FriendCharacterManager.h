#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class ActorActivityDescription;
class ActorDescription;
class FriendNode;
class FunctionalBuilding;
class GameActor;
class PlayersInfoLoader;
class SocialProduct;

namespace Item {
class GameActorItem;
}

/// Why a friend comes: `Visiting` when the player's avatar has called him.
enum class FriendAvatarSpawnContext { Unknown, Visiting };

/// Turns the records of other players into avatars, and knows those that walk the world as friends.
class FriendCharacterManager : public Utils::SingletonBehaviour<FriendCharacterManager> {
public:
    static constexpr int MAX_FRIEND_CHARACTERS = 6;

    /// Both give null for a record without an avatar. What a newer game has dressed it in is made up for.
    static Ptr<Item::GameActorItem> CreateGameActorItem(const FriendNode& friendNode, ActorDescription* description);
    static Ptr<Item::GameActorItem> CreateFriendGameActorItem(const FriendNode& friendNode);

    const std::vector<Ref<SocialCharacterInterface>>& FriendCharacters() const { return friendCharacters; }
    /// On a visit both also find the host. Null for nobody.
    SocialCharacterInterface* GetFriendCharacter(const std::string& playerId) const;
    SocialCharacterInterface* GetFriendCharacter(const GameActor* actor) const;

    /// With a random start he is simply there; otherwise he walks in. A neighbour of the cast walks as a friend does.
    /// Null when the record gives no avatar.
    SocialCharacterInterface* CreateFriendCharacter(FriendNode& friendNode, bool randomStart,
                                                    FriendAvatarSpawnContext spawnContext);

    /// In the own world, the friends who help now; in another's, the player's own avatar as a guest.
    void RefreshFriendNodes(bool randomStart);
    /// Who helps at a working functional building, then who helps with the favour in progress; each once.
    std::vector<std::string> GetHelpingFriendIds();
    /// Sends away those who no longer help and brings in the others, at most six at a time.
    void RefreshCharacters(std::vector<std::string> helpingIds, bool randomStart);

    void OnStarted() override;
    void OnDestroyed() override;

    Event<SocialCharacterInterface*> FriendCharacterCreatedEvent;

private:
    void OnFriendDestroyed(GameActor* actor);
    Task WaitForPlayerAvatar();
    void Listen();
    void FollowAvatar(GameActor* avatar);
    void DropPendingRequest();
    void OnHelpChanged() { RefreshFriendNodes(false); }
    void OnSocialProductChanged(SocialProduct* /*product*/) { RefreshFriendNodes(false); }
    void OnBuildingDeactivated(FunctionalBuilding* /*building*/) { RefreshFriendNodes(false); }
    void OnAvatarActivityStarted(ActorActivityDescription* activity);
    /// A neighbour who comes round is not at the same time at her post: her standing figure waits there unseen.
    void LeavePost(const std::string& npcId, GameActor& visitor);

    /// A neighbour's standing figure, hidden while she walks the town as a friend.
    struct EmptyPost {
        Ref<GameActor> visitor;
        Ref<GameActor> figure;
    };

    std::vector<Ref<SocialCharacterInterface>> friendCharacters;
    std::vector<EmptyPost> emptyPosts;
    Ptr<PlayersInfoLoader> playersInfoLoader;
    std::vector<Ref<FunctionalBuilding>> watchedBuildings;
    Ref<GameActor> followedAvatar;
    bool listening = false;
};
