/*
 * Ties the character types to the names by which game data and templates refer to them. A single
 * function fills several registries in turn: activities, XML descriptions, item components, motion
 * controllers, managers and menu parts. The classes registered here are otherwise independent of
 * each other in this code.
 */
#include "game/actors/characters/RegisterCharacters.h"

#include "engine/animation/MotionController.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/actors/animation/ActorController.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/actors/behaviours/FriendAvatarBehaviour.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/characters/NpcManager.h"
#include "game/actors/characters/VisitorManager.h"
#include "game/actors/characters/menus/CharacterInteractionEntries.h"
#include "game/actors/characters/menus/InteractionVisitorMenu.h"
#include "game/actors/townsfolk/NpcInteractiveBehaviour.h"
#include "game/actors/townsfolk/QuestActorBehaviour.h"
#include "game/actors/townsfolk/WanderingBehaviours.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

void RegisterCharacters() {
    RegisterAvatarActivities();
    // These two are descriptions in their own right. The ones further down are components within
    // an item's description, and so go into a separate mapping.
    XmlToTypeMappings::AddMapping<CharacterInteractionDescription>("characterInteraction");
    XmlToTypeMappings::AddMapping<CharacterInteractionSettingsDescription>("characterInteractionSettings");

    using Components = ItemComponentXmlToTypeMappings;
    // The string is what the data has to match, and it need not resemble the class:
    // PetComponentDescription answers to "petBehaviour". Renaming a class is harmless here, while
    // changing a string cuts off the data that uses it.
    Components::AddMapping<HumanComponentDescription>("human");
    Components::AddMapping<FriendAvatarComponentDescription>("friendAvatar");
    Components::AddMapping<PetComponentDescription>("petBehaviour");
    Components::AddMapping<QuestActorComponentDescription>("quest");
    Components::AddMapping<MoveRandomComponentDescription>("moveRandomActorBehaviour");
    Components::AddMapping<NpcInteractiveComponentDescription>("npcInteractiveBehaviour");
    Components::AddMapping<PedestrianComponentDescription>("pedestrian");
    Components::AddMapping<VisitorComponentDescription>("visitor");

    // Both controllers get the same sharing function, so male and female differ here by name
    // alone.
    MotionController::Register(HumanComponentDescription::kMaleController, ActorController::Share);
    MotionController::Register(HumanComponentDescription::kFemaleController, ActorController::Share);

    RegisterGroundManager<NpcManager>("NpcManager");
    RegisterGroundManager<VisitorManager>("VisitorManager");
    RegisterComponent<FriendCharacterManager>("FriendCharacterManager");
    RegisterComponent<VisitorIndicator>("VisitorIndicator");
    RegisterComponent<InteractionVisitorMenu>("InteractionVisitorMenu");
    // The abstract role stays out: the menu looks on a prefab for a CharacterInteractionEntry and
    // finds one of these derived types.
    RegisterComponent<BasicCharacterInteractionEntry>("BasicCharacterInteractionEntry");
    RegisterComponent<CallOverCharacterInteractionEntry>("CallOverCharacterInteractionEntry");
    RegisterComponent<AskToJoinCharacterInteractionEntry>("AskToJoinCharacterInteractionEntry");
}
