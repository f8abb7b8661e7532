/*
 * Turns the avatar items of the currently viewed player into actors, which are kept in a table by
 * description id, and lists the avatar components it has met. The scan at creation and the making
 * of a new avatar both pass through List and then BuildActor, so the list can hold avatars that
 * have no actor. Visitor behaviour is set up in OnStarted for actors built before it, and in
 * BuildActor for those built later. The queries answer from the table, the list or the cached
 * descriptions.
 */
#include "game/actors/player/PlayerAvatarManager.h"

#include <algorithm>

#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"

namespace {

/// 0 for an avatar of a kind that this version does not know.
int DescriptionIdOf(const PlayerAvatarComponent& component) {
    return component.playerAvatarDescription ? component.playerAvatarDescription->id : 0;
}

// Does nothing for avatars in the player's own world, because BuildActor enables the behaviour
// only on a visit.
void InitializeVisitorBehaviour(const GameActor& actor) {
    if (auto* visitor = actor.Object()->Get<VisitorBehaviour>(); visitor && visitor->IsEnabled()) {
        visitor->Initialize(MainController::GetCurrentlyViewedPlayer()->GetFriendNode());
        visitor->RefreshQuestInteractionContainer();
    }
}

}  // namespace

void PlayerAvatarManager::OnCreated() {
    RegisterInstance();
    TryCreateExistingPlayerAvatarGameActors();
}

void PlayerAvatarManager::OnStarted() {
    for (const GameActor* actor : GetUnlockedPlayerAvatar()) {
        InitializeVisitorBehaviour(*actor);
    }
    // Set after the loop. From here on BuildActor does the visitor set-up itself, as this method
    // will not come by again for actors made later.
    started = true;
}

void PlayerAvatarManager::TryCreateExistingPlayerAvatarGameActors() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    // A filled table ends the call, so repeated calls do not double the actors.
    // RemoveAllPlayerAvatarGameActors empties it and so allows the next build.
    if (!player || !playerAvatarGameActors.IsEmpty()) {
        return;
    }
    for (const Item::GameActorItem* item : player->FindAllItemsWithType<Item::GameActorItem>()) {
        if (auto* component = item->FindComponent<PlayerAvatarComponent>()) {
            // Listed before the actor is built, so the avatar counts as owned even when no actor
            // comes of it.
            List(component);
            BuildActor(*component);
        }
    }
}

void PlayerAvatarManager::RemoveAllPlayerAvatarGameActors() {
    // Walks a copy of the handles, so destroying actors does not disturb the walk. The component
    // list stays as it is: the avatars are still owned.
    for (GameActor* actor : GetUnlockedPlayerAvatar()) {
        actor->DestroyGameActor();
    }
    playerAvatarGameActors.Clear();
}

// The item must carry a PlayerAvatarComponent. It joins the player and the journal before its
// actor is built, and the event comes last so that listeners find all of this done.
void PlayerAvatarManager::CreatePlayerAvatarGameActor(Item::GameActorItem* item) {
    const Ptr<PlayerAvatarComponent> component = item->FindComponent<PlayerAvatarComponent>();
    MainController::GetLocalPlayer()->AddItem(item);
    List(component);
    ValidationManager::Instance()->CreateGameActor(item->CreateNode());
    BuildActor(*component);
    PlayerAvatarCreatedEvent.Fire(item);
}

void PlayerAvatarManager::List(PlayerAvatarComponent* component) {
    // The same components come by again when actors are rebuilt after a removal. Without this test
    // CountActivePlayerAvatar would grow with each rebuild.
    if (std::ranges::count(playerAvatarComponents, Ptr<PlayerAvatarComponent>(component)) == 0) {
        playerAvatarComponents.emplace_back(component);
    }
}

void PlayerAvatarManager::BuildActor(PlayerAvatarComponent& component) {
    const int id = DescriptionIdOf(component);
    // One actor per description id: of two components with id 7 the second is listed but gets no
    // actor.
    if (playerAvatarGameActors.Contains(id)) {
        return;
    }
    GameActor* actor = GameActorManager::Instance()->CreateGameActor(component.GetGameActorItem());
    if (!actor) {
        return;
    }
    const bool isVisit = MainController::IsVisitingFriend();
    auto* avatar = actor->Object()->Get<HumanAvatarBehaviour>();
    avatar->SetIsLocal(!isVisit);
    // On a visit this is the friend's id, while the interactions below are refreshed for the local
    // player, who is the guest.
    avatar->SetPlayerId(MainController::GetCurrentlyViewedPlayer()->userId);
    if (isVisit) {
        avatar->RefreshCharacterInteractions(MainController::GetLocalPlayer());
    }
    if (auto* visitor = actor->Object()->Get<VisitorBehaviour>()) {
        // Must come before the set-up below, which skips a behaviour that is not enabled.
        visitor->SetEnabled(isVisit);
    }
    if (started) {
        InitializeVisitorBehaviour(*actor);
    }
    playerAvatarGameActors.Add(id, actor);
}

std::vector<GameActor*> PlayerAvatarManager::GetUnlockedPlayerAvatar() const {
    std::vector<GameActor*> actors;
    for (const auto& [id, actor] : playerAvatarGameActors) {
        // Empty handles are left out, so the result can be shorter than the table.
        if (actor) {
            actors.push_back(actor);
        }
    }
    return actors;
}

GameActor* PlayerAvatarManager::GetFirstUnlockedPlayerAvatarGameActor() const {
    const std::vector<GameActor*> actors = GetUnlockedPlayerAvatar();
    return actors.empty() ? nullptr : actors.front();
}

GameActor* PlayerAvatarManager::FindPlayerAvatarGameActor(int playerAvatarDescriptionId) const {
    return playerAvatarGameActors.GetOr(playerAvatarDescriptionId);
}

GameActor* PlayerAvatarManager::FindPlayerAvatarGameActor(const Item::GameActorItem* item) const {
    const auto* component = item ? item->FindComponent<PlayerAvatarComponent>() : nullptr;
    return component ? FindPlayerAvatarGameActor(DescriptionIdOf(*component)) : nullptr;
}

const PlayerAvatarManager::Descriptions& PlayerAvatarManager::PlayerAvatarDescriptions() const {
    // Loaded on first use and then kept. An empty result is not remembered as such, so the
    // database is asked again next time.
    if (playerAvatarDescriptions.empty()) {
        playerAvatarDescriptions = DescriptionDatabase::FindDescriptions<PlayerAvatarDescription>();
    }
    return playerAvatarDescriptions;
}

PlayerAvatarManager::Descriptions PlayerAvatarManager::GetLockedPlayerAvatar() const {
    // Works on a copy, which keeps the cached descriptions whole. With five kinds and components
    // for two of them, three remain.
    Descriptions locked = PlayerAvatarDescriptions();
    for (const PlayerAvatarComponent* component : playerAvatarComponents) {
        std::erase(locked, component->playerAvatarDescription);
    }
    return locked;
}

int PlayerAvatarManager::CountDefaultPlayerAvatar() const {
    return static_cast<int>(std::ranges::count_if(
        PlayerAvatarDescriptions(), [](const PlayerAvatarDescription* kind) { return kind->IsDefaultPlayerAvatar(); }));
}

ThoughtSlot* PlayerAvatarManager::GetFirstCollectibleThoughtSlot() const {
    ThoughtSlotsItem* slots = AvatarThoughts::SlotsOf(GetFirstUnlockedPlayerAvatarGameActor());
    if (!slots) {
        return nullptr;
    }
    for (ThoughtSlot* slot : slots->ThoughtSlots()) {
        // Room is tested before readiness. If the first slot has room but is not ready and the
        // second lacks room, a ready third one is not reached.
        if (!slot->HasEnoughStorageRoom()) {
            return nullptr;
        }
        if (slot->IsReadyToBeCollected(NowUtc())) {
            return slot;
        }
    }
    return nullptr;
}
