#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Keeps its object where another is.
class Follow : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;

    Ref<SceneObject> targetTransform;
    bool followRotation = false;
};

/// Turns its object along with another, keeping the difference that they started with.
class FollowRotation : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;

    Ref<SceneObject> targetTransform;

private:
    Quat offset;
};

/// Holds its object's world rotation, however its parents turn.
class RetainRotation : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;

    Vec3 rotationAngles;
};

/// Points its object's forward axis back at the camera that draws it.
class AlwaysFaceForward : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<SceneObject> camera;
};

/// Keeps its object upright without turning it.
class AlwaysFaceUp : public Component {
public:
    void OnFrame() override;
};
