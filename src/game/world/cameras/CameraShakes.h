#pragma once

#include <string>

#include "engine/animation/CameraShake.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// A shake that an animation event sets off by its id.
class CameraShakeSource : public Component {
public:
    /// The strength scales how far it shakes, not how often or how fast.
    void Shake(float strengthMultiplier = 1);
    void DeclareFields(Fields& fields) override;

    std::string id;

private:
    CameraShake::Settings settings;
};

/// Feels shakes the less the farther away their source is.
class CameraShakeListener : public Utils::SingletonBehaviour<CameraShakeListener> {
public:
    /// Without a source it is felt in full.
    void Shake(const SceneObject* source, CameraShake::Settings settings);
    void DeclareFields(Fields& fields) override;

private:
    float minDistance = 10;
    float maxDistance = 100;
};

/// Offsets its camera for the drawing of each frame, and removes itself after `duration`.
class TimedCameraShake : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;

    Vec3 range;
    float duration = 0.5f;

protected:
    explicit TimedCameraShake(float usualRange) : range(usualRange) {}

    /// `timeLeft` runs from 1 to 0.
    virtual Vec3 Offset(float timeLeft) const = 0;

private:
    float startTime = 0;
};

/// A jitter that fades out.
class CameraShakeSimple : public TimedCameraShake {
public:
    CameraShakeSimple() : TimedCameraShake(0.5f) {}

private:
    Vec3 Offset(float timeLeft) const override;
};

/// A slow wander within half the range.
class CameraSmoothShake : public TimedCameraShake {
public:
    CameraSmoothShake() : TimedCameraShake(2) {}
    void DeclareFields(Fields& fields) override;

private:
    Vec3 Offset(float timeLeft) const override;

    float speed = 0.5f;
    bool diminishing = false;
};
