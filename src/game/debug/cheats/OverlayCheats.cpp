/*
 * Switches two debug overlays on and off, one for buildings and one for friends and pets.
 * Switching on runs a handler over the objects that exist and then subscribes the same handler to
 * the creation event, so later arrivals are treated alike. The handlers put a marker component on
 * each object they take over and disable or replace its usual behaviour. Switching off takes the
 * markers away, enables the disabled behaviours again and unsubscribes. The on/off flags and the
 * listeners are kept in per-run state, shared between one Start and the next.
 */
#include "game/debug/cheats/OverlayCheats.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ActorBehaviour.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/characters/NpcManager.h"
#include "game/debug/tools/InteractionMarkers.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

struct OverlayFlags {
    bool buildings = false;
    bool characters = false;
};

/// Listens on behalf of the building overlay, which is game data and no scene object.
class BuildingOverlay : public Managed {
public:
    void OnBuildingCreated(Building* building);
    void OnUnpacked(Item::BuildableBuildingComponent* component);
};

// Has one handler for friends and one for pets, since the two come from different managers and
// need different changes.
class CharacterOverlay : public Managed {
public:
    void OnFriendCreated(SocialCharacterInterface* character);
    void OnPetCreated(SocialCharacterInterface* character);
};

// Start subscribes with these objects and later unsubscribes with them. They have to stay the same
// ones in between, as a newly made listener would not match the old subscriptions.
struct Overlays {
    Ptr<BuildingOverlay> buildings = Make<BuildingOverlay>();
    Ptr<CharacterOverlay> characters = Make<CharacterOverlay>();
};

// Includes behaviours on inactive children, which would otherwise keep their old state and show it
// once their object is activated.
void SetBuildingBehavioursEnabled(SceneObject* object, bool enabled) {
    for (BuildingComponentBehaviour* behaviour :
         object->GetAllInChildren<BuildingComponentBehaviour>(Inactive::Include)) {
        behaviour->SetEnabled(enabled);
    }
}

// The marker also records that the building was taken over: switching off enables behaviours only
// where it finds one. GetOrAdd keeps a repeated call from adding a second.
void Configure(SceneObject* object) {
    object->GetOrAdd<CreateInteractiveBuildingDebugMenu>();
    SetBuildingBehavioursEnabled(object, false);
}

void BuildingOverlay::OnBuildingCreated(Building* building) {
    SceneObject* object = building->Object();
    if (!object->GetInChildren<InteractiveBuilding>(Inactive::Include)) {
        return;
    }
    auto* buildable = object->GetInChildren<BuildableBuilding>(Inactive::Include);
    // A building that is still packed keeps its behaviours for now, and OnUnpacked configures it
    // later. One without a buildable part, or whose part has no component, counts as ready and is
    // configured at once.
    if (buildable && buildable->buildableBuildingComponent &&
        !buildable->buildableBuildingComponent->IsBuildingUnpacked()) {
        buildable->buildableBuildingComponent->BuildingUnpackedEvent.Subscribe(this, &BuildingOverlay::OnUnpacked);
        return;
    }
    Configure(object);
}

void BuildingOverlay::OnUnpacked(Item::BuildableBuildingComponent* component) {
    // One unpacking is enough, so the subscription is dropped first, before any of the early ends
    // below.
    component->BuildingUnpackedEvent.UnsubscribeAll(this);
    BuildingManager* buildings = BuildingManager::Instance();
    if (!buildings) {
        return;
    }
    Item::BuildingItem* item = component->GetBuildingItem();
    // The event brings the item's component and not the building in the world, so the building is
    // looked up by its item. If none has that item, nothing is configured.
    if (Building* building =
            buildings->FindBuilding([item](Building& each) { return each.GetBuildingItem() == item; })) {
        Configure(building->Object());
    }
}

void CharacterOverlay::OnFriendCreated(SocialCharacterInterface* character) {
    GameActor* actor = character ? character->GetGameActor() : nullptr;
    if (!actor) {
        return;
    }
    SceneObject* object = actor->Object();
    object->GetOrAdd<CreateSocialInteractionDebugMenu>();
    // The visitor part is optional, and so is its indicator. The collider is enabled whether or
    // not there is a visitor.
    if (auto* visitor = object->GetInChildren<VisitorBehaviour>(Inactive::Include)) {
        visitor->SetEnabled(false);
        if (SceneObject* indicator = visitor->Indicator()) {
            indicator->SetActive(true);
        }
    }
    if (BoxCollider* collider = object->GetInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(true);
    }
}

void CharacterOverlay::OnPetCreated(SocialCharacterInterface* character) {
    GameActor* actor = character ? character->GetGameActor() : nullptr;
    if (!actor) {
        return;
    }
    SceneObject* object = actor->Object();
    object->GetOrAdd<CreateSocialInteractionDebugMenu>();
    auto* oldPet = object->GetInChildren<PetBehaviour>(Inactive::Include);
    if (!oldPet) {
        return;
    }
    // All that the new behaviour needs is read before the old one is destroyed, because oldPet
    // must not be used after that. The Ptr keeps hold of the item component meanwhile. The
    // PetBehaviour may sit on a child, so its own object is remembered, not the actor's.
    const Ptr<ActorItemComponent> actorItem = oldPet->actorItemComponent;
    PetHouseBuildingComponent* petHouse = oldPet->PetHouse();
    SceneObject* petObject = oldPet->Object();
    DestroyNow(oldPet);
    auto* freshPet = petObject->Add<PetBehaviour>();
    // The component is set before Initialize runs, so that it is there for the setup.
    freshPet->actorItemComponent = actorItem;
    freshPet->Initialize(petHouse);
}

}  // namespace

// Returns a reference to the stored flag, which lets Start flip it in place.
bool& ToggleBuildingAnimationsMenuDebugDescription::isOn() {
    return PerRun<OverlayFlags>().buildings;
}

void ToggleBuildingAnimationsMenuDebugDescription::Start() {
    isOn() = !isOn();
    BuildingManager* buildings = BuildingManager::Instance();
    if (!buildings) {
        return;
    }
    BuildingOverlay* overlay = PerRun<Overlays>().buildings;
    if (isOn()) {
        // Buildings that exist already raise no further creation event, so they are passed to the
        // handler by hand.
        for (Building* building : buildings->Buildings()) {
            overlay->OnBuildingCreated(building);
        }
        buildings->BuildingCreatedEvent.Subscribe(overlay, &BuildingOverlay::OnBuildingCreated);
        return;
    }
    for (Building* building : buildings->Buildings()) {
        SceneObject* object = building->Object();
        if (auto* marker = object->Get<CreateInteractiveBuildingDebugMenu>()) {
            DestroyNow(marker);
            SetBuildingBehavioursEnabled(object, true);
        }
        // A building that is still packed has no marker but may have an unpack subscription. Left
        // in place, it would configure the building after the overlay was switched off. Hence this
        // runs for unmarked buildings too.
        if (auto* buildable = object->GetInChildren<BuildableBuilding>(Inactive::Include);
            buildable && buildable->buildableBuildingComponent) {
            buildable->buildableBuildingComponent->BuildingUnpackedEvent.UnsubscribeAll(overlay);
        }
    }
    buildings->BuildingCreatedEvent.UnsubscribeAll(overlay);
}

bool& ToggleSocialInteractionsMenuDebugDescription::isOn() {
    return PerRun<OverlayFlags>().characters;
}

void ToggleSocialInteractionsMenuDebugDescription::Start() {
    isOn() = !isOn();
    FriendCharacterManager* friends = FriendCharacterManager::Instance();
    NpcManager* npcs = NpcManager::Instance();
    CharacterOverlay* overlay = PerRun<Overlays>().characters;
    if (isOn()) {
        // Friends and pets are handled apart, so a missing manager for one does not keep the other
        // from being switched.
        if (friends) {
            for (SocialCharacterInterface* character : friends->FriendCharacters()) {
                overlay->OnFriendCreated(character);
            }
            friends->FriendCharacterCreatedEvent.Subscribe(overlay, &CharacterOverlay::OnFriendCreated);
        }
        if (npcs) {
            for (SocialCharacterInterface* character : npcs->PetCharacters()) {
                overlay->OnPetCreated(character);
            }
            npcs->PetCharacterCreatedEvent.Subscribe(overlay, &CharacterOverlay::OnPetCreated);
        }
        return;
    }
    // Passes over a null character or one without an actor, as the creation handlers do.
    const auto dropMarker = [](SocialCharacterInterface* character) {
        GameActor* actor = character ? character->GetGameActor() : nullptr;
        if (actor) {
            DestroyNow(actor->Object()->Get<CreateSocialInteractionDebugMenu>());
        }
    };
    if (friends) {
        for (SocialCharacterInterface* character : friends->FriendCharacters()) {
            dropMarker(character);
            GameActor* actor = character ? character->GetGameActor() : nullptr;
            // Friends get back the visitor behaviour that was disabled on switching on. Pets below
            // lose only their marker, and keep the PetBehaviour that replaced their first one.
            if (auto* visitor = actor ? actor->Object()->GetInChildren<VisitorBehaviour>(Inactive::Include) : nullptr) {
                visitor->SetEnabled(true);
            }
        }
        friends->FriendCharacterCreatedEvent.UnsubscribeAll(overlay);
    }
    if (npcs) {
        for (SocialCharacterInterface* character : npcs->PetCharacters()) {
            dropMarker(character);
        }
        npcs->PetCharacterCreatedEvent.UnsubscribeAll(overlay);
    }
}
