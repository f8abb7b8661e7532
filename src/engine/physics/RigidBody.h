#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Lets a loose prop fall, tumble and slide to rest on the ground, which is at height 0. While `kinematic` it stays
/// where it is put. A TriggerVolume beside it tells what it runs into.
class RigidBody : public Component {
public:
    void DeclareFields(Fields& fields) override;

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value) { isKinematic = value; }
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// The force acts during the next fixed step; off centre, it also sets the body turning.
    void Push(Vec3 force, Vec3 worldPoint);

protected:
    void OnFixedStep() override;

private:
    bool isKinematic = true;
    float mass = 1;
    Vec3 velocity;
    /// Radians a second about each world axis.
    Vec3 spin;
    Vec3 pendingForce;
    Vec3 pendingTorque;
};
