/*
 * Small components that drive the widget on their own object: a picture's UV rect is shifted at
 * fixed steps, a blank texture is set at creation, a colour is applied every frame, and pointer
 * messages are passed on to a target object.
 */
#include "game/ui/widgets/WidgetDrivers.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Picture.h"

namespace {

constexpr int kEmptyTextureSize = 2;

}  // namespace

void ScrollingTextureWidget::DeclareFields(Fields& fields) {
    fields.Add("scrollSpeedX", scrollSpeedX);
    fields.Add("scrollSpeedY", scrollSpeedY);
}

void ScrollingTextureWidget::OnFixedStep() {
    Picture* picture = Object()->Get<Picture>();
    // An empty rect has no width or height to wrap by, and fmod by zero gives NaN.
    if (!picture || picture->UvRect().IsEmpty()) {
        return;
    }
    Rect uv = picture->UvRect();
    // The offset comes from the time, not from the last step, and wraps at the rect's own width:
    // at speed 0.5, time 3 and width 1 it is 0.5. A speed of 0 leaves the axis as it was set.
    uv.x = scrollSpeedX != 0 ? std::fmod(Frame::Time() * scrollSpeedX, uv.width) : uv.x;
    uv.y = scrollSpeedY != 0 ? std::fmod(Frame::Time() * scrollSpeedY, uv.height) : uv.y;
    picture->SetUvRect(uv);
}

void EmptyTextureWidget::OnCreated() {
    Object()->GetOrAdd<Picture>()->SetTexture(Make<Texture>(Image(kEmptyTextureSize, kEmptyTextureSize)));
}

void WidgetColorAccessor::DeclareFields(Fields& fields) {
    fields.Add("color", color);
    fields.Operation("SetColor", &WidgetColorAccessor::SetColor);
}

void WidgetColorAccessor::OnFrame() {
    if (Widget* widget = Object()->Get<Widget>()) {
        widget->SetColor(color);
    }
}

void MouseEventProxy::DeclareFields(Fields& fields) {
    fields.Add("target", target);
    fields.Operation("OnClick", &MouseEventProxy::OnClick);
    fields.Operation("OnClickThrough", &MouseEventProxy::OnClickThrough);
    fields.Operation("OnHover", &MouseEventProxy::OnHover);
    fields.Operation("OnPress", &MouseEventProxy::OnPress);
    fields.Operation("OnPointerEnter", &MouseEventProxy::OnPointerEnter);
    fields.Operation("OnPointerExit", &MouseEventProxy::OnPointerExit);
}

void MouseEventProxy::Forward(std::string_view message, const std::any& argument) {
    if (target) {
        target->Send(message, argument);
    } else {
        // A missing target is noticed only when a message arrives, so the proxy may outlive it
        // until then.
        Destroy(this);
    }
}
