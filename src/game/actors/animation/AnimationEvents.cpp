/*
 * Carries out the calls that clip events make by name, on the object that the component sits on.
 * DeclareFields ties each name to its method, and the method looks up the sound group, shake
 * source or body parts at the moment of the call. An index, id or template that matches nothing is
 * passed over silently. The injection component needs no event in the clip: each frame it compares
 * the clip's progress with its own time and keeps a flag of whether it has called already.
 */
#include "game/actors/animation/AnimationEvents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/avatars/BodyParts.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/SoundComponents.h"
#include "game/world/cameras/CameraShakes.h"

void AnimationAudioEvent::DeclareFields(Fields& fields) {
    fields.Add("channelType", channelType);
    fields.Add("audioClips", audioClips);
    fields.Operation("PlayAudioClip", &AnimationAudioEvent::PlayAudioClip);
}

void AnimationAudioEvent::PlayAudioClip(int index) {
    // The index comes from the event, so it is checked here: with three clips 0 to 2 play, while
    // -1 and 3 do nothing.
    if (index >= 0 && index < std::ssize(audioClips)) {
        Utils::AudioUtils::PlayAudio(Object(), audioClips[index], channelType);
    }
}

void AnimationAudioGroupEvent::DeclareFields(Fields& fields) {
    fields.Operation("PlayAudioGroup", &AnimationAudioGroupEvent::PlayAudioGroup);
}

void AnimationAudioGroupEvent::PlayAudioGroup(const std::string& id) {
    for (AudioClipGroup* group : Object()->GetAll<AudioClipGroup>()) {
        // Only the first group with the id plays. A second one with the same id beside it is never
        // reached.
        if (group->Id() == id) {
            group->PlayAudioClip();
            return;
        }
    }
}

void AnimationCameraShakeEvent::DeclareFields(Fields& fields) {
    fields.Operation("ShakeCamera", &AnimationCameraShakeEvent::ShakeCamera);
}

void AnimationCameraShakeEvent::ShakeCamera(const std::string& id) {
    for (CameraShakeSource* source : Object()->GetAll<CameraShakeSource>()) {
        if (source->id == id) {
            source->Shake();
            return;
        }
    }
}

void AnimationGameObjectSetActiveEvent::DeclareFields(Fields& fields) {
    fields.Operation("SetActive", &Component::SetActive);
}

void AnimationParticleEvent::DeclareFields(Fields& fields) {
    fields.Operation("CreateParticle", &AnimationParticleEvent::CreateParticle);
}

void AnimationParticleEvent::CreateParticle(const std::string& templateName) {
    if (SceneObject* effect = SceneObjectDatabase::Instance()->InstantiateSceneObject(templateName)) {
        // The effect takes over this object's position once, and nothing here moves it afterwards.
        effect->SetPosition(Object()->Position());
    }
}

void SetExpressionAnimationEvent::DeclareFields(Fields& fields) {
    fields.Add("faceRendererContainer", faceRendererContainer);
    fields.Add("faceMaterialIndex", faceMaterialIndex);
    fields.Add("faceTextureId", faceTextureId);
    // EventName is virtual, so the numbered variants register this same method under their own
    // name, such as "SetExpression2".
    fields.Operation(EventName(), &SetExpressionAnimationEvent::SetExpression);
}

void SetExpressionAnimationEvent::SetExpression(int index) {
    FacialExpressionUtils::SetExpression(index, faceRendererContainer, faceMaterialIndex, faceTextureId);
}

GameActor* GameActorAnimationEvent::GetGameActor() const {
    if (!gameActor) {
        // Searched on first use and then kept. A search that finds no actor is repeated on the
        // next call.
        gameActor = Object()->GetInParents<GameActor>();
    }
    return gameActor;
}

void SetGameActorExpressionAnimationEvent::DeclareFields(Fields& fields) {
    fields.Add("headBodyPart", headBodyPart);
    fields.Add("faceMaterialIndex", faceMaterialIndex);
    fields.Add("faceTextureId", faceTextureId);
    fields.Operation("SetExpression", &SetGameActorExpressionAnimationEvent::SetExpression);
}

void SetGameActorExpressionAnimationEvent::SetExpression(int index) {
    if (BodyParts* parts = Object()->GetInChildren<BodyParts>()) {
        FacialExpressionUtils::SetExpression(index, parts->GetBodyPart(headBodyPart), faceMaterialIndex, faceTextureId);
    }
}

void AnimationEventInjection::DeclareFields(Fields& fields) {
    fields.Add("time", time);
    fields.Add("target", target);
    fields.Add("targetClip", targetClip);
    fields.Add("oneShot", oneShot);
    fields.Add("eventDelegate", eventDelegate);
}

void AnimationEventInjection::OnCreated() {
    // A target that the template names takes precedence over the search.
    if (!target) {
        target = Object()->GetInChildren<ClipPlayer>();
    }
}

void AnimationEventInjection::OnFrame() {
    // The flag stays as it is while another clip plays, so only a later reading of this clip can
    // clear it.
    if (!target || !target->IsPlaying(targetClip)) {
        return;
    }
    // A clip that was started anew has usually moved on from 0 by the time this looks.
    if (!oneShot && (target->NormalizedTime() == 0 || target->NormalizedTime() < time)) {
        eventFired = false;
    }
    // With time 0.5, a reading of 0.48 does nothing, 0.52 calls, and 0.6 is held back by the flag.
    // Unless oneShot is set, a reading of 0.1 in a new pass clears the flag again.
    if (!eventFired && target->NormalizedTime() >= time) {
        eventFired = true;
        eventDelegate.Invoke();
    }
}
