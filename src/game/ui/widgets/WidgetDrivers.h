#pragma once

#include <any>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

struct OnClickResult;

/// Lets the texture of its picture drift.
class ScrollingTextureWidget : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnFixedStep() override;

private:
    float scrollSpeedX = 1;
    float scrollSpeedY = 1;
};

/// Gives its picture a blank texture of its own, to be filled later.
class EmptyTextureWidget : public Component {
public:
    void OnCreated() override;
};

/// Keeps its widget in a colour that others may change.
class WidgetColorAccessor : public Component {
public:
    void SetColor(Color value) { color = value; }
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    Color color;
};

/// Hands what the pointer does to its object on to another, and goes once that is gone.
class MouseEventProxy : public Component {
public:
    void SetTarget(Ref<SceneObject> value) { target = value; }
    void DeclareFields(Fields& fields) override;

private:
    void OnClick() { Forward("OnClick"); }
    void OnClickThrough(OnClickResult* result) { Forward("OnClickThrough", result); }
    void OnHover(bool over) { Forward("OnHover", over); }
    void OnPress(bool pressed) { Forward("OnPress", pressed); }
    void OnPointerEnter() { Forward("OnPointerEnter"); }
    void OnPointerExit() { Forward("OnPointerExit"); }
    void Forward(std::string_view message, const std::any& argument = {});

    Ref<SceneObject> target;
};
