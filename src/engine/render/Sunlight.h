#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// How the world is lit. It starts as a warm afternoon.
struct Lighting {
    /// Points at the sun.
    Vec3 towardsSun{0.16f, 1, -0.72f};
    Color sun{0.37f, 0.32f, 0.21f};
    /// What reaches faces that look up, and down, even in shadow.
    Color sky{0.72f, 0.75f, 0.84f};
    Color bounce{0.90f, 0.81f, 0.70f};
    bool hasShadows = true;
};

/// Gives a scene other lighting while it is enabled. Its fields are those of Lighting.
class Sunlight : public Component {
public:
    static Lighting Current();

    void DeclareFields(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Lighting lighting;
};
