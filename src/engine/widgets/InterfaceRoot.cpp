/*
 * Sets up an interface tree with its own overlay camera, converts between its world units and
 * screen pixels, and keeps the list of enabled roots. World zero is the middle of the screen, and
 * pixels count from the corner at ScreenRect().Min(). Enabling, disabling and resizing each
 * invalidate the draw order.
 */
#include "engine/widgets/InterfaceRoot.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/WidgetPainter.h"

namespace {

constexpr const char* kCameraName = "UICamera";
constexpr int kCameraOrder = 10;
/// How far in front of and behind the widgets a model may stand.
constexpr float kCameraReach = 3000;

// MakeCamera() sizes the view from kHeight while PixelsPerUnit() comes from Screen, so both must
// mean the same height.
static_assert(InterfaceRoot::kHeight == Screen::kLogicalHeight);

struct EnabledRoots {
    std::vector<Ref<InterfaceRoot>> roots;
};

Camera* MakeCamera(SceneObject& root) {
    // A camera object already in the tree is reused, and its settings are overwritten.
    SceneObject* holder = root.FindChild(kCameraName);
    Camera* camera = (holder ? holder : SceneObject::Create(kCameraName, &root))->GetOrAdd<Camera>();
    camera->SetOverlay(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(InterfaceRoot::kHeight / 2);
    camera->SetNearClip(-kCameraReach);
    camera->SetFarClip(kCameraReach);
    camera->SetOrder(kCameraOrder);
    camera->SetCullingMask(Layers::Mask(InterfaceRoot::kLayerName));
    return camera;
}

void CollectActive(SceneObject& object, std::vector<SceneObject*>& objects) {
    // An inactive object leaves out everything below it as well.
    if (object.IsActiveSelf()) {
        objects.push_back(&object);
        for (SceneObject* child : object.ChildList()) {
            CollectActive(*child, objects);
        }
    }
}

}  // namespace

InterfaceRoot& InterfaceRoot::Create() {
    return *SceneObject::Create("UI")->Add<InterfaceRoot>();
}

std::vector<InterfaceRoot*> InterfaceRoot::All() {
    std::vector<InterfaceRoot*> all;
    for (InterfaceRoot* root : PerRun<EnabledRoots>().roots) {
        if (root) {
            all.push_back(root);
        }
    }
    return all;
}

InterfaceRoot* InterfaceRoot::Of(const SceneObject& object) {
    return object.GetInParents<InterfaceRoot>();
}

Rect InterfaceRoot::ScreenRect() {
    // A screen of 1200 by 800 pixels at scale 2 is 600 by 400 units, from (-300, -200) to (300,
    // 200).
    const Vec2 half = Screen::Size() / PixelsPerUnit() / 2.0f;
    return Rect::FromMinMax(-half, half);
}

Rect InterfaceRoot::SafeRect() {
    const Rect pixels = Screen::SafeArea();
    const Vec2 corner = ScreenRect().Min();
    // On that screen, a safe area that starts 40 pixels up has its lower edge at -200 + 20 = -180.
    return Rect::FromMinMax(corner + pixels.Min() / PixelsPerUnit(), corner + pixels.Max() / PixelsPerUnit());
}

float InterfaceRoot::PixelsPerUnit() {
    return Screen::Scale();
}

Vec2 InterfaceRoot::WorldToScreen(Vec3 world) const {
    return (Vec2(world) - ScreenRect().Min()) * PixelsPerUnit();
}

Vec3 InterfaceRoot::ScreenToWorld(Vec2 pixels) const {
    return Vec3(pixels / PixelsPerUnit() + ScreenRect().Min(), 0);
}

void InterfaceRoot::OnCreated() {
    Object()->SetLayerOfTree(Layers::Named(kLayerName));
    camera = MakeCamera(*Object());
    Screen::ResizedEvent().Subscribe(this, &InterfaceRoot::OnScreenResized);
    TextTable::LanguageChangedEvent().Subscribe(this, &InterfaceRoot::OnLanguageChanged);
    Pointers::Start();
    WidgetPainter::StartDrawingInterface();
}

void InterfaceRoot::OnEnabled() {
    PerRun<EnabledRoots>().roots.emplace_back(this);
    DrawOrder::Invalidate();
}

void InterfaceRoot::OnDisabled() {
    std::erase(PerRun<EnabledRoots>().roots, this);
    DrawOrder::Invalidate();
}

void InterfaceRoot::OnScreenResized() {
    DrawOrder::Invalidate();
    // The walk is made at once, not at the next picture, since it also brings the anchors up to
    // date with the new size.
    DrawOrder::Current();
}

void InterfaceRoot::OnLanguageChanged() {
    std::vector<SceneObject*> objects;
    // The objects are gathered before any message goes out, as a handler may change the tree.
    // Those it adds get no message in this round, and those it destroys are skipped by the check
    // below.
    CollectActive(*Object(), objects);
    for (SceneObject* object : objects) {
        if (object->IsAlive()) {
            object->Send("OnLocalize");
        }
    }
}
