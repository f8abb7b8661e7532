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

/// Shifts a tooltip's content sideways into the screen, and keeps it there while what it points at moves: a card of a
/// strip that still glides, a building under a turning camera.
class Slider : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void KeepInScreen();

    Ref<Widget> content;
    /// Where the content stands when the screen has room for it.
    float restX = 0;
};
