#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class LayoutGrid;
class ScrollView;

/// Scrolls an entry of a grid into view.
class GridScroller : public Component {
public:
    /// Where in the view the entry comes to rest.
    enum class Anchor { TOP_LEFT, CENTER, CENTER_LEFT, BOTTOM_LEFT };

    /// Springs the view on by an offset in its content, as far as the content reaches.
    static void ScrollToOffset(ScrollView* scrollView, Vec2 offset);

    /// Before the scroller has started, the request waits.
    void ScrollToEntry(int index, Anchor entryAnchor);

    ScrollView* DraggablePanel() const { return draggablePanel; }
    void SetDraggablePanel(Ref<ScrollView> value) { draggablePanel = value; }
    LayoutGrid* Grid() const { return grid; }
    void SetGrid(Ref<LayoutGrid> value) { grid = value; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void Scroll();
    Vec2 EntryOffset() const;
    Vec2 AnchorAdjustment() const;

    Ref<ScrollView> draggablePanel;
    Ref<LayoutGrid> grid;
    bool scrollRequested = false;
    int entryIndex = 0;
    Anchor anchor = Anchor::TOP_LEFT;
    bool started = false;
};
