#pragma once

#include "engine/scene/Component.h"

/// Turns the view for as long as it is held.
class RotateWorldButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override { isDown = false; }

private:
    void OnPress(bool down) { isDown = down; }

    bool isDown = false;
};
