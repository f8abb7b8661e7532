#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// How the world is lit. It starts as a warm afternoon.
struct Lighting {
    /// Points at the sun.
    Vec3 towardsSun{-0.62f, 1, -0.2f};
    Color sun{0.40f, 0.34f, 0.23f};
    /// What reaches faces that look up, and down, even in shadow.
    Color sky{0.70f, 0.73f, 0.83f};
    Color bounce{0.72f, 0.65f, 0.62f};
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
