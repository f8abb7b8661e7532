/*
 * Answers questions of overlap from the current DrawOrder. Each entry is first reduced to the
 * rectangle in which it really shows, and only those rectangles are compared. DrawnOver also
 * depends on the sequence of the entries, while Overlap and OverlappingPairs gather the parts of
 * whole objects and ignore which is in front.
 */
#include "tests/support/Covering.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "tools/drive/Driver.h"

#include <optional>

namespace Covering {
namespace {

using Entry = DrawOrder::Entry;

// Either alpha at zero hides the entry, its own or its panel's. Widgets other than labels, sprites
// and pictures count as painting nothing, so a plain container covers nothing.
bool Paints(const Entry& entry) {
    if (entry.isScrollBar || !entry.widget || entry.alpha <= 0 || entry.panelAlpha <= 0) {
        return false;
    }
    if (const auto* label = dynamic_cast<const Label*>(entry.widget)) {
        return !label->VisibleText().empty();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(entry.widget)) {
        return !sprite->SpriteName().empty();
    }
    return dynamic_cast<const Picture*>(entry.widget) != nullptr;
}

/// Where the entry shows on the screen, in the interface's units; none when it does not.
std::optional<Rect> Shown(const Entry& entry) {
    if (!Paints(entry)) {
        return std::nullopt;
    }
    // A label shows where its letters are, which may be much less than its rectangle.
    const auto* label = dynamic_cast<const Label*>(entry.widget);
    const Rect drawn =
        label ? TransformRect(entry.object->WorldMatrix(), label->PrintedRect()) : entry.widget->WorldRect();
    // Cut to the screen and then to the clip: a sprite from x 90 to 130 under a clip that ends at
    // 100 shows from 90 to 100, and one that starts at 110 does not show at all.
    Rect shown = drawn.Intersection(InterfaceRoot::ScreenRect());
    if (entry.clip) {
        shown = shown.Intersection(*entry.clip);
    }
    return shown.IsEmpty() ? std::nullopt : std::optional<Rect>(shown);
}

// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* at = object; at; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

/// What shows of the object and of all inside it.
std::vector<Rect> ShownParts(const SceneObject& object) {
    std::vector<Rect> parts;
    for (const Entry& entry : DrawOrder::Current()->Entries()) {
        if (IsWithin(entry.object, object)) {
            if (const std::optional<Rect> shown = Shown(entry)) {
                parts.push_back(*shown);
            }
        }
    }
    return parts;
}

bool Meet(const std::vector<Rect>& some, const std::vector<Rect>& others) {
    // An empty list on either side gives false, so a hidden object overlaps nothing.
    for (const Rect& one : some) {
        for (const Rect& other : others) {
            if (one.Overlaps(other)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> DrawnOver(const Driver& game, const Target& target) {
    const SceneObject& object = game.Object(target);
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    std::vector<Rect> parts;
    std::vector<std::string> over;
    // Entries run from back to front, so parts holds only what the target has drawn so far. For a
    // backdrop, the target and a badge in that order, the backdrop meets an empty list and only
    // the badge can be reported.
    for (const Entry& entry : order->Entries()) {
        const std::optional<Rect> shown = Shown(entry);
        if (!shown) {
            continue;
        }
        // The target's ancestors are left out too, even where they draw after it.
        if (IsWithin(entry.object, object)) {
            parts.push_back(*shown);
        } else if (!IsWithin(&object, *entry.object) && Meet(parts, {*shown})) {
            over.push_back(entry.object->Path());
        }
    }
    return over;
}

bool Overlap(const Driver& game, const Target& one, const Target& other) {
    return Meet(ShownParts(game.Object(one)), ShownParts(game.Object(other)));
}

std::vector<std::string> OverlappingPairs(const std::vector<const SceneObject*>& objects) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            // An ancestor's shown parts include those of its descendants, so without this check a
            // visible child would always meet its parent.
            const bool nested = IsWithin(objects[i], *objects[j]) || IsWithin(objects[j], *objects[i]);
            if (!nested && Meet(ShownParts(*objects[i]), ShownParts(*objects[j]))) {
                pairs.push_back(objects[i]->Path() + " and " + objects[j]->Path());
            }
        }
    }
    return pairs;
}

}  // namespace Covering
