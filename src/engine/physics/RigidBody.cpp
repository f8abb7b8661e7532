/*
 * Moves a body once each fixed step: the pushes gathered since the last step and gravity change
 * its speed, the speed moves and turns it, and the ground then lifts and slows it. Other colliders
 * do not stop it here.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kGravity = 9.81f;
// The share of its falling speed that a body gets back upwards: landing at -4 it rises at 1.
constexpr float kBounce = 0.25f;
/// The share of its speed that a body on the ground keeps each step.
constexpr float kGroundFriction = 0.92f;

}  // namespace

void RigidBody::DeclareFields(Fields& fields) {
    fields.Add("kinematic", isKinematic);
    fields.Add("mass", mass);
}

void RigidBody::Push(Vec3 force, Vec3 worldPoint) {
    pendingForce += force;
    pendingTorque += glm::cross(worldPoint - Object()->Position(), force);
}

void RigidBody::OnFixedStep() {
    // Emptied before the check below, so that pushes on a kinematic body are dropped instead of
    // piling up until it is let loose.
    const Vec3 force = std::exchange(pendingForce, Vec3());
    const Vec3 torque = std::exchange(pendingTorque, Vec3());
    if (isKinematic || mass <= 0) {
        return;
    }
    velocity += (force / mass - Axis::kUp * kGravity) * Frame::FixedStep();
    // The mass also stands in for the resistance to turning, whatever the body's shape.
    spin += torque / mass * Frame::FixedStep();

    SceneObject& object = *Object();
    object.SetPosition(object.Position() + velocity * Frame::FixedStep());
    if (const Vec3 axis = Normalized(spin); axis != Vec3()) {
        const float degrees = glm::length(spin) * Frame::FixedStep() * kRadiansToDegrees;
        // Multiplied from the left, because the spin is about world axes.
        object.SetRotation(AngleAxis(degrees, axis) * object.Rotation());
    }

    // Measured after the move and the turn, since a turning box can push a corner below the
    // ground.
    const BoxCollider* collider = object.Get<BoxCollider>();
    const float lowest = collider ? collider->WorldBounds().min.y : object.Position().y;
    if (lowest < 0) {
        object.SetPosition(object.Position() - Axis::kUp * lowest);
        // A body that is below the ground but already rising keeps its upward speed.
        velocity *= Vec3(kGroundFriction, velocity.y < 0 ? -kBounce : 1, kGroundFriction);
        spin *= kGroundFriction;
    }
}
