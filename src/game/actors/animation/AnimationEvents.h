#pragma once

// Components that answer the events of clips: <event at="0.5" call="PlayAudioClip" with="0"/>.

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"
#include "game/actors/animation/FacialExpressionUtils.h"
#include "game/foundation/audio/AudioChannelType.h"

class ClipPlayer;
class GameActor;

class AnimationAudioEvent : public Component {
public:
    void PlayAudioClip(int index);

    void DeclareFields(Fields& fields) override;

private:
    AudioChannelType channelType = AudioChannelType::Music;
    std::vector<Ptr<Sound>> audioClips;
};

/// Plays from the AudioClipGroup of that id beside it.
class AnimationAudioGroupEvent : public Component {
public:
    void PlayAudioGroup(const std::string& id);

    void DeclareFields(Fields& fields) override;
};

/// Sets off the CameraShakeSource of that id beside it.
class AnimationCameraShakeEvent : public Component {
public:
    void ShakeCamera(const std::string& id);

    void DeclareFields(Fields& fields) override;
};

class AnimationGameObjectSetActiveEvent : public Component {
public:
    void DeclareFields(Fields& fields) override;
};

class AnimationParticleEvent : public Component {
public:
    void CreateParticle(const std::string& templateName);

    void DeclareFields(Fields& fields) override;
};

class SetExpressionAnimationEvent : public Component {
public:
    void SetExpression(int index);

    void DeclareFields(Fields& fields) override;

protected:
    virtual std::string EventName() const { return "SetExpression"; }

private:
    Ref<SceneObject> faceRendererContainer;
    int faceMaterialIndex = 0;
    std::string faceTextureId = "_MainTex";
};

/// Answers "SetExpression1" and so on, so that one clip can drive several faces.
template <int Number>
class NumberedExpressionAnimationEvent : public SetExpressionAnimationEvent {
protected:
    std::string EventName() const override { return "SetExpression" + std::to_string(Number); }
};

using SetExpressionAnimationEvent1 = NumberedExpressionAnimationEvent<1>;
using SetExpressionAnimationEvent2 = NumberedExpressionAnimationEvent<2>;
using SetExpressionAnimationEvent3 = NumberedExpressionAnimationEvent<3>;
using SetExpressionAnimationEvent4 = NumberedExpressionAnimationEvent<4>;

/// The base of those that sit on an actor's model.
class GameActorAnimationEvent : public Component {
public:
    GameActor* GetGameActor() const;

private:
    mutable Ref<GameActor> gameActor;
};

class SetGameActorExpressionAnimationEvent : public GameActorAnimationEvent {
public:
    void SetExpression(int index);

    void DeclareFields(Fields& fields) override;

private:
    std::string headBodyPart{FacialExpressionUtils::kHeadBodyPart};
    int faceMaterialIndex = FacialExpressionUtils::kFaceMaterialIndex;
    std::string faceTextureId{FacialExpressionUtils::kFaceTextureId};
};

/// Calls an operation at some point of a clip that has no event of its own.
class AnimationEventInjection : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    float time = 0;
    Ref<ClipPlayer> target;
    std::string targetClip;
    /// Otherwise it is called again whenever the clip has been started anew.
    bool oneShot = true;
    OperationCall eventDelegate;
    bool eventFired = false;
};
