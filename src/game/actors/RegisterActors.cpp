/*
 * Ties the names used in game data and templates to the C++ types of the actors. RegisterActors is
 * the single way in and runs the private groups one after another: descriptions, scene components,
 * animation components and state behaviours. Characters, script steps and finders have functions
 * of their own, which it calls in between. No actor is made here; the calls only fill lookup
 * tables, which are read later when data is parsed or an object is built.
 */
#include "game/actors/RegisterActors.h"

#include "engine/animation/MotionController.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/actors/AISettings.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/GenderRequirement.h"
#include "game/actors/actions/ActorActionMove.h"
#include "game/actors/actions/ActorActionXmlToTypeMappings.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/animation/ActorController.h"
#include "game/actors/animation/AnimationEvents.h"
#include "game/actors/animation/AnimationEventsProxy.h"
#include "game/actors/animation/AnimationHelpers.h"
#include "game/actors/animation/AnimationSynchronizers.h"
#include "game/actors/animation/HeldItemBehaviours.h"
#include "game/actors/animation/StateBehaviours.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/actors/buildings/InteractiveBuildingKinds.h"
#include "game/actors/characters/RegisterCharacters.h"
#include "game/actors/player/ActiveLockedPlayerAvatarCountRequirement.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/actors/player/UnlockPlayerAvatarAchievement.h"
#include "game/actors/scenery/CreateGameActor.h"
#include "game/actors/scenery/CreatePlayerGameActor.h"
#include "game/actors/scenery/GameActorActivator.h"
#include "game/actors/scenery/PushedByPlayer.h"
#include "game/actors/scripts/RegisterActorScripts.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Fills three separate tables: general descriptions, item components and actor actions. The table
// decides where a name may stand, so a new type must go into the one whose parser will meet it.
void RegisterDescriptions() {
    XmlToTypeMappings::AddMapping<ActorDescription>("actor");
    XmlToTypeMappings::AddMapping<AISettingsDescription>("aiSettings");
    XmlToTypeMappings::AddMapping<AnimationTriggersDescription>("animationTriggers");
    // Requirements share the general table with the actor descriptions. Only the element's name is
    // bound here; its attributes, such as gender, come from the type's own DeclareFields.
    XmlToTypeMappings::AddMapping<Requirements::GenderRequirement>("genderRequirement");
    XmlToTypeMappings::AddMapping<Requirements::ActiveLockedPlayerAvatarCountRequirement>(
        "activeLockedPlayerAvatarCountRequirement");
    XmlToTypeMappings::AddMapping<PlayerAvatarDescription>("playerAvatar");

    using Components = ItemComponentXmlToTypeMappings;
    // The name playerAvatar is used a second time, but in the table for item components and for
    // another type. The two entries do not replace each other, and changing one leaves the other
    // as it is.
    Components::AddMapping<PlayerAvatarComponentDescription>("playerAvatar");
    Components::AddMapping<NpcComponentDescription>("npcBehaviour");
    Components::AddMapping<InteractiveBuildingDescription>("interactiveBuilding");
    Components::AddMapping<BasicInteractiveBuildingDescription>("basicInteractiveBuilding");
    Components::AddMapping<CouchBuildingDescription>("couchBuilding");
    Components::AddMapping<InteractiveWorkbenchBuildingDescription>("interactiveWorkbenchBuilding");

    using Actions = ActorActionXmlToTypeMappings;
    // These names are looked up through ActorActionXmlToTypeMappings, which gives null for a name
    // it does not know. A misspelt name here therefore shows up only when data that uses the right
    // one is parsed.
    Actions::AddMapping<EnableAvatarBehaviourDescription>("enableAvatarBehaviour");
    Actions::AddMapping<DisableAvatarBehaviourDescription>("disableAvatarBehaviour");
    // An element move with gridX 4 and gridY 7 becomes a walk to that single cell, since the far
    // corner of the rectangle falls back on the near one when it is not given.
    Actions::AddMapping<ActorActionMoveDescription>("move");
    Actions::AddMapping<SetGridPositionActionDescription>("setGridPosition");
    Actions::AddMapping<FaceDirectionActorActionDescription>("faceDirection");
    Actions::AddMapping<RemoveGameActorActionDescription>("removeGameActor");
    // With neither type nor trigger in the data, the trigger stays Invalid, which the action turns
    // into Idle when it starts.
    Actions::AddMapping<ActorActionPlayAnimationTriggerDescription>("playAnimationTrigger");
    Actions::AddMapping<SetPositionActionDescription>("setPosition");
}

// The string is the key and is not derived from the type. Each one here repeats its class name, so
// renaming a class means deciding whether the string, and the data that uses it, changes too.
// Components that code adds by type, such as GameActorPoolElement or ActorActionMove, are not in
// this list.
void RegisterActorComponents() {
    RegisterComponent<GameActor>("GameActor");
    RegisterComponent<GameActorManager>("GameActorManager");
    RegisterComponent<GameActorActivator>("GameActorActivator");
    RegisterComponent<DestroyGameActorOnDisable>("DestroyGameActorOnDisable");
    RegisterComponent<PushedByPlayer>("PushedByPlayer");
    RegisterComponent<CreateGameActor>("CreateGameActor");
    RegisterComponent<ConditionalScriptCreateGameActor>("ConditionalScriptCreateGameActor");
    RegisterComponent<CreatePetActor>("CreatePetActor");
    RegisterComponent<CreatePlayerGameActor>("CreatePlayerGameActor");

    RegisterComponent<GameActorAnchor>("GameActorAnchor");
    RegisterComponent<ArcadeAnchor>("ArcadeAnchor");
    RegisterComponent<InteractiveEntryPoint>("InteractiveEntryPoint");
    RegisterComponent<InteractiveBuildingData>("InteractiveBuildingData");
    RegisterComponent<InteractiveBuildingActiveState>("InteractiveBuildingActiveState");
    RegisterComponent<BasicInteractiveBuildingState>("BasicInteractiveBuildingState");
}

// These go into the same registry as the actor components above, so a name must be unique across
// both groups.
void RegisterAnimationComponents() {
    RegisterComponent<AnimationEventsProxy>("AnimationEventsProxy");
    RegisterComponent<AnimationAudioEvent>("AnimationAudioEvent");
    RegisterComponent<AnimationAudioGroupEvent>("AnimationAudioGroupEvent");
    RegisterComponent<AnimationCameraShakeEvent>("AnimationCameraShakeEvent");
    RegisterComponent<AnimationGameObjectSetActiveEvent>("AnimationGameObjectSetActiveEvent");
    RegisterComponent<AnimationParticleEvent>("AnimationParticleEvent");
    RegisterComponent<SetExpressionAnimationEvent>("SetExpressionAnimationEvent");
    // The numbered variants are types of their own, so each needs its own entry; the name without
    // a number does not cover them.
    RegisterComponent<SetExpressionAnimationEvent1>("SetExpressionAnimationEvent1");
    RegisterComponent<SetExpressionAnimationEvent2>("SetExpressionAnimationEvent2");
    RegisterComponent<SetExpressionAnimationEvent3>("SetExpressionAnimationEvent3");
    RegisterComponent<SetExpressionAnimationEvent4>("SetExpressionAnimationEvent4");
    RegisterComponent<SetGameActorExpressionAnimationEvent>("SetGameActorExpressionAnimationEvent");
    RegisterComponent<AnimationEventInjection>("AnimationEventInjection");
    RegisterComponent<DestroyOnAnimationFinish>("DestroyOnAnimationFinish");
    RegisterComponent<ResizeParticle>("ResizeParticle");
    RegisterComponent<AnimationOffset>("AnimationOffset");
    RegisterComponent<AnimationOffsetGroup>("AnimationOffsetGroup");
    RegisterComponent<CreateGameActorAnimationSynchronizer>("CreateGameActorAnimationSynchronizer");
    RegisterComponent<GameActorAnchorAnimationSynchronizer>("GameActorAnchorAnimationSynchronizer");
}

// State behaviours belong to an animator's states and not to a scene object, hence the different
// register call. Code reaches them through the animator, as ActorActionPlayAnimationTrigger does
// with Behaviours, and not through the object's Get.
void RegisterStateBehaviours() {
    RegisterStateBehaviour<SetActiveTriggerParameter>("SetActiveTriggerParameter");
    RegisterStateBehaviour<UnsetActiveTriggerParameter>("UnsetActiveTriggerParameter");
    RegisterStateBehaviour<RandomizeAnimationVariation>("RandomizeAnimationVariation");
    RegisterStateBehaviour<RandomizeEachLoopAnimationVariation>("RandomizeEachLoopAnimationVariation");
    RegisterStateBehaviour<RandomizeEachLoopAnimationVariationWeights>("RandomizeEachLoopAnimationVariationWeights");
    RegisterStateBehaviour<RandomizeEachLoopAnimationVariationWeightsNotifier>(
        "RandomizeEachLoopAnimationVariationWeightsNotifier");
    RegisterStateBehaviour<SynchronizeAnimationNotifier>("SynchronizeAnimationNotifier");
    RegisterStateBehaviour<RotateTowardsSocialInteractor>("RotateTowardsSocialInteractor");
    RegisterStateBehaviour<CreateTempObjectAtGameActorRoot>("CreateTempObjectAtGameActorRoot");
    RegisterStateBehaviour<AttachAndDetachItemsFromHuman>("AttachAndDetachItemsFromHuman");
    RegisterStateBehaviour<AttachAndDetachRandomizedItemsFromHuman>("AttachAndDetachRandomizedItemsFromHuman");
    RegisterStateBehaviour<EquipAvatarItems>("EquipAvatarItems");
    RegisterStateBehaviour<AttachItemsToHuman>("AttachItemsToHuman");
    RegisterStateBehaviour<DetachItemsFromHuman>("DetachItemsFromHuman");
}

}  // namespace

// Must run before any data that names these types is parsed, because a name without a mapping
// yields no description.
void RegisterActors() {
    RegisterDescriptions();
    RegisterActorComponents();
    RegisterCharacters();
    RegisterAnimationComponents();
    RegisterStateBehaviours();
    RegisterActorSteps();
    RegisterActorFinders();
    // Unlike GameActorManager, which is registered as a plain component, this manager is
    // registered as a ground manager.
    RegisterGroundManager<PlayerAvatarManager>("PlayerAvatarManager");
    // Achievements have a table of their own, so this entry is not among the descriptions above.
    AchievementXmlToTypeMappings::AddMapping<UnlockPlayerAvatarAchievementDescription>("unlockPlayerAvatarAchievement");
    // Build is handed over as a function and is not called here; kPath is the key it is stored
    // under.
    MotionController::Register(ActorController::kPath, ActorController::Build);
}
