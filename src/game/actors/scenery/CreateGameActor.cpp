/*
 * Makes an actor under this object when it starts or is enabled again, and destroys it when this
 * is disabled. The virtual CanInstantiateGameActor decides whether to make one, and the virtual
 * InstantiateGameActor makes and places it. The conditional kind also tries again when a script
 * group finishes, and the pet kind alters the actor after the base has made it.
 */
#include "game/actors/scenery/CreateGameActor.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"

void CreateGameActor::DeclareFields(Fields& fields) {
    fields.Add("actorId", actorId);
    fields.Add("localPosition", localPosition);
    fields.Add("faceAngle", faceAngle);
    fields.Add("trigger", trigger);
}

void CreateGameActor::OnStarted() {
    // Set before OnEnabled is called below, which would otherwise do nothing. An earlier OnEnabled
    // is ignored because the trigger is not prepared yet.
    isStarted = true;
    trigger.OnAfterDeserialize();
    OnEnabled();
}

void CreateGameActor::OnEnabled() {
    if (isStarted && CanInstantiateGameActor()) {
        InstantiateGameActor();
    }
}

void CreateGameActor::OnDisabled() {
    if (gameActor) {
        gameActor->DestroyGameActor();
    }
}

void CreateGameActor::InstantiateGameActor() {
    GameActorManager* manager = GameActorManager::Instance();
    gameActor = manager ? manager->CreateNewGameActor(actorId) : nullptr;
    if (!gameActor) {
        return;
    }
    SceneObject* container = gameActor->Container();
    container->SetParent(Object());
    // Listeners get the actor already parented, but before its position, angle and animation are
    // set.
    GameActorCreatedEvent.Fire(gameActor);

    const Vec3 angles = container->Euler();
    // Clears the tilt about x and keeps the rest: (30, 90, 0) becomes (0, 90, 0).
    container->SetEuler({0, angles.y, angles.z});
    gameActor->Object()->SetLocalPosition(localPosition);
    gameActor->FaceAngle(faceAngle);
    gameActor->QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(trigger.trigger));
}

void ConditionalScriptCreateGameActor::DeclareFields(Fields& fields) {
    CreateGameActor::DeclareFields(fields);
    fields.Add("scriptIdRequired", scriptIdRequired);
}

bool ConditionalScriptCreateGameActor::CanInstantiateGameActor() const {
    // Zero, the default, means that no script group is required.
    if (scriptIdRequired == 0) {
        return true;
    }
    const auto* run = As<ScriptGroupItem>(MainController::GetLocalPlayer()->FindItem(scriptIdRequired));
    // A script group that the player has no item for counts as not finished.
    return run && run->IsFinished();
}

void ConditionalScriptCreateGameActor::OnStarted() {
    CreateGameActor::OnStarted();
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->ScriptGroupFinishedEvent.Subscribe(this, &ConditionalScriptCreateGameActor::OnScriptGroupFinished);
    }
}

void ConditionalScriptCreateGameActor::OnScriptGroupFinished() {
    // The group that finished may be a different one, so the condition is asked again. An actor
    // that was already made at the start is not made twice.
    if (IsActiveAndEnabled() && !GetGameActor() && CanInstantiateGameActor()) {
        InstantiateGameActor();
    }
}

void CreatePetActor::InstantiateGameActor() {
    CreateGameActor::InstantiateGameActor();
    if (const GameActor* pet = GetGameActor()) {
        pet->Container()->SetLayerOfTree(Object()->Layer());
        Destroy(pet->Object()->Get<PetBehaviour>());
    }
}
