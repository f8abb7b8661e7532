#pragma once

#include "engine/scene/Component.h"

class Widget;

/// Lets a tooltip's content creep away from the screen's sides, and back when there is room.
class ToolTipKeepInFrame : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { OnFrame(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    /// Units a frame.
    float smoothness = 5;
    /// Both are shares of the screen's width.
    float offset = 0.15f;
    float margin = 0.005f;
    float maxOffset = 120;
};

/// Shifts a tooltip's content sideways into the screen, when it starts.
class Slider : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    Ref<Widget> content;
};
