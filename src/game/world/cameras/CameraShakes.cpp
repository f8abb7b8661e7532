/*
 * Shakes reach the engine by two paths. A CameraShakeSource scales a copy of its settings and
 * hands it to the single listener, which weakens it by distance and starts it through CameraShake.
 * A TimedCameraShake works alone: it takes the time when it starts, then nudges its own object in
 * each late frame by the Offset of its subclass until its duration has passed.
 */
#include "game/world/cameras/CameraShakes.h"

#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/RandomUtils.h"

namespace {

// Touches the sizes only, so the number of shakes, the speed and the decay are the same at any
// strength.
void Scale(CameraShake::Settings& settings, float strength) {
    settings.amount *= strength;
    settings.rotation *= strength;
    settings.distance *= strength;
}

/// Three values between 0 and 1 that drift independently: each is the mean of two waves that never fall in step.
Vec3 SmoothNoise(float speed) {
    const Vec3 phase = Vec3(15.73f, 63.94f, 0.2f) + Frame::Time() * speed * Vec3(2.3f, 2.9f, 3.7f);
    // Two sines add up to between -2 and 2; a quarter of that is at most 0.5 either way, which
    // keeps the result between 0 and 1.
    return 0.5f + (glm::sin(phase) + glm::sin(phase * 1.618f)) / 4.0f;
}

}  // namespace

void CameraShakeSource::DeclareFields(Fields& fields) {
    fields.Add("id", id);
    fields.Add("numShakes", settings.shakes);
    fields.Add("shakeAmount", settings.amount);
    fields.Add("rotateAmount", settings.rotation);
    fields.Add("distance", settings.distance);
    fields.Add("speed", settings.speed);
    fields.Add("decay", settings.decay);
}

void CameraShakeSource::Shake(float strengthMultiplier) {
    if (CameraShakeListener* listener = CameraShakeListener::Instance()) {
        // Scaled as a copy, since scaling the field itself would carry one call's strength into
        // the next.
        CameraShake::Settings scaled = settings;
        Scale(scaled, strengthMultiplier);
        listener->Shake(Object(), scaled);
    }
}

void CameraShakeListener::DeclareFields(Fields& fields) {
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
}

void CameraShakeListener::Shake(const SceneObject* source, CameraShake::Settings settings) {
    // Without a proper range, such as 10 to 10, distance is ignored and the shake is felt in full.
    if (source && minDistance < maxDistance) {
        const float distance = glm::distance(Object()->Position(), source->Position());
        if (distance > maxDistance) {
            return;
        }
        // With the usual 10 and 100, a source 55 away gives (100 - 55) / 90, half the strength.
        Scale(settings, InverseLerp(maxDistance, minDistance, distance));
    }
    CameraShake::Start(settings);
}

void TimedCameraShake::DeclareFields(Fields& fields) {
    fields.Add("range", range);
    fields.Add("duration", duration);
}

void TimedCameraShake::OnStarted() {
    startTime = Frame::Time();
}

void TimedCameraShake::OnLateFrame() {
    const float elapsed = Frame::Time() - startTime;
    // Tested before the division below, so a duration of zero ends here instead of dividing by
    // zero.
    if (elapsed >= duration) {
        Destroy(this);
        return;
    }
    CameraShake::Nudge(*Object(), Offset(1 - elapsed / duration));
}

Vec3 CameraShakeSimple::Offset(float timeLeft) const {
    using Utils::RandomUtils::RangeFloat;
    return Vec3{RangeFloat(-1, 1), RangeFloat(-1, 1), RangeFloat(-1, 1)} * range * timeLeft;
}

void CameraSmoothShake::DeclareFields(Fields& fields) {
    TimedCameraShake::DeclareFields(fields);
    fields.Add("speed", speed);
    fields.Add("diminishing", diminishing);
}

Vec3 CameraSmoothShake::Offset(float timeLeft) const {
    // Taking off 0.5 centres the noise on zero, so a range of 2 wanders between -1 and 1.
    return (SmoothNoise(speed) - 0.5f) * range * (diminishing ? timeLeft : 1);
}
