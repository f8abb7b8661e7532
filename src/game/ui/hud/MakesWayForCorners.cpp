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

/// The buttons under `holder`, down to the depth, that may reach past the widget that holds them, each with that
/// widget.
void FindButtonsInFrames(const SceneObject& holder, int depth,
                         std::vector<std::pair<const Widget*, const Widget*>>& buttonsInFrames) {
    const Widget* frame = holder.Get<Widget>();
    for (const SceneObject* child : holder.Children()) {
        if (!child->IsActiveInScene()) {
            continue;
        }
        const Widget* widget = child->Get<Widget>();
        if (widget && frame && IsButton(*child)) {
            buttonsInFrames.emplace_back(widget, frame);
        }
        if (depth > 1) {
            FindButtonsInFrames(*child, depth - 1, buttonsInFrames);
        }
    }
}

/// A window may stand on the menu's root, or on a board that slides in with it, one level further in.
std::vector<const Widget*> FindWindows(const SceneObject& menu) {
    std::vector<const SceneObject*> parts = {&menu};
    for (const SceneObject* child : menu.Children()) {
        parts.push_back(child);
        for (const SceneObject* inner : child->Children()) {
            parts.push_back(inner);
        }
    }
    std::vector<const Widget*> windows;
    for (const SceneObject* part : parts) {
        const Widget* widget = part->Get<Widget>();
        if (widget && part->IsActiveInScene()) {
            windows.push_back(widget);
        }
    }
    return windows;
}

/// A template of the place whose button is hidden, which takes no room in it.
bool IsHollow(const SceneObject& entry) {
    const std::vector<SceneObject*> inside = entry.Children();
    return !inside.empty() && std::ranges::none_of(inside, &SceneObject::IsActiveSelf);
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
    if (revision != UIController::CurrentRevision()) {
        LookAround();
    }
    const std::vector<Rect> corners = CornersOfTheMenus();
    const std::vector<Rect> windows = WindowsOfTheMenus();
    // With no menu open nothing is in the way, and the buttons need not be measured, as in most frames.
    const bool isAnyMenuOpen = !corners.empty() || !windows.empty();
    for (std::size_t index = 0; index < placeParts.size(); ++index) {
        // A shade added to a place before this one has changed what the trees hold.
        if (revision != UIController::CurrentRevision()) {
            LookAround();
        }
        PlaceParts& parts = placeParts[index];
        // Only a place on the screen can be in the way; one that its layer hides stays as it is.
        if (!parts.place) {
            continue;
        }
        const std::vector<Rect> buttons = isAnyMenuOpen ? ButtonsOf(parts) : std::vector<Rect>();
        const bool isInTheWay = AnyMeets(buttons, corners) || AnyHalfUnder(buttons, windows);
        if (isInTheWay && !parts.shade) {
            // A panel as deep as the HUD's, which changes nothing of the order in which it is drawn.
            parts.shade = parts.place->Add<Panel>();
        }
        if (parts.shade) {
            // It goes at once, as the window comes to rest over it, and comes back as quickly as a menu pops up, on
            // real time as the menus' fades are.
            const float step = Frame::RealDelta() / kFadeSeconds;
            parts.shade->SetAlpha(isInTheWay ? 0 : std::min(1.0f, parts.shade->Alpha() + step));
        }
    }
}

void MakesWayForCorners::LookAround() {
    revision = UIController::CurrentRevision();
    menuParts.clear();
    if (const UIController* controller = UIController::Instance()) {
        for (const MenuBase* menu : controller->ShownMenus()) {
            MenuParts& parts = menuParts.emplace_back(MenuParts{.menu = menu, .windows = FindWindows(*menu->Object())});
            FindButtonsInFrames(*menu->Object(), kCornerDepth, parts.buttonsInFrames);
        }
    }
    placeParts.assign(places.size(), {});
    for (std::size_t index = 0; index < places.size(); ++index) {
        SceneObject* place = places[index];
        if (!place || !place->IsActiveInScene()) {
            continue;
        }
        PlaceParts& parts = placeParts[index];
        parts = {.place = place, .shade = place->Get<Panel>()};
        for (const SceneObject* child : place->Children()) {
            if (!child->IsActiveInScene() || IsHollow(*child)) {
                continue;
            }
            parts.buttons.push_back(child);
            for (const SceneObject* inner : child->Children()) {
                const Panel* panel = inner->Get<Panel>();
                if (panel && inner->IsActiveInScene()) {
                    parts.overButtons.push_back(panel);
                }
            }
        }
    }
}

/// Where the buttons of the place stand, each with what it holds: its label and its badge.
std::vector<Rect> MakesWayForCorners::ButtonsOf(const PlaceParts& parts) {
    std::vector<Rect> rects;
    for (const SceneObject* button : parts.buttons) {
        if (const std::optional<Rect> bounds = WidgetBounds(*button)) {
            rects.push_back(*bounds);
        }
    }
    for (const Panel* panel : parts.overButtons) {
        if (!panel->EscapesClip()) {
            continue;
        }
        if (const std::optional<Rect> bounds = WidgetBounds(*panel->Object())) {
            rects.push_back(*bounds);
        }
    }
    return rects;
}

/// The buttons of each menu that has come up that reach past the widget that holds them. A window that pops up carries
/// its cross across the screen on the way to its corner.
std::vector<Rect> MakesWayForCorners::CornersOfTheMenus() const {
    std::vector<Rect> corners;
    for (const MenuParts& parts : menuParts) {
        if (parts.menu->IsFadingIn()) {
            continue;
        }
        for (const auto& [button, frame] : parts.buttonsInFrames) {
            if (ReachesPast(button->WorldRect(), frame->WorldRect())) {
                corners.push_back(button->WorldRect());
            }
        }
    }
    return corners;
}

/// The window of each menu that has come up, and what stands out of it at its edge, such as its title. A layer as big
/// as the screen, which takes the taps beside a window, holds every button whole.
std::vector<Rect> MakesWayForCorners::WindowsOfTheMenus() const {
    std::vector<Rect> windows;
    for (const MenuParts& parts : menuParts) {
        if (parts.menu->IsFadingIn()) {
            continue;
        }
        for (const Widget* window : parts.windows) {
            windows.push_back(window->WorldRect());
        }
    }
    return windows;
}
