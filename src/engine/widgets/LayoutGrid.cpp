/*
 * Places the children of an object in equal cells or in stacked lines. A layout collects its
 * entries, asks the subclass's `Places()` for a position and a room for each, moves them, and
 * remembers what it placed. An automatic layout compares against that memory late in each frame:
 * cheaply by measures while the scene's revision stands still, and by entries and positions once
 * it has moved. `Extent()` uses the same places without moving anything. The grid can also leave a
 * gap of empty places, so that a long list needs entries for its visible part alone.
 */
#include "engine/widgets/LayoutGrid.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoles.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>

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
    // Read before the entries, so that a change made to the scene during the layout leaves the
    // noted revision behind and the next check looks again.
    const std::uint64_t revision = SceneObject::SceneRevision();
    const std::vector<SceneObject*> entries = Entries();
    lastPlaces = Places(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->SetLocalPosition(Vec3(lastPlaces[i].position, entries[i]->LocalPosition().z));
    }
    // Has to precede `NoteChecked()`, which measures the entries stored here.
    placedEntries.assign(entries.begin(), entries.end());
    NoteChecked(revision);
    requested = false;
    ++layoutCount;
}

std::vector<SceneObject*> ChildLayout::Entries() const {
    std::vector<SceneObject*> entries = Object()->Children();
    if (skipInactive) {
        std::erase_if(entries, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    }
    if (skipHollow) {
        std::erase_if(entries, [](const SceneObject* child) {
            const std::vector<SceneObject*> inside = child->Children();
            // An entry without any children is not hollow and keeps its place.
            return !inside.empty() && std::ranges::none_of(inside, &SceneObject::IsActiveSelf);
        });
    }
    // A long list is laid out several times a frame while it fills, and its entries mostly come in their order.
    if (sortByName && !std::ranges::is_sorted(entries, {}, &SceneObject::Name)) {
        // Stable, so entries of equal name keep the order of the children.
        std::ranges::stable_sort(entries, {}, &SceneObject::Name);
    }
    return entries;
}

// Computed from the present entries rather than the last layout, so it is right while a layout is
// still pending. Nothing comes back when there are no entries.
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

bool ChildLayout::HasChanged() {
    const std::uint64_t revision = SceneObject::SceneRevision();
    // `Change()` sets the checked revision to 0, which sends an automatic layout past this
    // shortcut to compare positions.
    if (revision == checkedRevision) {
        // The same entries in the same order, which only a new size can move: most frames of a still interface.
        return HasAnEntryResized();
    }
    const std::vector<SceneObject*> entries = Entries();
    if (!std::ranges::equal(entries, placedEntries, {}, {}, &Ref<SceneObject>::Get) ||
        !std::ranges::equal(Places(entries), lastPlaces, {}, &Place::position, &Place::position)) {
        return true;
    }
    // The scene moved but this layout did not. Noting the revision brings the next frames back to
    // the short check.
    NoteChecked(revision);
    return false;
}

bool ChildLayout::HasAnEntryResized() const {
    for (std::size_t i = 0; i < placedEntries.size(); ++i) {
        const SceneObject* entry = placedEntries[i].Get();
        // An entry that is gone counts as a change. The base `Measure()` returns nothing, so a
        // grid's living entries always compare equal here.
        if (!entry || Measure(*entry) != placedMeasures[i]) {
            return true;
        }
    }
    return false;
}

void ChildLayout::NoteChecked(std::uint64_t revision) {
    placedMeasures.clear();
    // Each entry is dereferenced, so all must be alive: both callers have just matched them with
    // the object's current children.
    for (const Ref<SceneObject>& entry : placedEntries) {
        placedMeasures.push_back(Measure(*entry));
    }
    checkedRevision = revision;
}

void LayoutGrid::DeclareFields(Fields& fields) {
    ChildLayout::DeclareFields(fields);
    fields.Add("cell", cellSize);
    fields.Add("perLine", maxPerLine);
}

std::optional<Rect> LayoutGrid::Extent() const {
    const std::vector<SceneObject*> entries = Entries();
    std::optional<Rect> extent;
    for (const Place& place : Places(entries)) {
        extent = extent ? extent->Union(place.room) : place.room;
    }
    // The places that a window leaves without entries take their room too: its corners are enough.
    const int placeCount = PlaceCount(static_cast<int>(entries.size()));
    // With 10 places, 4 to a line, these are 0, 3 and 9: both ends of the first line and a cell in
    // the last, which together span the block. An empty grid gives -1, which the test below drops.
    for (const int place : {0, std::min(placeCount, PerLine(placeCount)) - 1, placeCount - 1}) {
        if (place >= 0 && window.placeCount > 0) {
            const Rect room = CellAt(CellMiddle(place, placeCount));
            extent = extent ? extent->Union(room) : room;
        }
    }
    return extent;
}

std::pair<int, int> LayoutGrid::PlacesWithin(const Rect& local, int placeCount) const {
    const bool linesGoDown = direction == LayoutDirection::Horizontal;
    const float step = linesGoDown ? cellSize.y : cellSize.x;
    if (placeCount <= 0 || step <= 0) {
        // Cells without a size along the lines would mean dividing by zero, so all places count as
        // met.
        return {0, std::max(placeCount, 0)};
    }
    const int perLine = PerLine(placeCount);
    const int lines = (placeCount + perLine - 1) / perLine;
    // How far along the lines, from the middle of the first one, the rectangle begins and ends.
    const Vec2 first = CellMiddle(0, placeCount);
    // Lines that go down run against y, so the rectangle begins at its upper edge.
    const float from = linesGoDown ? first.y - local.Max().y : local.Min().x - first.x;
    const float to = linesGoDown ? first.y - local.Min().y : local.Max().x - first.x;
    const int firstLine = std::clamp(static_cast<int>(std::ceil((from - step / 2) / step)), 0, lines);
    const int endLine = std::clamp(static_cast<int>(std::floor((to + step / 2) / step)) + 1, firstLine, lines);
    const int firstPlace = std::min(firstLine * perLine, placeCount);
    return {firstPlace, std::min(endLine * perLine, placeCount) - firstPlace};
}

std::pair<int, int> LayoutGrid::RowsInView(const Panel& view, int fixedPlaces, int rowCount, int beyond) const {
    const Rect local = TransformRect(glm::inverse(Object()->WorldMatrix()), view.WorldViewRect());
    const auto [firstPlace, placesInView] = PlacesWithin(local, fixedPlaces + rowCount);
    // A view that holds no more than the fixed places still has its rows beyond it, ready to scroll in.
    const int firstInView = std::max(firstPlace - fixedPlaces, 0);
    const int endInView = std::max(firstPlace + placesInView - fixedPlaces, 0);
    // With 2 fixed places, 20 rows, 3 beyond and places 4 to 9 in view, rows 2 to 7 show, and the
    // result is 0 to 11, the end not included.
    const int first = std::clamp(firstInView - beyond, 0, rowCount);
    const int end = std::clamp(endInView + beyond, first, rowCount);
    return {first, end};
}

int LayoutGrid::SkippedPlaces(int entryCount) const {
    // The gap stands before the window's first entry, so without such an entry there is none.
    return entryCount > window.firstEntry ? std::max(window.skippedPlaces, 0) : 0;
}

int LayoutGrid::PlaceCount(int entryCount) const {
    return std::max(entryCount + SkippedPlaces(entryCount), window.placeCount);
}

int LayoutGrid::PerLine(int placeCount) const {
    // Never below 1, since callers divide by it even for an empty grid.
    return maxPerLine > 0 ? maxPerLine : std::max(placeCount, 1);
}

Vec2 LayoutGrid::CellMiddle(int place, int placeCount) const {
    const int perLine = PerLine(placeCount);
    const auto offsetOf = [&](int along, int line) {
        const Vec2 cell = direction == LayoutDirection::Horizontal ? Vec2(along, -line) : Vec2(line, -along);
        return cell * cellSize;
    };
    // From the middle of the first cell to that of the far corner, not from edge to edge. Ten
    // places, 4 to a line, in cells of 100 give (300, -200). With the pivot `Center` the first
    // cell is then at (-150, 100), and place 5, second in the second line, at (-50, 0). Apart from
    // `TopLeft`, positions depend on the count, so callers must pass the same one for the same
    // grid.
    const Vec2 span = offsetOf(std::min(placeCount, perLine) - 1, (placeCount - 1) / perLine);
    const Vec2 first = -span * Vec2(PivotFraction(pivot).x, 1 - PivotFraction(pivot).y);
    return first + offsetOf(place % perLine, place / perLine);
}

Rect LayoutGrid::CellAt(Vec2 middle) const {
    return Rect::FromMinMax(middle - cellSize / 2.0f, middle + cellSize / 2.0f);
}

std::vector<ChildLayout::Place> LayoutGrid::Places(const std::vector<SceneObject*>& entries) const {
    const int count = static_cast<int>(entries.size());
    const int placeCount = PlaceCount(count);
    const int skipped = SkippedPlaces(count);
    std::vector<Place> places;
    places.reserve(entries.size());
    for (int i = 0; i < count; ++i) {
        // With a first entry of 1 and 20 skipped places, entry 0 stands at place 0 and entry 1 at
        // place 21.
        const Vec2 middle = CellMiddle(i < window.firstEntry ? i : i + skipped, placeCount);
        places.push_back({middle, CellAt(middle)});
    }
    if (count > 0 && pivot == Pivot::TopLeft) {
        // A first line that is not full still takes its whole room, so that a list fills up from its corner.
        places.front().room = places.front().room.Union(CellAt(CellMiddle(PerLine(placeCount) - 1, placeCount)));
    }
    return places;
}

// Tries the entry's own widget, then those of its active children, then the bounds of everything
// under it. It always returns a value, which `Places()` relies on when it dereferences the result.
std::optional<Rect> LayoutStack::Measure(const SceneObject& entry) const {
    // An entry's own widget speaks for it, so that a badge on its corner moves nothing.
    if (const Widget* widget = OwnWidgetAndPanelOf(entry).widget) {
        return widget->LocalRect();
    }
    // So do the own widgets of a bare holder's children: the word under a button is wider than the button and hangs
    // below it, and would otherwise push the button out of its line.
    std::optional<Rect> ownRects;
    for (const SceneObject* child : entry.ChildList()) {
        const Widget* widget = child->IsActiveSelf() ? OwnWidgetAndPanelOf(*child).widget : nullptr;
        if (!widget) {
            continue;
        }
        // A child's rectangle is in the child's own space; its local transform brings it into the
        // entry's.
        const Rect rect = TransformRect(
            ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), widget->LocalRect());
        ownRects = ownRects ? ownRects->Union(rect) : rect;
    }
    return ownRects ? *ownRects : WidgetBounds(entry, &entry).value_or(Rect());
}

void LayoutStack::DeclareFields(Fields& fields) {
    ChildLayout::DeclareFields(fields);
    fields.Add("gap", gap);
    fields.Add("wrapAt", wrapAt);
    fields.Add("lineGap", lineGap);
}

// Lines are first built from 0 and shifted by the pivot once their length is known. In a row with
// a horizontal pivot of 0.5, widths 100 and 80 with a gap of 12 start at 0 and 112; the length is
// 192, so the shift of -96 puts them at -96 and 16.
std::vector<ChildLayout::Place> LayoutStack::Places(const std::vector<SceneObject*>& entries) const {
    const bool isRow = direction == LayoutDirection::Horizontal;
    const Vec2 fraction = PivotFraction(pivot);
    // The lines after the first go towards the middle of the screen.
    const float acrossSign = (isRow ? fraction.y : fraction.x) > 0.5f ? -1.0f : 1.0f;
    std::vector<Place> places;
    std::size_t lineStart = 0;
    float length = 0;
    float lineOffset = 0;
    float lineThickness = 0;
    const auto endLine = [&] {
        const Vec2 shift = isRow ? Vec2(-length * fraction.x, 0) : Vec2(0, length * (1 - fraction.y));
        for (std::size_t i = lineStart; i < places.size(); ++i) {
            places[i].position += shift;
            places[i].room = Rect::FromMinMax(places[i].room.Min() + shift, places[i].room.Max() + shift);
        }
    };
    for (const SceneObject* entry : entries) {
        const Rect own = *Measure(*entry);
        const float along = isRow ? own.width : own.height;
        const bool isLineEmpty = places.size() == lineStart;
        // An entry longer than `wrapAt` still gets a line, because an empty line never wraps. At
        // 200, a line of 100 takes an entry of 80 (192 with the gap) but not one of 90 (202).
        if (wrapAt > 0 && !isLineEmpty && length + gap + along > wrapAt) {
            // Must run before the resets below, since it reads `lineStart` and `length` by
            // reference.
            endLine();
            lineStart = places.size();
            // The thickest entry of a line decides where the next one begins.
            lineOffset += lineThickness + lineGap;
            lineThickness = 0;
            length = 0;
        }
        length += places.size() == lineStart ? 0 : gap;
        const Vec2 across = isRow ? Vec2(0, acrossSign * lineOffset) : Vec2(acrossSign * lineOffset, 0);
        // The lower left corner of the entry's room. A column grows downwards, so the entry's
        // height comes off as well.
        const Vec2 corner = across + (isRow ? Vec2(length, -own.height * fraction.y)
                                            : Vec2(-own.width * fraction.x, -length - own.height));
        // An entry's origin need not be its corner: with its own minimum at (-50, -20) and the
        // corner at (112, 0), the origin goes to (162, 20).
        places.push_back({corner - own.Min(), Rect::FromMinMax(corner, corner + own.Size())});
        length += along;
        lineThickness = std::max(lineThickness, isRow ? own.height : own.width);
    }
    // The loop ends a line only when it wraps, so the last one still needs its shift.
    endLine();
    return places;
}
