#include "tools/drive/Target.h"

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <iterator>
#include <unordered_map>

namespace {

/// A label may break its lines anywhere.
std::string OnOneLine(std::string_view text) {
    return Join(SplitWords(text), " ");
}

/// How many of the object's ancestors a path that fits it leaves out, or none when it does not fit.
std::optional<int> AncestorsLeftOut(const SceneObject& object, const std::vector<std::string>& names) {
    if (names.empty() || object.Name() != names.back()) {
        return std::nullopt;
    }
    auto name = names.rbegin();
    int steps = 0;
    for (const SceneObject* step = &object; step && name != names.rend(); step = step->Parent(), ++steps) {
        if (step->Name() == *name) {
            ++name;
        }
    }
    if (name != names.rend()) {
        return std::nullopt;
    }
    return steps - static_cast<int>(names.size());
}

/// The active objects of each name that has been looked for, in the order of a walk from the roots down. Frames run
/// between most look-ups and change the tree, so once the tree has changed the first look-up walks it again, once for
/// every name looked for so far, as a press and a glance at what has popped up ask for many names at one moment. A name
/// looked for the first time has a walk of its own. The lists keep their room, so that a walk allocates nothing.
class ActiveObjects {
public:
    const std::vector<SceneObject*>& Named(std::string_view name) {
        if (walkedAt != SceneObject::TreeRevision()) {
            WalkForAll();
        }
        auto named = byName.find(name);
        if (named == byName.end()) {
            named = byName.try_emplace(std::string(name)).first;
            lengths.set(std::min(name.size(), kLongNames));
            std::vector<SceneObject*>& objects = named->second;
            WalkActive([&](SceneObject& object) {
                if (object.Name() == name) {
                    objects.push_back(&object);
                }
            });
        }
        return named->second;
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    /// Names at least this long share the last of the lengths that were looked for.
    static constexpr std::size_t kLongNames = 63;

    void WalkForAll() {
        for (auto& [name, objects] : byName) {
            objects.clear();
        }
        WalkActive([this](SceneObject& object) {
            // Most names are of a length that nobody looked for, which spares their hashing.
            const std::string& name = object.Name();
            if (!lengths.test(std::min(name.size(), kLongNames))) {
                return;
            }
            if (const auto named = byName.find(std::string_view(name)); named != byName.end()) {
                named->second.push_back(&object);
            }
        });
        walkedAt = SceneObject::TreeRevision();
    }

    /// Every active object, from the roots down, each before its children.
    template <class Visit>
    void WalkActive(const Visit& visit) {
        const std::vector<SceneObject*> roots = RootObjects();
        pending.assign(roots.rbegin(), roots.rend());
        while (!pending.empty()) {
            SceneObject& object = *pending.back();
            pending.pop_back();
            if (!object.IsActiveInScene()) {
                continue;
            }
            visit(object);
            const std::vector<Ptr<SceneObject>>& children = object.ChildList();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                pending.push_back(child->Get());
            }
        }
    }

    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> byName;
    std::bitset<kLongNames + 1> lengths;
    /// What the walk has still to visit, kept for the next walk.
    std::vector<SceneObject*> pending;
    std::optional<std::uint64_t> walkedAt;
};

/// Whether a label whose text is `raw` may read `line` at all: what it shows is its text less mark-up and soft hyphens,
/// so it is never longer, and has no letter that the text lacks. Most labels fail this, which spares reading them.
bool MayRead(std::string_view raw, std::string_view line, std::string_view letters) {
    return raw.size() >= line.size() &&
           std::ranges::all_of(letters, [raw](char letter) { return raw.find(letter) != std::string_view::npos; });
}

/// The labels drawn on the screen that read the line, front to back: the texts of Pointers::Texts that fit it, without
/// reading every other label. Where each label is drawn is worked out all the same, as Pointers::Texts does, since
/// that brings their world matrices up to date, which what comes after may depend on.
std::vector<SceneObject*> ShowingLine(const std::string& line) {
    std::string letters;
    for (const char letter : line) {
        if (std::string_view(" \t\r\n").find(letter) == std::string_view::npos &&
            letters.find(letter) == std::string::npos) {
            letters += letter;
        }
    }
    const std::shared_ptr<const DrawOrder> walk = DrawOrder::Current();
    std::vector<SceneObject*> found;
    for (const DrawOrder::Entry& entry : walk->Entries()) {
        const Label* label = As<Label>(entry.widget);
        if (!label || entry.alpha <= 0 || label->Text().empty()) {
            continue;
        }
        // As much of it as its clip and the screen leave.
        Rect world = TransformRect(entry.object->WorldMatrix(), label->PrintedRect());
        world = world.Intersection(entry.clip.value_or(world)).Intersection(InterfaceRoot::ScreenRect());
        const Rect pixels = Rect::FromMinMax(entry.root->WorldToScreen(Vec3(world.Min(), 0)),
                                             entry.root->WorldToScreen(Vec3(world.Max(), 0)));
        if (pixels.IsEmpty() || !MayRead(label->Text(), line, letters)) {
            continue;
        }
        const std::string text = label->VisibleText();
        if (!text.empty() && OnOneLine(text) == line) {
            found.push_back(entry.object);
        }
    }
    std::ranges::reverse(found);
    return found;
}

std::vector<SceneObject*> FindByTextOrPath(const std::string& wanted) {
    std::vector<SceneObject*> found = ShowingLine(OnOneLine(wanted));
    const std::vector<std::string> names = SplitWords(wanted, "/");
    if (names.empty()) {
        return found;
    }
    std::vector<std::pair<int, SceneObject*>> named;
    for (SceneObject* object : PerRun<ActiveObjects>().Named(names.back())) {
        if (const std::optional<int> leftOut = AncestorsLeftOut(*object, names)) {
            named.emplace_back(*leftOut, object);
        }
    }
    std::ranges::reverse(named);
    std::ranges::stable_sort(named, {}, &std::pair<int, SceneObject*>::first);
    std::ranges::transform(named, std::back_inserter(found), &std::pair<int, SceneObject*>::second);
    return found;
}

std::optional<Vec2> IfOnScreen(Vec2 point) {
    return Rect::FromMinMax({}, Screen::Size()).Contains(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> PlaceOf(const SceneObject& object) {
    if (const InterfaceRoot* root = InterfaceRoot::Of(object)) {
        // A scroll view is where its window is: its content runs on far beyond it, and moves.
        const ScrollView* view = object.Get<ScrollView>();
        const std::optional<Rect> bounds = view ? view->GetPanel().WorldViewRect() : WidgetBounds(object);
        return IfOnScreen(root->WorldToScreen(bounds ? Vec3(bounds->Center(), 0) : object.Position()));
    }
    const Vec3 point = Camera::Main() ? Camera::Main()->WorldToScreen(CenterInWorld(object)) : Vec3();
    return point.z > 0 ? IfOnScreen(point) : std::nullopt;
}

/// Whether the press lands on a badge of the town that hands it on to the object, as a building's own badge in front
/// of it does.
bool HandsOn(const SceneObject& hit, const SceneObject& object) {
    const auto* proxy = hit.GetInParents<IngameBadgeIconOnClickProxy>();
    return proxy && proxy->Target() && object.IsInside(proxy->Target());
}

std::optional<Vec2> PressPointOf(const SceneObject& object) {
    if (InterfaceRoot::Of(object)) {
        return Pointers::TapPoint(object);
    }
    const std::optional<Vec2> place = PlaceOf(object);
    if (!place) {
        return std::nullopt;
    }
    const SceneObject* hit = Pointers::HitTest(*place);
    return !hit || HandsOn(*hit, object) ? place : std::nullopt;
}

std::optional<Vec2> FirstPoint(const std::vector<SceneObject*>& objects,
                               std::optional<Vec2> (*pointOf)(const SceneObject&)) {
    for (const SceneObject* object : objects) {
        if (const std::optional<Vec2> point = pointOf(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Target::Target(SceneObject* object) : wanted(Ref<SceneObject>(object)) {}

Target Target::InWorld(Vec3 point) {
    const Vec2 offScreen{-1, -1};
    return Camera::Main() ? FlipVertically(Camera::Main()->WorldToScreen(point)) : offScreen;
}

std::vector<SceneObject*> Target::Objects() const {
    if (const auto* textOrPath = std::get_if<std::string>(&wanted)) {
        return FindByTextOrPath(*textOrPath);
    }
    if (const auto* object = std::get_if<Ref<SceneObject>>(&wanted);
        object && *object && (*object)->IsActiveInScene()) {
        return {*object};
    }
    return {};
}

std::optional<Vec2> Target::PressPoint() const {
    return std::holds_alternative<Vec2>(wanted) ? Place() : FirstPoint(Objects(), PressPointOf);
}

std::optional<Vec2> Target::Place() const {
    const auto* pixels = std::get_if<Vec2>(&wanted);
    return pixels ? IfOnScreen(FlipVertically(*pixels)) : FirstPoint(Objects(), PlaceOf);
}

std::string Target::Describe() const {
    if (const auto* pixels = std::get_if<Vec2>(&wanted)) {
        return fmt::format("the point {} {}", pixels->x, pixels->y);
    }
    if (const auto* object = std::get_if<Ref<SceneObject>>(&wanted)) {
        return *object ? (*object)->Path() : "an object that is gone";
    }
    return fmt::format("\"{}\"", std::get<std::string>(wanted));
}

Vec3 CenterInWorld(const SceneObject& object) {
    if (const BoxCollider* collider = object.GetInChildren<BoxCollider>()) {
        return collider->WorldBounds().Center();
    }
    Bounds bounds;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds.IsEmpty() ? object.Position() : bounds.Center();
}

Vec2 FlipVertically(Vec2 pixels) {
    return {pixels.x, Screen::Size().y - 1 - pixels.y};
}
