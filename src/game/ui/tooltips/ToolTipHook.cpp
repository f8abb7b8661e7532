/*
 * Turns a tap on an object into a tooltip, and keeps the current one in a record that all hooks
 * share. OnClick removes the old tooltip, asks the derived class for a new one through
 * CreateToolTip, records it, places it with Transform and starts its fade. TextToolTipHook is the
 * simplest such class, with a fixed text.
 */
#include "game/ui/tooltips/ToolTipHook.h"

#include <utility>

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr const char* kTextTemplate = "UI/ToolTips/TextToolTip";

struct Shown {
    Ref<ToolTipBase> currentTooltip;
};

// The record is cleared before the caller destroys the object, so it does not go on naming a
// tooltip that is on its way out.
SceneObject* TakeCurrent() {
    const ToolTipBase* toolTip = std::exchange(PerRun<Shown>().currentTooltip, nullptr);
    return toolTip ? toolTip->Object() : nullptr;
}

// An object without widgets gets an empty rectangle, which puts its tooltip at the default
// position.
Rect BoundsOf(const SceneObject& object) {
    return WidgetBounds(object, &object).value_or(Rect());
}

}  // namespace

void ToolTipHook::DeclareFields(Fields& fields) {
    fields.Add("toolTipAnchor", anchor);
    fields.Operation("OnClick", &ToolTipHook::OnClick);
}

ToolTipBase* ToolTipHook::CurrentTooltip() {
    return PerRun<Shown>().currentTooltip;
}

void ToolTipHook::OnCreated() {
    // A collider set up in the template is kept. Otherwise one is fitted to the widgets as they
    // are now, and it does not follow later changes in size.
    if (!Object()->Get<BoxCollider>()) {
        const Rect bounds = BoundsOf(*Object());
        BoxCollider* collider = Object()->Add<BoxCollider>();
        collider->SetCenter(Vec3(bounds.Center(), 0));
        collider->SetSize(Vec3(bounds.Size(), 1));
    }
}

void ToolTipHook::OnDestroyed() {
    Destroy(TakeCurrent());
}

void ToolTipHook::OnClick() {
    // This must come before CreateToolTip: a magnified tooltip restores its icon's scale when
    // destroyed, and the next one reads that scale. If the hook is disabled or creates nothing,
    // the tap just closes the old tooltip.
    DestroyNow(TakeCurrent());
    ToolTipBase* toolTip = IsEnabled() ? CreateToolTip() : nullptr;
    PerRun<Shown>().currentTooltip = toolTip;
    if (toolTip) {
        Transform(*toolTip);
        toolTip->FadeOut();
    }
}

void ToolTipHook::Transform(ToolTipBase& toolTip) {
    // Cancels the hook's own scale, which the tooltip inherits as a child: at a scale of 2 it gets
    // 0.5, so it is drawn at 1.
    toolTip.Object()->SetLocalScale(1.0f / Object()->LocalScale());
    toolTip.Object()->SetLocalPosition(Anchor());
}

Vec3 ToolTipHook::Anchor() const {
    if (anchor) {
        // Given in the units of the hook's parent, so that it keeps its place whatever size the hook's picture is
        // drawn at.
        const Vec3 scale = Object()->LocalScale();
        // An anchor x of 100 under a scale of 2 becomes 50 here, which the hook's scale turns back
        // into 100.
        return {anchor->x / scale.x, anchor->y / scale.y, anchor->z};
    }
    const Rect bounds = BoundsOf(*Object());
    return {bounds.Center().x, bounds.Max().y, 0};
}

SceneObject* ToolTipHook::CreateObject(std::string_view path) {
    return MenuUtils::CreateFromTemplate(path, Object());
}

void TextToolTipHook::DeclareFields(Fields& fields) {
    ToolTipHook::DeclareFields(fields);
    fields.Add("toolTipText", toolTipText);
}

void TextToolTipHook::SetItem(SceneObject* target, std::string_view text) {
    if (auto* hook = FindHook<TextToolTipHook>(target)) {
        hook->toolTipText = text;
    }
}

ToolTipBase* TextToolTipHook::CreateToolTip() {
    ToolTipBase* toolTip = toolTipText.empty() ? nullptr : CreateFromTemplate<ToolTipBase>(kTextTemplate);
    if (toolTip) {
        toolTip->SetText(toolTipText);
    }
    return toolTip;
}

// Leaves out the base's scaling, so a text tooltip grows and shrinks with its hook.
void TextToolTipHook::Transform(ToolTipBase& toolTip) {
    toolTip.Object()->SetLocalPosition(Anchor());
}
