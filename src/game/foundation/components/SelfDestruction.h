#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ClipPlayer;
class Material;
class Particles;
class SoundSource;

/// Destroys an object, or hands it back to its pool, some time after each enabling.
class DestroyTimer : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    float timeToDestroy = 1;
    /// It then takes this long to fade away.
    float fadeDuration = 0;
    /// Its own object when there is none.
    Ref<SceneObject> destroySceneObject;

private:
    Task CountDown();
    /// Those of the renderers on its own object.
    std::vector<Material*> Materials() const;
    void SetAlpha(float alpha);
    void Finish();
};

/// Destroys its object as soon as that is hidden.
class DestroyOnDisable : public Component {
public:
    void OnDisabled() override;
};

/// Destroys an effect, or hands it back to its pool, once its particles, animation and sound have all ended.
class AutoDestructParticleSystem : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> objectToDestroy;
    bool ignoreAudio = false;
    bool ignoreAnimation = false;

    Ref<ClipPlayer> animation;
    Ref<SoundSource> audio;
    std::vector<Ref<Particles>> particleSystems;
};
