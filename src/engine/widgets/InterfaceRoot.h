#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class Camera;

/// The top of an interface. Everything under it is drawn and tapped in interface units: the screen is `kHeight` of
/// them high whatever its pixels, the origin is its centre, y is up, and one unit is one world unit.
///
/// It makes its own orthographic camera, on a child "UICamera", which sees the layer "UILayer".
class InterfaceRoot : public Component {
public:
    static constexpr float kHeight = 720;
    static constexpr const char* kLayerName = "UILayer";

    /// A new root in the current scene.
    static InterfaceRoot& Create();
    /// The enabled roots, oldest first.
    static std::vector<InterfaceRoot*> All();
    /// The root that an object is under, or null.
    static InterfaceRoot* Of(const SceneObject& object);

    /// The whole screen, and the part of it that no notch covers, in interface units.
    static Rect ScreenRect();
    static Rect SafeRect();
    static float PixelsPerUnit();

    float ManualHeight() const { return kHeight; }
    Camera* GetCamera() const { return camera; }
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 pixels) const;

    /// While off, nothing under this root takes input, and neither does the fall-through object.
    bool HandlesInput() const { return handlesInput; }
    void SetHandlesInput(bool value) { handlesInput = value; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnScreenResized();
    void OnLanguageChanged();

    Ref<Camera> camera;
    bool handlesInput = true;
};
