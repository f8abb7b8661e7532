#include "game/foundation/components/SelfDestruction.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Particles.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/SceneObjectUtils.h"

using Utils::SceneObjectUtils::SceneObjectPoolAwareDestroy;

void DestroyTimer::DeclareFields(Fields& fields) {
    fields.Add("timeToDestroy", timeToDestroy);
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("destroySceneObject", destroySceneObject);
}

void DestroyTimer::OnEnabled() {
    SetAlpha(1);
    StartTask(CountDown());
}

void DestroyTimer::OnDisabled() {
    StopAllTasks();
    Tweens::KillAll(this);
}

Task DestroyTimer::CountDown() {
    co_await Seconds(timeToDestroy);
    if (fadeDuration > 0 && !Materials().empty()) {
        Tweens::Number(this, "alpha", 1, 0, fadeDuration, Bind(this, &DestroyTimer::SetAlpha))
            .OnComplete(Bind(this, &DestroyTimer::Finish));
    } else {
        Finish();
    }
}

std::vector<Material*> DestroyTimer::Materials() const {
    std::vector<Material*> materials;
    for (Renderer* renderer : Object()->GetAll<Renderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            materials.push_back(material);
        }
    }
    return materials;
}

void DestroyTimer::SetAlpha(float alpha) {
    for (Material* material : Materials()) {
        material->SetColor(material->GetColor().WithAlpha(alpha));
    }
}

void DestroyTimer::Finish() {
    SceneObjectPoolAwareDestroy(destroySceneObject ? destroySceneObject.Get() : Object());
}

void DestroyOnDisable::OnDisabled() {
    Destroy(Object());
}

void AutoDestructParticleSystem::DeclareFields(Fields& fields) {
    fields.Add("objectToDestroy", objectToDestroy);
    fields.Add("ignoreAudio", ignoreAudio);
    fields.Add("ignoreAnimation", ignoreAnimation);
}

void AutoDestructParticleSystem::OnCreated() {
    animation = Object()->Get<ClipPlayer>();
    audio = Object()->Get<SoundSource>();
    const std::vector<Particles*> found = Object()->GetAllInChildren<Particles>();
    particleSystems.assign(found.begin(), found.end());
}

void AutoDestructParticleSystem::OnLateFrame() {
    const bool isAnimating = !ignoreAnimation && animation && animation->IsPlaying();
    const bool isSounding = !ignoreAudio && audio && !audio->Loops() && audio->IsPlaying();
    const bool hasParticles =
        std::ranges::any_of(particleSystems, [](const Particles* system) { return system && system->IsAlive(); });
    if (!isAnimating && !isSounding && !hasParticles) {
        SceneObjectPoolAwareDestroy(objectToDestroy ? objectToDestroy.Get() : Object());
    }
}
