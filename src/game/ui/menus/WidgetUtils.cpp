/*
 * Helpers that size, layer, clip, tint and scroll widgets for the menus. They keep no state of
 * their own: sizes are read from the interface root and render queues from the list of panels on
 * each call, so a result can be out of date once the window or a panel changes. What outlasts a
 * call is the resize subscription, which the screen's event holds under its owner. The clipping
 * functions that follow the screen use it with the panel as owner.
 */
#include "game/ui/menus/WidgetUtils.h"

#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/menus/MenuBase.h"

namespace Utils::WidgetUtils {

namespace {

// A panel that starts at queue 3000 and has 4 draw calls takes 3000 to 3003, so this gives 3004.
int QueueAfter(const Panel& panel) {
    return panel.StartingRenderQueue() + panel.DrawCallCount();
}

std::vector<Widget*> WidgetsButLabels(const SceneObject& object) {
    std::vector<Widget*> widgets = object.GetAllInChildren<Widget>(Inactive::Include);
    std::erase_if(widgets, [](Widget* widget) { return As<Label>(widget) != nullptr; });
    return widgets;
}

/// A panel follows one width at a time: setting it again replaces what it followed.
void KeepPanelClippingWidth(Panel* panel, float (*width)(), std::function<void()> refitted) {
    // PlaceNowAndOnResize calls this function object once and then moves the same object into the
    // subscription. `first` is therefore already false at the first resize, and `refitted` is not
    // called for the initial fit.
    PlaceNowAndOnResize(panel, [panel, width, refitted = std::move(refitted), first = true]() mutable {
        SetPanelClippingWidth(panel, width());
        if (!std::exchange(first, false) && refitted) {
            refitted();
        }
    });
}

}  // namespace

void PlaceNowAndOnResize(const Component* owner, std::function<void()> place) {
    place();
    // This drops all resize subscriptions of the owner, whoever made them. A panel that follows a
    // width here cannot also be the owner of another placement.
    Screen::ResizedEvent().UnsubscribeAll(owner);
    Screen::ResizedEvent().Subscribe(owner, std::move(place));
}

float GetManualScreenWidth() {
    return InterfaceRoot::ScreenRect().width;
}

float GetManualScreenHeight() {
    return InterfaceRoot::kHeight;
}

Rect GetScreenSafeArea() {
    return Screen::SafeArea();
}

Rect GetManualScreenSafeArea() {
    const Rect pixels = GetScreenSafeArea();
    return Rect::FromMinMax(ScaleScreenPositionToManualScreenSize(pixels.Min()),
                            ScaleScreenPositionToManualScreenSize(pixels.Max()));
}

Vec2 ScaleScreenPositionToManualScreenSize(Vec2 pixels) {
    return pixels / InterfaceRoot::PixelsPerUnit();
}

void StretchWidgetToScreen(Widget* widget) {
    // With its own scale at 1, the size below is not multiplied a second time by the object.
    widget->Object()->SetLocalScale(Vec3(1));
    widget->SetSize({GetManualScreenWidth(), GetManualScreenHeight()});
}

int GetTopRenderQueue(const Panel* excluded) {
    int top = 0;
    for (const Panel* panel : Panel::All()) {
        top = panel == excluded ? top : std::max(top, QueueAfter(*panel));
    }
    return top;
}

int GetTopPanelWithoutMenuMaxRenderQueue(float depth, const Panel* excluded) {
    int top = 0;
    for (const Panel* panel : Panel::All()) {
        if (panel == excluded || panel->Object()->GetInParents<MenuBase>()) {
            continue;
        }
        // A panel is never behind one that it is in.
        const auto isBehind = [&](const Panel* around) { return static_cast<float>(around->Depth()) < depth; };
        // The comparison is strict, and one panel further up is enough to rule a panel out. For a
        // depth of 10, a panel of depth 5 inside one of depth 20 is skipped, because 20 < 10
        // fails.
        if (std::ranges::all_of(panel->Object()->GetAllInParents<Panel>(), isBehind)) {
            top = std::max(top, QueueAfter(*panel));
        }
    }
    return top;
}

void SetPanelClippingWidth(Panel* panel, float width) {
    Vec4 region = panel->ClipRegion();
    // The region is measured in the panel's own scale: a width of 1000 at a world scale of 0.5 is
    // stored as 2000. The scale must not be 0, and a later change of it needs another call.
    region.z = width / panel->Object()->WorldScale().x;
    panel->SetClipRegion(region);
}

void SetPanelClippingWidthToScreenWidth(Panel* panel, std::function<void()> refitted) {
    KeepPanelClippingWidth(panel, &GetManualScreenWidth, std::move(refitted));
}

void SetPanelClippingWidthToSafeScreenWidth(Panel* panel, std::function<void()> refitted) {
    KeepPanelClippingWidth(
        panel, [] { return GetManualScreenSafeArea().width; }, std::move(refitted));
}

Vec4 GetBaseClipRegion(const Panel* panel) {
    return panel->ClipRegion();
}

void SetBaseClipRegion(Panel* panel, Vec4 region) {
    panel->SetClipRegion(region);
}

void MultiplyChildrenWidgetsRGBColor(SceneObject* object, float multiplier, bool clamp) {
    // Without the clamp a channel may pass 1: 0.8 times 1.5 stays 1.2, and can be divided back.
    // Clamped, it becomes 1 and the old value is lost. Repeated calls compound, so halving twice
    // leaves a quarter.
    const auto multiplied = [&](float channel) { return clamp ? Clamp01(channel * multiplier) : channel * multiplier; };
    for (Widget* widget : WidgetsButLabels(*object)) {
        const Color color = widget->GetColor();
        widget->SetColor({multiplied(color.r), multiplied(color.g), multiplied(color.b), color.a});
    }
}

// Unlike the multiplication, this replaces alpha too.
void SetWidgetColor(SceneObject* object, Color color) {
    for (Widget* widget : WidgetsButLabels(*object)) {
        widget->SetColor(color);
    }
}

Vec2 GetScrollViewPosition(const ScrollView* scrollView) {
    return scrollView->ScrollPosition();
}

void RestoreScrollViewPosition(ScrollView* scrollView, std::optional<Vec2> savedPosition) {
    scrollView->ResetPosition();
    // The reset comes first, so the way is measured from the start of the content. Without a saved
    // position it is zero, and the view stays reset.
    const Vec2 way = savedPosition.value_or(scrollView->ScrollPosition()) - scrollView->ScrollPosition();
    // Further along means a smaller x or a larger y. From a start of (0, 0), a saved (0, 300) is
    // restored, while (0, -50) is ignored.
    if (way.x < 0 || way.y > 0) {
        scrollView->MoveBy(way);
        // The list may have grown shorter since, and is not left scrolled past its end.
        scrollView->KeepWithinBounds(true);
    }
}

}  // namespace Utils::WidgetUtils

namespace Utils::WidgetUtilsInc {

bool IsWidgetVisibleInPanel(const Widget* widget, const Panel* panel, bool fully, float cornerOffset) {
    const Rect rect = widget->WorldRect();
    const Vec2 min = rect.Min() - cornerOffset;
    const Vec2 max = rect.Max() + cornerOffset;
    if (fully) {
        // Two opposite corners are enough for an upright rectangle in an upright region; otherwise
        // any overlap counts.
        return panel->IsVisible(Vec3(min, 0)) && panel->IsVisible(Vec3(max, 0));
    }
    return panel->IsVisible(Rect::FromMinMax(min, max));
}

void AdjustWidgetDepth(SceneObject* object, int adjustment) {
    // A widget's depth adds to that of the widget above it, so the topmost ones carry all the others along.
    if (Widget* widget = object->Get<Widget>()) {
        widget->SetDepth(widget->Depth() + adjustment);
        return;
    }
    // An object without a widget has no depth to pass down, so each branch is searched until its
    // first widget.
    for (SceneObject* child : object->ChildList()) {
        AdjustWidgetDepth(child, adjustment);
    }
}

}  // namespace Utils::WidgetUtilsInc
