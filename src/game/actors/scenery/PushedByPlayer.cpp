/*
 * Turns an animated prop into a free physical one, either on a hit, which also pushes it, or when
 * a collider enters its volume. Both ways release it through OnPushed.
 */
#include "game/actors/scenery/PushedByPlayer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/templates/Fields.h"
#include "game/foundation/components/SelfDestruction.h"

void PushedByPlayer::DeclareFields(Fields& fields) {
    fields.Add("layerAfterPushed", layerAfterPushed);
    fields.Add("pushPower", pushPower);
    fields.Operation("OnPlayerHit", &PushedByPlayer::OnPlayerHit);
    fields.Operation("OnInvinciblePlayerHit", &PushedByPlayer::OnInvinciblePlayerHit);
}

void PushedByPlayer::OnCreated() {
    if (TriggerVolume* volume = Object()->Get<TriggerVolume>()) {
        volume->EnteredEvent.Subscribe(this, &PushedByPlayer::OnCollided);
    }
}

void PushedByPlayer::OnPlayerHit(const CharacterHit& hit) {
    if (RigidBody* body = Object()->Get<RigidBody>()) {
        // Comes before the push, because a kinematic body does not respond to forces.
        OnPushed();
        // Only pushPower sets the strength: direction (3, 0, 4) becomes (0.6, 0, 0.8), and with a
        // power of 2 the push is (1.2, 0, 1.6).
        body->Push(Normalized(hit.moveDirection) * pushPower, hit.point);
    }
}

void PushedByPlayer::OnPushed() {
    // A clip that went on playing could keep moving the prop against the physics.
    if (ClipPlayer* player = Object()->Get<ClipPlayer>()) {
        player->Stop();
        player->SetEnabled(false);
    }
    if (RigidBody* body = Object()->Get<RigidBody>()) {
        body->SetKinematic(false);
    }
    Object()->SetParent(nullptr, Keep::World);
    Object()->SetLayer(layerAfterPushed);
    if (DestroyTimer* timer = Object()->Get<DestroyTimer>()) {
        timer->SetEnabled(true);
    }
}

void PushedByPlayer::OnCollided(BoxCollider* other) {
    const RigidBody* body = Object()->Get<RigidBody>();
    // OnPushed ends the kinematic state, so later contacts stop here.
    if (!body || !body->IsKinematic()) {
        return;
    }
    OnPushed();
    if (RigidBody* otherBody = other->Object()->Get<RigidBody>()) {
        // With the other body at (5, 0, 0) and the prop at (2, 0, 0), the other goes on at (3, 0,
        // 0).
        otherBody->SetVelocity(otherBody->Velocity() - body->Velocity());
    }
}
