#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Scrolls and gently pulses the two wave layers of its renderer's shared material.
class WaterWave : public Component {
public:
    void OnFrame() override;
};

/// Keeps a finite sheet of water under a moving target. It moves in whole segments and shifts its texture to match, so
/// that the pattern stays put.
class ToonWaterFollow : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> target;
    // Each of these is along x and z.
    Vec2 planeSegmentCount{22, 22};
    Vec2 planeSegmentWidth;
    Vec2 texturePositionScale;
};
