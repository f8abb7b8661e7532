/*
 * Keeps tooltips from running off the sides of the screen, in two ways. ToolTipKeepInFrame moves
 * by a fixed step each frame, while Slider works out the whole shift at once, every frame.
 */
#include "game/ui/tooltips/ToolTipPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"

void ToolTipKeepInFrame::DeclareFields(Fields& fields) {
    fields.Add("smoothness", smoothness);
    fields.Add("offset", offset);
    fields.Add("margin", margin);
    fields.Add("maxOffset", maxOffset);
}

void ToolTipKeepInFrame::OnFrame() {
    const Rect screen = InterfaceRoot::ScreenRect();
    // 0 is the screen's left edge and 1 its right.
    const float across = (Object()->Position().x - screen.x) / screen.width;
    Vec3 position = Object()->LocalPosition();
    const bool mayGoFurther = std::abs(position.x) < maxOffset;
    // The margin leaves a gap between moving away and coming back, which prevents trembling. With
    // the defaults, content moves left beyond 0.85 and returns only below 0.845.
    if ((mayGoFurther && across < offset) || (position.x < 0 && across < 1 - (offset + margin))) {
        position.x += smoothness;
    } else if ((mayGoFurther && across > 1 - offset) || (position.x > 0 && across > offset + margin)) {
        position.x -= smoothness;
    }
    Object()->SetLocalPosition(position);
}

void ToolTipKeepInFrame::OnDisabled() {
    Object()->SetLocalPosition({});
}

void Slider::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

void Slider::OnStarted() {
    restX = Object()->LocalPosition().x;
    KeepInScreen();
}

void Slider::OnFrame() {
    KeepInScreen();
}

void Slider::KeepInScreen() {
    Vec3 local = Object()->LocalPosition();
    // Back to rest before measuring, so that shifts don't add up and the content returns when
    // there is room.
    local.x = restX;
    Object()->SetLocalPosition(local);
    const Rect screen = InterfaceRoot::ScreenRect();
    const Rect rect = content->WorldRect();
    // On a screen from 0 to 1000, content from 950 to 1050 shifts by -50, and content starting at
    // -30 by 30. The left side is tested first, so content too wide for the screen lines up there.
    const float shift = rect.x < screen.x ? screen.x - rect.x : std::min(0.0f, screen.Max().x - rect.Max().x);
    Object()->SetPosition(Object()->Position() + Vec3(shift, 0, 0));
}
