#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "game/foundation/utils/SceneObjectUtils.h"

class Material;

/// Has its object's meshes drawn in the order of the panel that they are in.
class SyncRenderQueueToPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    int offset = 1;
};

/// Slides the texture of its renderer's shared material, and so of everything that uses it.
class ScrollingTexture : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    /// Downwards and sideways, in textures a second.
    float scrollSpeed = 0.9f;
    float scrollSpeed2 = 0.9f;

    Ref<Material> material;
};

/// Starts its object's animation at a random moment, so that copies do not move in step.
class RandomAnimationFrame : public Component {
public:
    void OnStarted() override;
};

/// Hides whatever carries a T while it is inside the TriggerVolume on this object.
template <class T>
class DisableRenderersOnContact : public Component {
public:
    void OnCreated() override {
        const Ref<TriggerVolume> trigger = Object()->template Get<TriggerVolume>();
        trigger->EnteredEvent.Subscribe(this, [](BoxCollider* other) { Show(other->Object(), false); });
        trigger->LeftEvent.Subscribe(this, [](BoxCollider* other) { Show(other->Object(), true); });
    }

private:
    static void Show(SceneObject* object, bool visible) {
        if (object->Get<T>()) {
            Utils::SceneObjectUtils::SetVisible(object, visible);
        }
    }
};
