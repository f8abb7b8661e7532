#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class ActorDescription;
class FriendNode;

namespace Item {
class GameActorItem;
}

/// Why a friend comes: `Visiting` when the player's avatar has called him.
enum class FriendAvatarSpawnContext { Unknown, Visiting };

/// Turns the records of other players into avatars, and knows those that walk the world as friends.
class FriendCharacterManager : public Utils::SingletonBehaviour<FriendCharacterManager> {
public:
    /// Both give null for a record without an avatar. What a newer game has dressed it in is made up for.
    static Ptr<Item::GameActorItem> CreateGameActorItem(const FriendNode& friendNode, ActorDescription* description);
    static Ptr<Item::GameActorItem> CreateFriendGameActorItem(const FriendNode& friendNode);

    const std::vector<Ref<SocialCharacterInterface>>& FriendCharacters() const { return friendCharacters; }
    /// On a visit both also find the host. Null for nobody.
    SocialCharacterInterface* GetFriendCharacter(const std::string& playerId) const;
    SocialCharacterInterface* GetFriendCharacter(const GameActor* actor) const;

    /// With a random start he is simply there; otherwise he walks in. Null when the record gives no avatar.
    SocialCharacterInterface* CreateFriendCharacter(FriendNode& friendNode, bool randomStart,
                                                    FriendAvatarSpawnContext spawnContext);

    Event<SocialCharacterInterface*> FriendCharacterCreatedEvent;

private:
    void OnFriendDestroyed(GameActor* actor);

    std::vector<Ref<SocialCharacterInterface>> friendCharacters;
};
