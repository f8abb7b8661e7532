#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class PlayerAvatarComponent;
class PlayerAvatarDescription;
class ThoughtSlot;

/// Puts the avatars of the player whose world is shown into it, and creates new ones. They stand only in the active
/// layout: while another is shown they are still owned, but have no actors.
class PlayerAvatarManager : public Utils::SingletonBehaviour<PlayerAvatarManager> {
public:
    using Descriptions = std::vector<Ptr<PlayerAvatarDescription>>;

    /// Nothing while any of them has an actor.
    void TryCreateExistingPlayerAvatarGameActors();
    void RemoveAllPlayerAvatarGameActors();
    /// Gives the item to the local player, and journals it.
    void CreatePlayerAvatarGameActor(Item::GameActorItem* item);

    /// In the order of creation.
    std::vector<GameActor*> GetUnlockedPlayerAvatar() const;
    /// These three give null when there is none.
    GameActor* GetFirstUnlockedPlayerAvatarGameActor() const;
    GameActor* FindPlayerAvatarGameActor(int playerAvatarDescriptionId) const;
    GameActor* FindPlayerAvatarGameActor(const Item::GameActorItem* item) const;
    /// The first, for callers who know that there is one: following an empty handle throws.
    Ref<GameActor> GetPlayerGameActor() const { return GetFirstUnlockedPlayerAvatarGameActor(); }

    const Descriptions& PlayerAvatarDescriptions() const;
    /// Those that the player does not own yet.
    Descriptions GetLockedPlayerAvatar() const;
    int CountDefaultPlayerAvatar() const;
    int CountActivePlayerAvatar() const { return static_cast<int>(playerAvatarComponents.size()); }
    /// The first avatar's first ready thought. Null without one, or when that or one before it lacks storage room.
    ThoughtSlot* GetFirstCollectibleThoughtSlot() const;

    template <class T>
    std::vector<T*> FindPlayerAvatarComponents() const {
        std::vector<T*> found;
        for (GameActor* actor : GetUnlockedPlayerAvatar()) {
            if (T* behaviour = actor->Object()->Get<T>()) {
                found.push_back(behaviour);
            }
        }
        return found;
    }

    void OnCreated() override;
    void OnStarted() override;

    /// After its actor has been made.
    Event<Item::GameActorItem*> PlayerAvatarCreatedEvent;

private:
    void List(PlayerAvatarComponent* component);
    void BuildActor(PlayerAvatarComponent& component);

    std::vector<Ptr<PlayerAvatarComponent>> playerAvatarComponents;
    OrderedMap<int, Ref<GameActor>> playerAvatarGameActors;
    mutable Descriptions playerAvatarDescriptions;
    bool started = false;
};
