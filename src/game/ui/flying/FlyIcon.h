#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class LootReward;
class Template;

/// Carries its object across the screen to a target, and is gone on arrival. It sets off after the frame in which it
/// was made, so its maker may still change the public fields.
class FlyIcon : public Component {
public:
    static FlyIcon* AddTo(SceneObject* icon, SceneObject* from, SceneObject* target);
    /// A missing template is logged, and gives null.
    static FlyIcon* Create(const Template& iconTemplate, SceneObject* from, SceneObject* target);
    /// Without an icon the reward makes its own; null when it has none. Applying the reward is up to the caller.
    static FlyIcon* CreateFromReward(LootReward* reward, SceneObject* from, SceneObject* icon = nullptr);
    static FlyIcon* CreateFromReward(LootReward* reward, SceneObject* from, SceneObject* icon, SceneObject* target);

    SceneObject* Target() const { return target; }

    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override { flight.Kill(); }

    float duration = 0.5f;
    /// The icon's size on arrival, as a multiple of its size at the start.
    float scale = 1;
    bool destroyOnTargetInactive = false;

private:
    void SetOff();
    void Arrive();
    Vec3 LocalPositionOf(const SceneObject& place) const;

    Ref<SceneObject> target;
    Ref<SceneObject> from;
    bool started = false;
    Tween flight;
};

/// Holds an icon that flies to something in the world, and keeps up with that while the camera moves.
class FlyIconToMapObject : public Component {
public:
    /// Both give the icon.
    static SceneObject* AddTo(SceneObject* icon, SceneObject* from, SceneObject* mapObject,
                              std::optional<float> duration = {}, std::optional<float> scale = {});
    static SceneObject* Create(const Template& iconTemplate, SceneObject* from, SceneObject* mapObject);

    void OnStarted() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    void Follow();

    Ref<SceneObject> mapObject;
    Ref<FlyIcon> flyIcon;
};
