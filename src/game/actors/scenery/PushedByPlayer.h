#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BoxCollider;

/// Where a walker touched something, and which way it was going.
struct CharacterHit {
    Vec3 moveDirection;
    Vec3 point;
};

/// A prop with a RigidBody that comes loose when it is pushed or run into.
class PushedByPlayer : public Component {
public:
    void OnPlayerHit(const CharacterHit& hit);
    void OnInvinciblePlayerHit(const CharacterHit& hit) { OnPlayerHit(hit); }
    void OnPushed();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnCollided(BoxCollider* other);

    int layerAfterPushed = 10;
    float pushPower = 2;
};
