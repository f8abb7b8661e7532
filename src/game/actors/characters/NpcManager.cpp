/*
 * Spawns the season's pedestrians and cars, creates pets, and supplies friend records for
 * neighbours who have no account. Pedestrians appear through a task that runs over several frames,
 * so removing them means stopping that task as well as destroying the actors. Interactive
 * characters and pets sit in two lists that share one handler for the destruction of an actor.
 * Friend records are made on first request and then kept. The database's first neighbour gets his
 * from a default player node if there is one, and the others get theirs from their descriptions.
 */
#include "game/actors/characters/NpcManager.h"

#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/levels/LevelDescription.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/world/ground/SeasonDescription.h"
#include "game/world/ground/WorldManager.h"

namespace {

constexpr int kNameComponentId = 1;

// Null without a world manager as well as without a season. Callers take both to mean that there
// is nothing to spawn.
const SeasonDescription* ActiveSeason() {
    const WorldManager* world = WorldManager::Instance();
    return world ? world->ActiveSeason() : nullptr;
}

// The first item of the wanted type wins, so the order of the player's items matters if there are
// several. The node still belongs to the player's record, and a change made through the pointer
// shows there.
template <class Node>
Node* FindItemNode(const LocalPlayerNode& player) {
    for (const Ptr<ItemNode>& item : player.items) {
        if (Node* found = As<Node>(item)) {
            return found;
        }
    }
    return nullptr;
}

// When the actor or its component is missing from the game data, an empty actor node stands in, so
// that the name still has somewhere to go.
Ptr<FriendNode> CreateFriendNode(const NpcDescription& npc) {
    const auto* actor = DescriptionDatabase::FindDescription<ActorDescription>(npc.actorId);
    const auto* looks = actor ? actor->GetItemComponentDescription<NpcComponentDescription>() : nullptr;
    const auto name = Make<StaffActorComponentNode>();
    name->id = kNameComponentId;
    name->firstName = npc.Name();

    const auto node = Make<FriendNode>();
    node->userId = npc.UserId();
    node->level = NpcManager::NPC_DEFAULT_LEVEL;
    node->gameActor = looks ? looks->CreateGameActorItemNode() : Make<GameActorItemNode>();
    node->gameActor->components.push_back(name);
    return node;
}

}  // namespace

void NpcManager::OnStarted() {
    CreatePedestrians();
    if (const SeasonDescription* season = ActiveSeason()) {
        // The cars are created at once and not stored, which is why RemovePedestrians cannot reach
        // them.
        for (const SeasonActorDescription* car : season->carActors) {
            GameActorManager::Instance()->CreateNewGameActor(car->actorId);
        }
    }
}

void NpcManager::CreatePedestrians() {
    StartTask(SpawnPedestrians());
}

Task NpcManager::SpawnPedestrians() {
    // Held by value because the task outlives this frame: the picks keep drawing on the season
    // that was active at the start, even if another one follows meanwhile.
    const SeasonDescription::Actors kinds =
        ActiveSeason() ? ActiveSeason()->pedestrianActors : SeasonDescription::Actors();
    for (int count = 0; count < PEDESTRIAN_COUNT && !kinds.empty(); ++count) {
        co_await NextFrame();
        const SeasonActorDescription* kind = Utils::RandomUtils::PickRandomWeightable(kinds);
        // A failed pick or creation still uses up one of the ten rounds, so fewer than ten
        // pedestrians may appear.
        if (GameActor* actor = kind ? GameActorManager::Instance()->CreateNewGameActor(kind->actorId) : nullptr) {
            pedestrianActors.emplace_back(actor);
        }
    }
}

void NpcManager::RemovePedestrians() {
    // Has to come first. A spawning task left running would add new pedestrians after the list has
    // been emptied.
    StopAllTasks();
    // The member is emptied before the first actor goes, so the loop walks a list that nothing
    // else can change.
    for (GameActor* actor : std::exchange(pedestrianActors, {})) {
        if (actor) {
            actor->DestroyGameActor();
        }
    }
}

// The character must already have its actor, since the subscription is made on it right away.
void NpcManager::AddInteractiveNpc(SocialCharacterInterface* character) {
    interactiveNpcs.emplace_back(character);
    character->GetGameActor()->DestroyedEvent.Subscribe(this, &NpcManager::OnCharacterDestroyed);
}

PetBehaviour* NpcManager::CreatePet(int petActorId, PetHouseBuildingComponent* petHouse) {
    GameActor* actor = GameActorManager::Instance()->CreateNewGameActor(petActorId);
    PetBehaviour* pet = actor ? actor->Object()->Get<PetBehaviour>() : nullptr;
    if (!pet) {
        // An actor without pet behaviour is taken out again, so a failed call leaves nothing
        // behind in the world.
        if (actor) {
            actor->DestroyGameActor();
        }
        return nullptr;
    }
    pet->Initialize(petHouse);
    actor->DestroyedEvent.Subscribe(this, &NpcManager::OnCharacterDestroyed);
    // By the time the events fire, the pet knows its house and is in the list, so listeners can
    // rely on both.
    petCharacters.emplace_back(pet);
    OnActorCreatedEvent.Fire(actor);
    PetCharacterCreatedEvent.Fire(pet);
    return pet;
}

void NpcManager::OnCharacterDestroyed(GameActor* actor) {
    const SocialCharacterInterface* gone = actor->Object()->Get<SocialCharacterInterface>();
    // The handler serves both lists and does not know which one held the character, so it sweeps
    // both. Empty references are dropped along the way.
    const auto isGone = [&](const SocialCharacterInterface* character) { return !character || character == gone; };
    std::erase_if(interactiveNpcs, isGone);
    std::erase_if(petCharacters, isGone);
}

FriendNode* NpcManager::GetNpcFriendNode(const NpcDescription& npc) {
    Ptr<FriendNode>& node = npcFriendNodes[npc.id];
    // Compares addresses, not ids: the first neighbour is recognised only by the database's own
    // description, and a copy of it would get a plain record.
    if (!node && &npc == NpcDatabase::Instance().FindFirstNpcDescription()) {
        node = DefaultNpcFriendNode();
    }
    if (!node) {
        node = CreateFriendNode(npc);
    }
    return node;
}

FriendNode* NpcManager::GetNpcFriendNode(int npcId) {
    const auto* npc = DescriptionDatabase::FindDescription<NpcDescription>(npcId);
    return npc ? GetNpcFriendNode(*npc) : nullptr;
}

FriendNode* NpcManager::DefaultNpcFriendNode() {
    const LocalPlayerNode* world = DefaultNpcPlayerNode();
    // Without a player node nothing is stored, so a later call tries again.
    if (defaultNpcFriendNode || !world) {
        return defaultNpcFriendNode;
    }
    defaultNpcFriendNode = Make<FriendNode>();
    defaultNpcFriendNode->userId = NpcDatabase::Instance().FindFirstNpcId();
    if (const auto* properties = FindItemNode<PlayerPropertiesItemNode>(*world)) {
        const auto* level = DescriptionDatabase::FindDescription<LevelDescription>(properties->levelId);
        defaultNpcFriendNode->level = level ? level->level : 0;
    }
    if (auto* avatar = FindItemNode<GameActorItemNode>(*world)) {
        // This is the player node's own avatar, not a copy, so the cleared uid shows in that
        // record too.
        avatar->uid = 0;
        defaultNpcFriendNode->gameActor = avatar;
    }
    return defaultNpcFriendNode;
}

// A null result is not remembered: the next call asks the user manager again.
LocalPlayerNode* NpcManager::DefaultNpcPlayerNode() {
    if (const UserManager* users = UserManager::Instance(); users && !defaultNpcPlayerNode) {
        defaultNpcPlayerNode = users->CreateDefaultNpcPlayerNode();
    }
    return defaultNpcPlayerNode;
}
