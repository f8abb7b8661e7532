#pragma once

#include "engine/widgets/Widget.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Panel;

NAMED_ENUM(LayoutDirection, Horizontal, Vertical);

/// The base of what places the active children of its object. It does so when it starts and on request, and an
/// `automatic` one also whenever they change.
class ChildLayout : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Lays out now.
    void Reposition();
    /// Lays out at the end of this frame's updates.
    void RepositionSoon() { requested = true; }
    /// The children that take a place, in the order of their places.
    std::vector<SceneObject*> Entries() const;
    /// The room that all places take, in local space.
    virtual std::optional<Rect> Extent() const;
    /// How often it has laid out, so that a still interface can be seen to do nothing.
    int LayoutCount() const { return layoutCount; }

    LayoutDirection Direction() const { return direction; }
    void SetDirection(LayoutDirection value) { Change(direction, value); }
    void SetSortByName(bool value) { Change(sortByName, value); }
    void SetSkipInactive(bool value) { Change(skipInactive, value); }
    void SetSkipHollow(bool value) { Change(skipHollow, value); }
    void SetAutomatic(bool value) { automatic = value; }
    void SetPivot(Pivot value) { Change(pivot, value); }

protected:
    /// Where an entry's origin goes, and the room it takes.
    struct Place {
        Vec2 position;
        Rect room;
    };

    void OnStarted() override;
    void OnLateFrame() override;
    virtual std::vector<Place> Places(const std::vector<SceneObject*>& entries) const = 0;
    /// What of an entry its place depends on besides its order, when anything does: the room it takes.
    virtual std::optional<Rect> Measure(const SceneObject&) const { return std::nullopt; }

    /// A field that places depend on, which an automatic layout follows.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        checkedRevision = 0;
    }

    LayoutDirection direction = LayoutDirection::Horizontal;
    Pivot pivot = Pivot::TopLeft;

private:
    bool HasChanged();
    bool HasAnEntryResized() const;
    /// The scene's revision: while it stays, the entries stay the same.
    void NoteChecked(std::uint64_t revision);

    bool sortByName = false;
    bool skipInactive = true;
    /// An entry that has children, none of them active, takes no place either: a slot whose button is hidden.
    bool skipHollow = false;
    bool automatic = false;
    bool requested = false;
    int layoutCount = 0;
    std::vector<Ref<SceneObject>> placedEntries;
    std::vector<Place> lastPlaces;
    /// What each placed entry measured then.
    std::vector<std::optional<Rect>> placedMeasures;
    /// The scene's revision when the placed entries were last found to be the entries; none until they have been.
    std::uint64_t checkedRevision = 0;
};

/// Puts children into equal cells, line by line. With the pivot `TopLeft` the first cell is centred on the origin, with
/// `Center` the whole block is.
///
/// A long list can keep entries for the places in view alone: a window leaves the places before its first entry
/// empty and keeps the room of all of them, so that a scroll view measures the whole list.
class LayoutGrid : public ChildLayout {
public:
    /// Which places of a list are shown, and how many places it has.
    struct Window {
        /// The entries from this one on (in their order) are the window's.
        int firstEntry = 0;
        /// The places left empty before the window's first entry.
        int skippedPlaces = 0;
        /// The room is that of so many places at least.
        int placeCount = 0;
    };

    void DeclareFields(Fields& fields) override;
    std::optional<Rect> Extent() const override;

    void SetWindow(const Window& value) { Change(window, value); }
    /// The first place, and how many follow it, whose cells meet a rectangle of local space, of so many places.
    std::pair<int, int> PlacesWithin(const Rect& local, int placeCount) const;
    /// The rows of a list, first and end, that a panel shows, and `beyond` more on either side: the list has
    /// `fixedPlaces` places before its `rowCount` rows. A panel too low for more than the fixed places still gets the
    /// `beyond` rows after them.
    std::pair<int, int> RowsInView(const Panel& view, int fixedPlaces, int rowCount, int beyond) const;
    /// A place's cell in local space, in a list of so many places, whether or not an entry stands there.
    Rect PlaceCell(int place, int placeCount) const { return CellAt(CellMiddle(place, placeCount)); }

    float CellWidth() const { return cellSize.x; }
    float CellHeight() const { return cellSize.y; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    /// 0 for one endless line.
    int MaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int value) { Change(maxPerLine, value); }

protected:
    std::vector<Place> Places(const std::vector<SceneObject*>& entries) const override;

private:
    int SkippedPlaces(int entryCount) const;
    int PlaceCount(int entryCount) const;
    int PerLine(int placeCount) const;
    /// The middle of a place's cell, when the grid has so many.
    Vec2 CellMiddle(int place, int placeCount) const;
    Rect CellAt(Vec2 middle) const;

    Vec2 cellSize{100, 100};
    int maxPerLine = 0;
    Window window;
};

/// Puts children side by side or one under another, each taking the room of its widgets. The pivot is the point of
/// the whole that lies on the origin. A stack with a `wrapAt` starts a new line beside the first once the next entry
/// would reach beyond that length, towards the side that the pivot faces away from: a column at the right edge goes
/// on at its left, a row at the bottom above it, `lineGap` from it. Each line starts at the pivot.
class LayoutStack : public ChildLayout {
public:
    void DeclareFields(Fields& fields) override;

    void SetWrapAt(float value) { Change(wrapAt, value); }
    float Gap() const { return gap; }

protected:
    std::vector<Place> Places(const std::vector<SceneObject*>& entries) const override;
    std::optional<Rect> Measure(const SceneObject& entry) const override;

private:
    float gap = 12;
    /// 0 for one line however long.
    float wrapAt = 0;
    float lineGap = 12;
};
