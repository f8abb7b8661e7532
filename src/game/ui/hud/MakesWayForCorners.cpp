#include "game/ui/hud/MakesWayForCorners.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Overlap.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr float kFadeSeconds = 0.15f;
/// The cross sits on the window itself or on its frame, one level inside the menu.
constexpr int kCornerDepth = 2;

bool IsLayer(const Rect& rect) {
    const Rect screen = InterfaceRoot::ScreenRect();
    return rect.width * 2 > screen.width || rect.height * 2 > screen.height;
}

bool IsButton(const SceneObject& object) {
    return object.Get<BoxCollider>() && object.Receives("OnClick");
}

/// Whether a button stands out of its frame, as a cross does; a layer that takes the taps beside a window is as big as
/// the screen, and goes no further.
bool ReachesPast(const Rect& button, const Rect& frame) {
    const bool isLayer = IsLayer(button);
    const Vec2 below = frame.Min() - button.Min();
    const Vec2 above = button.Max() - frame.Max();
    return !isLayer && std::max({below.x, below.y, above.x, above.y}) >= kLeastOverlap;
}

/// The buttons under `holder`, down to the depth, that reach past the widget that holds them.
void FindCorners(const SceneObject& holder, int depth, std::vector<Rect>& corners) {
    const Widget* frame = holder.Get<Widget>();
    for (const SceneObject* child : holder.Children()) {
        if (!child->IsActiveInScene()) {
            continue;
        }
        const Widget* widget = child->Get<Widget>();
        if (widget && frame && IsButton(*child) && ReachesPast(widget->WorldRect(), frame->WorldRect())) {
            corners.push_back(widget->WorldRect());
        }
        if (depth > 1) {
            FindCorners(*child, depth - 1, corners);
        }
    }
}

std::vector<Rect> CornersOfTheMenus() {
    std::vector<Rect> corners;
    if (const UIController* controller = UIController::Instance()) {
        for (const MenuBase* menu : controller->ShownMenus()) {
            // A window that pops up carries its cross across the screen on the way to its corner.
            if (menu->IsFadingIn()) {
                continue;
            }
            FindCorners(*menu->Object(), kCornerDepth, corners);
        }
    }
    return corners;
}

/// The window of each menu that has come up, and what stands out of it at its edge, such as its title. A layer as big
/// as the screen, which takes the taps beside a window, holds every button whole.
std::vector<Rect> WindowsOfTheMenus() {
    std::vector<Rect> windows;
    const UIController* controller = UIController::Instance();
    if (!controller) {
        return windows;
    }
    for (const MenuBase* menu : controller->ShownMenus()) {
        if (menu->IsFadingIn()) {
            continue;
        }
        // A window may stand on the menu's root, or on a board that slides in with it, one level further in.
        std::vector<const SceneObject*> parts = {menu->Object()};
        for (const SceneObject* child : menu->Object()->Children()) {
            parts.push_back(child);
            for (const SceneObject* inner : child->Children()) {
                parts.push_back(inner);
            }
        }
        for (const SceneObject* part : parts) {
            const Widget* widget = part->Get<Widget>();
            if (widget && part->IsActiveInScene()) {
                windows.push_back(widget->WorldRect());
            }
        }
    }
    return windows;
}

/// A template of the place whose button is hidden, which takes no room in it.
bool IsHollow(const SceneObject& entry) {
    const std::vector<SceneObject*> inside = entry.Children();
    return !inside.empty() && std::ranges::none_of(inside, &SceneObject::IsActiveSelf);
}

/// Where the buttons of the place stand, each with what it holds: its label and its badge.
std::vector<Rect> ButtonsOf(const SceneObject& place) {
    std::vector<Rect> rects;
    for (const SceneObject* child : place.Children()) {
        if (child->IsActiveInScene() && !IsHollow(*child)) {
            if (const std::optional<Rect> bounds = WidgetBounds(*child)) {
                rects.push_back(*bounds);
            }
            // What stands out of the button on a panel of its own, as the bubble of a nudge beside it does.
            for (const SceneObject* inner : child->Children()) {
                const Panel* panel = inner->Get<Panel>();
                if (panel && panel->EscapesClip() && inner->IsActiveInScene()) {
                    if (const std::optional<Rect> bounds = WidgetBounds(*inner)) {
                        rects.push_back(*bounds);
                    }
                }
            }
        }
    }
    return rects;
}

bool AnyMeets(const std::vector<Rect>& ones, const std::vector<Rect>& others) {
    return std::ranges::any_of(ones, [&](const Rect& one) {
        return std::ranges::any_of(others, [&](const Rect& other) { return OverlapsBy(one, other, kLeastOverlap); });
    });
}

/// Whether a window's edge crosses a button: half under it, with its caption cut, it would look broken. One wholly
/// under a window is merely out of sight.
bool AnyHalfUnder(const std::vector<Rect>& buttons, const std::vector<Rect>& windows) {
    return std::ranges::any_of(buttons, [&](const Rect& button) {
        return std::ranges::any_of(windows, [&](const Rect& window) {
            return OverlapsBy(window, button, kLeastCut) && window.Intersection(button) != button;
        });
    });
}

}  // namespace

void MakesWayForCorners::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("places", places);
}

void MakesWayForCorners::OnLateFrame() {
    const std::vector<Rect> corners = CornersOfTheMenus();
    const std::vector<Rect> windows = WindowsOfTheMenus();
    // With no menu open nothing is in the way, and the buttons need not be measured, as in most frames.
    const bool isAnyMenuOpen = !corners.empty() || !windows.empty();
    for (const Ref<SceneObject>& place : places) {
        // Only a place on the screen can be in the way; one that its layer hides stays as it is.
        if (!place || !place->IsActiveInScene()) {
            continue;
        }
        const std::vector<Rect> buttons = isAnyMenuOpen ? ButtonsOf(*place) : std::vector<Rect>();
        const bool isInTheWay = AnyMeets(buttons, corners) || AnyHalfUnder(buttons, windows);
        Panel* shade = place->Get<Panel>();
        if (isInTheWay && !shade) {
            // A panel as deep as the HUD's, which changes nothing of the order in which it is drawn.
            shade = place->Add<Panel>();
        }
        if (shade) {
            // It goes at once, as the window comes to rest over it, and comes back as quickly as a menu pops up, on
            // real time as the menus' fades are.
            const float step = Frame::RealDelta() / kFadeSeconds;
            shade->SetAlpha(isInTheWay ? 0 : std::min(1.0f, shade->Alpha() + step));
        }
    }
}
