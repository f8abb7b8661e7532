#pragma once

#include "engine/widgets/Widget.h"

#include <optional>
#include <vector>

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
    std::optional<Rect> Extent() const;

    LayoutDirection Direction() const { return direction; }
    void SetDirection(LayoutDirection value) { direction = value; }
    void SetSortByName(bool value) { sortByName = value; }
    void SetSkipInactive(bool value) { skipInactive = value; }
    void SetSkipHollow(bool value) { skipHollow = value; }
    void SetAutomatic(bool value) { automatic = value; }
    void SetPivot(Pivot value) { pivot = value; }

protected:
    /// Where an entry's origin goes, and the room it takes.
    struct Place {
        Vec2 position;
        Rect room;
    };

    void OnStarted() override;
    void OnLateFrame() override;
    virtual std::vector<Place> Places(const std::vector<SceneObject*>& entries) const = 0;

    LayoutDirection direction = LayoutDirection::Horizontal;
    Pivot pivot = Pivot::TopLeft;

private:
    bool HasChanged() const;

    bool sortByName = false;
    bool skipInactive = true;
    /// An entry that has children, none of them active, takes no place either: a slot whose button is hidden.
    bool skipHollow = false;
    bool automatic = false;
    bool requested = false;
    std::vector<Ref<SceneObject>> placedEntries;
    std::vector<Place> lastPlaces;
};

/// Puts children into equal cells, line by line. With the pivot `TopLeft` the first cell is centred on the origin, with
/// `Center` the whole block is.
class LayoutGrid : public ChildLayout {
public:
    void DeclareFields(Fields& fields) override;

    float CellWidth() const { return cellSize.x; }
    float CellHeight() const { return cellSize.y; }
    void SetCellSize(Vec2 value) { cellSize = value; }
    /// 0 for one endless line.
    int MaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int value) { maxPerLine = value; }

protected:
    std::vector<Place> Places(const std::vector<SceneObject*>& entries) const override;

private:
    Vec2 cellSize{100, 100};
    int maxPerLine = 0;
};

/// Puts children side by side or one under another, each taking the room of its widgets. The pivot is the point of
/// the whole that lies on the origin.
class LayoutStack : public ChildLayout {
public:
    void DeclareFields(Fields& fields) override;

protected:
    std::vector<Place> Places(const std::vector<SceneObject*>& entries) const override;

private:
    float gap = 12;
};
