#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Scales its object to a multiple of the screen's size, when it starts.
class StretchToScreen : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    float multiplyer = 2;
};

/// Has its panel clip between two markers, when it starts.
class ResizePanelClipping : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    Ref<SceneObject> topMarker;
    Ref<SceneObject> bottomMarker;
};

/// The window, marked by two corners, through which models in a menu are seen.
class ClipCamera : public Component {
public:
    /// Here x and y are the window's centre.
    void SetClipArea(const Rect& area);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> topLeft;
    Ref<SceneObject> bottomRight;
};

/// One use of a ClipCamera, with a window of its own.
class Clip3D : public Component {
public:
    void Show();
    void Hide() { clipCamera->Hide(); }
    void DeclareFields(Fields& fields) override;

private:
    Ref<ClipCamera> clipCamera;
    Rect clipRect;
};
