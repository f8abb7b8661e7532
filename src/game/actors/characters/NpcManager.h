#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class FriendNode;
class LocalPlayerNode;
class NpcDescription;
class PetBehaviour;
class PetHouseBuildingComponent;

/// The characters that belong to no account: the season's pedestrians and cars, the neighbours and the pets.
class NpcManager : public Utils::SingletonBehaviour<NpcManager> {
public:
    static constexpr int NPC_DEFAULT_LEVEL = 99;
    static constexpr int PEDESTRIAN_COUNT = 10;

    /// Adds so many more, one a frame.
    void CreatePedestrians();
    /// Also those that are still to come. The cars stay.
    void RemovePedestrians();

    /// Both lists lose a character when its actor is destroyed.
    const std::vector<Ref<SocialCharacterInterface>>& InteractiveNpcs() const { return interactiveNpcs; }
    const std::vector<Ref<SocialCharacterInterface>>& PetCharacters() const { return petCharacters; }
    void AddInteractiveNpc(SocialCharacterInterface* character);
    /// Null when the actor is unknown, or no pet.
    PetBehaviour* CreatePet(int petActorId, PetHouseBuildingComponent* petHouse);

    // A neighbour's record is made once, so that he keeps his looks. Each is null when the game data lacks him.

    FriendNode* GetNpcFriendNode(const NpcDescription& npc);
    FriendNode* GetNpcFriendNode(int npcId);
    FriendNode* DefaultNpcFriendNode();
    LocalPlayerNode* DefaultNpcPlayerNode();

    void OnStarted() override;

    /// Both only for pets, in this order.
    Event<GameActor*> OnActorCreatedEvent;
    Event<SocialCharacterInterface*> PetCharacterCreatedEvent;

private:
    Task SpawnPedestrians();
    void OnCharacterDestroyed(GameActor* actor);

    Ptr<LocalPlayerNode> defaultNpcPlayerNode;
    Ptr<FriendNode> defaultNpcFriendNode;
    std::map<int, Ptr<FriendNode>> npcFriendNodes;
    std::vector<Ref<SocialCharacterInterface>> interactiveNpcs;
    std::vector<Ref<SocialCharacterInterface>> petCharacters;
    std::vector<Ref<GameActor>> pedestrianActors;
};
