/*
 * Fits objects and clip regions to the screen, to markers or to a given window. The first two
 * components do so once, when they start; Clip3D sets its window on the ClipCamera each time it is
 * shown.
 */
#include "game/ui/widgets/Clipping.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"

void StretchToScreen::DeclareFields(Fields& fields) {
    fields.Add("multiplyer", multiplyer);
}

void StretchToScreen::OnStarted() {
    if (InterfaceRoot::Of(*Object())) {
        // The width is rounded up, so that a fraction of a unit does not stay uncovered.
        const Vec2 size(std::ceil(InterfaceRoot::ScreenRect().width), InterfaceRoot::kHeight);
        Object()->SetLocalScale(Vec3(size * multiplyer, Object()->LocalScale().z));
    }
}

void ResizePanelClipping::DeclareFields(Fields& fields) {
    fields.Add("topMarker", topMarker);
    fields.Add("bottomMarker", bottomMarker);
}

void ResizePanelClipping::OnStarted() {
    Panel* panel = Object()->Get<Panel>();
    if (!panel || !topMarker || !bottomMarker) {
        return;
    }
    const float top = Object()->ToLocal(topMarker->Position()).y;
    const float height = std::abs(top - Object()->ToLocal(bottomMarker->Position()).y);
    const Vec4 region = panel->ClipRegion();
    // The region holds centre and size. Markers at 100 and -300 give a height of 400 around -100;
    // the top marker must be the higher one. The horizontal values stay.
    panel->SetClipRegion({region.x, top - height / 2, region.z, height});
}

void ClipCamera::DeclareFields(Fields& fields) {
    fields.Add("topLeft", topLeft);
    fields.Add("bottomRight", bottomRight);
}

void ClipCamera::SetClipArea(const Rect& area) {
    // The corners are relative to the centre, where the object itself is moved: a 400 by 300
    // window has them at (-200, 150) and (200, -150).
    topLeft->SetLocalPosition({-area.width / 2, area.height / 2, 0});
    bottomRight->SetLocalPosition({area.width / 2, -area.height / 2, 0});
    Object()->SetLocalPosition({area.x, area.y, 0});
    // Meshes are clipped by the panel they are in.
    Object()->GetOrAdd<Panel>()->SetClipRegion({0, 0, area.width, area.height});
}

void Clip3D::DeclareFields(Fields& fields) {
    fields.Add("clipCamera", clipCamera);
    fields.Add("clipRect", clipRect);
}

void Clip3D::Show() {
    // Several users may share one camera, so each sets its own window before showing it.
    clipCamera->SetClipArea(clipRect);
    clipCamera->Show();
}
