/*
 * Turns an entry's index into an offset in the grid's content and springs the scroll view there. A
 * request is only stored until the start, and a later one replaces it. Scrolling lays out the
 * grid, then adds the entry's cell offset and the anchor's share of the spare room.
 */
#include "game/ui/widgets/GridScroller.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

void GridScroller::DeclareFields(Fields& fields) {
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("grid", grid);
}

void GridScroller::OnStarted() {
    started = true;
    if (scrollRequested) {
        Scroll();
    }
}

void GridScroller::ScrollToEntry(int index, Anchor entryAnchor) {
    entryIndex = index;
    anchor = entryAnchor;
    scrollRequested = true;
    if (started) {
        Scroll();
    }
}

void GridScroller::Scroll() {
    scrollRequested = false;
    // The order counts: the offset is measured from the first cell of a laid out grid, with the
    // view back at its start.
    grid->Reposition();
    draggablePanel->ResetPosition();
    ScrollToOffset(draggablePanel, EntryOffset() + AnchorAdjustment());
}

Vec2 GridScroller::EntryOffset() const {
    const int limit = grid->MaxPerLine();
    const int line = limit > 0 ? entryIndex / limit : 0;
    const int column = limit > 0 ? entryIndex % limit : entryIndex;
    const Vec2 cells = grid->Direction() == LayoutDirection::Vertical ? Vec2(line, column) : Vec2(column, line);
    // Lines run downwards, so y is negative.
    return cells * Vec2(grid->CellWidth(), -grid->CellHeight());
}

Vec2 GridScroller::AnchorAdjustment() const {
    const Vec4 clip = draggablePanel->GetPanel().ClipRegion();
    // A view 300 wide with cells of 100 has 200 to spare; centred, the offset is 100 less, which
    // leaves the entry that far in.
    const Vec2 spare(clip.z - grid->CellWidth(), clip.w - grid->CellHeight());
    switch (anchor) {
        case Anchor::CENTER:
            return {-spare.x / 2, spare.y / 2};
        case Anchor::CENTER_LEFT:
            return {0, spare.y / 2};
        case Anchor::BOTTOM_LEFT:
            return {0, spare.y};
        case Anchor::TOP_LEFT:
            break;
    }
    return {};
}

void GridScroller::ScrollToOffset(ScrollView* scrollView, Vec2 offset) {
    const Rect content = scrollView->ContentBounds();
    const Panel& panel = scrollView->GetPanel();
    // Tries the content at its shifted place and takes off what the panel would have to pull back,
    // so the view stops at the content's edge.
    const Vec2 way = offset - panel.ConstrainOffset(content.Min() - offset, content.Max() - offset);
    // Content that fits into the view stays where it is.
    const Vec2 axes(scrollView->OverflowsHorizontally(), scrollView->OverflowsVertically());
    scrollView->SpringTo(scrollView->ScrollPosition() - way * axes);
}
