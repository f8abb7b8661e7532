#include "game/ui/widgets/UIFollow.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/world/cameras/CameraUtils.h"

namespace {

/// How far outside the screen, as a share of it, a target still counts as in view.
constexpr float kMargin = 0.2f;

bool IsInView(Vec3 viewportPoint, const Camera& camera) {
    const auto isWithin = [](float share) { return share > -kMargin && share < 1 + kMargin; };
    // The interface's camera also sees what lies behind it, where the menus are.
    const bool isInFront = viewportPoint.z > -kMargin || camera.IsOrthographic();
    return isWithin(viewportPoint.x) && isWithin(viewportPoint.y) && isInFront;
}

}  // namespace

void UIFollow::DeclareFields(Fields& fields) {
    fields.Add("target", target);
    fields.Add("anchorPointName", anchorPointName);
    fields.Add("offset", offset);
    fields.Add("destroyWithTarget", destroyWithTarget);
}

void UIFollow::OnCreated() {
    localZ = Object()->LocalPosition().z;
    isSetUp = true;
}

void UIFollow::OnStarted() {
    if (targetInvalidated) {
        ForceRefresh();
    }
}

void UIFollow::OnLateFrame() {
    if (destroyWithTarget && !target) {
        Destroy(Object());
    } else {
        Place(/*force=*/false);
    }
}

void UIFollow::SetTarget(SceneObject* value) {
    if (value != target) {
        target = value;
        InvalidateTarget();
        ForceRefresh();
    }
}

void UIFollow::SetAnchorPointName(std::string_view name) {
    anchorPointName = name;
    InvalidateTarget();
}

void UIFollow::ForceRefresh() {
    if (isSetUp) {
        Place(/*force=*/true);
    }
}

void UIFollow::ResolveTarget() {
    gameCamera = Utils::CameraUtils::GetCameraForLayer(target->Layer());
    // The camera may not be there yet, or be switched off for a menu.
    targetInvalidated = !gameCamera;
    if (anchorPointName.empty()) {
        const AnchorPoint* marker = target->GetInChildren<AnchorPoint>();
        anchorPoint = marker ? marker->Object() : nullptr;
    } else {
        anchorPoint = Utils::SceneObjectUtils::FindChildWithName(target, anchorPointName);
    }
    hadAnchor = static_cast<bool>(anchorPoint);
}

void UIFollow::Place(bool force) {
    // An anchor goes with its model, and the next model brings its own.
    if (target && (targetInvalidated || (hadAnchor && !anchorPoint))) {
        ResolveTarget();
    }
    if (const SceneObject* followed = anchorPoint ? anchorPoint : target) {
        targetPosition = followed->Position();
    }
    if (!gameCamera) {
        return;
    }
    const Vec3 seen = gameCamera->WorldToViewport(targetPosition + offset);
    const bool isInView = IsInView(seen, *gameCamera);
    if (force || isInView != visible) {
        SetVisible(isInView);
    }
    if (force || isInView) {
        const Rect screen = InterfaceRoot::ScreenRect();
        const Vec3 world(screen.Min() + screen.Size() * Vec2(seen), 0);
        const SceneObject* parent = Object()->Parent();
        const Vec3 local(Vec2(parent ? parent->ToLocal(world) : world), localZ);
        if (local != Object()->LocalPosition()) {
            Object()->SetLocalPosition(local);
        }
    }
}

void UIFollow::SetVisible(bool value) {
    visible = value;
    for (Widget* widget : Object()->GetAllInChildren<Widget>(Inactive::Include)) {
        widget->SetEnabled(visible);
    }
    if (BoxCollider* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(visible);
    }
}
