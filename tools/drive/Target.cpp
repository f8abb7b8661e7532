#include "tools/drive/Target.h"

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/ui/notifications/IngameBadgeIcon.h"

#include <fmt/core.h>

#include <algorithm>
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
/// between most look-ups and change the tree, so a name is looked for again once the tree has changed since its last
/// look-up, by a walk that only compares names. Two look-ups in one frame, as a press makes, walk once, and a name once
/// seen keeps its place, so that the next walk allocates nothing.
class ActiveObjects {
public:
    const std::vector<SceneObject*>& Named(std::string_view name) {
        auto named = byName.find(name);
        if (named == byName.end()) {
            named = byName.try_emplace(std::string(name)).first;
        }
        Found& found = named->second;
        if (found.revision != SceneObject::TreeRevision()) {
            found.objects.clear();
            for (SceneObject* root : RootObjects()) {
                Add(*root, name, found.objects);
            }
            found.revision = SceneObject::TreeRevision();
        }
        return found.objects;
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    struct Found {
        std::optional<std::uint64_t> revision;
        std::vector<SceneObject*> objects;
    };

    static void Add(SceneObject& object, std::string_view name, std::vector<SceneObject*>& objects) {
        if (!object.IsActiveInScene()) {
            return;
        }
        if (object.Name() == name) {
            objects.push_back(&object);
        }
        for (SceneObject* child : object.ChildList()) {
            Add(*child, name, objects);
        }
    }

    std::unordered_map<std::string, Found, NameHash, std::equal_to<>> byName;
};

std::vector<SceneObject*> FindByTextOrPath(const std::string& wanted) {
    std::vector<SceneObject*> found;
    const std::string line = OnOneLine(wanted);
    for (const Pointers::Sighting& sighting : Pointers::Texts()) {
        if (!sighting.text.empty() && OnOneLine(sighting.text) == line) {
            found.push_back(sighting.object);
        }
    }
    std::ranges::reverse(found);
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
