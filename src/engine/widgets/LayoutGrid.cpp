#include "engine/widgets/LayoutGrid.h"

#include "engine/templates/Fields.h"

#include <algorithm>

void ChildLayout::DeclareFields(Fields& fields) {
    fields.Add("direction", direction);
    fields.Add("pivot", pivot);
    fields.Add("sortByName", sortByName);
    fields.Add("skipInactive", skipInactive);
    fields.Add("skipHollow", skipHollow);
    fields.Add("automatic", automatic);
    fields.Operation("Reposition", &ChildLayout::Reposition);
}

void ChildLayout::Reposition() {
    const std::vector<SceneObject*> entries = Entries();
    lastPlaces = Places(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->SetLocalPosition(Vec3(lastPlaces[i].position, entries[i]->LocalPosition().z));
    }
    placedEntries.assign(entries.begin(), entries.end());
    requested = false;
}

std::vector<SceneObject*> ChildLayout::Entries() const {
    std::vector<SceneObject*> entries = Object()->Children();
    if (skipInactive) {
        std::erase_if(entries, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    }
    if (skipHollow) {
        std::erase_if(entries, [](const SceneObject* child) {
            const std::vector<SceneObject*> inside = child->Children();
            return !inside.empty() && std::ranges::none_of(inside, &SceneObject::IsActiveSelf);
        });
    }
    if (sortByName) {
        std::ranges::stable_sort(entries, {}, &SceneObject::Name);
    }
    return entries;
}

std::optional<Rect> ChildLayout::Extent() const {
    std::optional<Rect> extent;
    for (const Place& place : Places(Entries())) {
        extent = extent ? extent->Union(place.room) : place.room;
    }
    return extent;
}

void ChildLayout::OnStarted() {
    Reposition();
}

void ChildLayout::OnLateFrame() {
    if (requested || (automatic && HasChanged())) {
        Reposition();
    }
}

bool ChildLayout::HasChanged() const {
    const std::vector<SceneObject*> entries = Entries();
    return !std::ranges::equal(entries, placedEntries, {}, {}, &Ref<SceneObject>::Get) ||
           !std::ranges::equal(Places(entries), lastPlaces, {}, &Place::position, &Place::position);
}

void LayoutGrid::DeclareFields(Fields& fields) {
    ChildLayout::DeclareFields(fields);
    fields.Add("cell", cellSize);
    fields.Add("perLine", maxPerLine);
}

std::vector<ChildLayout::Place> LayoutGrid::Places(const std::vector<SceneObject*>& entries) const {
    const int count = static_cast<int>(entries.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    const auto offsetOf = [&](int along, int line) {
        const Vec2 cell = direction == LayoutDirection::Horizontal ? Vec2(along, -line) : Vec2(line, -along);
        return cell * cellSize;
    };
    const Vec2 span = offsetOf(std::min(count, perLine) - 1, (count - 1) / perLine);
    const Vec2 first = -span * Vec2(PivotFraction(pivot).x, 1 - PivotFraction(pivot).y);
    const auto cellAt = [&](Vec2 middle) {
        return Rect::FromMinMax(middle - cellSize / 2.0f, middle + cellSize / 2.0f);
    };

    std::vector<Place> places;
    for (int i = 0; i < count; ++i) {
        const Vec2 position = first + offsetOf(i % perLine, i / perLine);
        places.push_back({position, cellAt(position)});
    }
    if (count > 0 && pivot == Pivot::TopLeft) {
        // A first line that is not full still takes its whole room, so that a list fills up from its corner.
        places.front().room = places.front().room.Union(cellAt(offsetOf(perLine - 1, 0)));
    }
    return places;
}

void LayoutStack::DeclareFields(Fields& fields) {
    ChildLayout::DeclareFields(fields);
    fields.Add("gap", gap);
}

std::vector<ChildLayout::Place> LayoutStack::Places(const std::vector<SceneObject*>& entries) const {
    const bool isRow = direction == LayoutDirection::Horizontal;
    const Vec2 fraction = PivotFraction(pivot);
    std::vector<Place> places;
    float length = 0;
    for (const SceneObject* entry : entries) {
        // An entry's own widget speaks for it, so that a badge on its corner moves nothing.
        const Widget* widget = entry->Get<Widget>();
        const Rect own = widget ? widget->LocalRect() : WidgetBounds(*entry, entry).value_or(Rect());
        length += places.empty() ? 0 : gap;
        const Vec2 corner =
            isRow ? Vec2(length, -own.height * fraction.y) : Vec2(-own.width * fraction.x, -length - own.height);
        places.push_back({corner - own.Min(), Rect::FromMinMax(corner, corner + own.Size())});
        length += isRow ? own.width : own.height;
    }
    const Vec2 shift = isRow ? Vec2(-length * fraction.x, 0) : Vec2(0, length * (1 - fraction.y));
    for (Place& place : places) {
        place.position += shift;
        place.room = Rect::FromMinMax(place.room.Min() + shift, place.room.Max() + shift);
    }
    return places;
}
