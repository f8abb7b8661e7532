#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class CenterOnChild;
class LayoutGrid;
class ScrollView;

/// Stands for one page of a carousel.
class CarouselDot : public Component {
public:
    void SetSelected(bool selected);
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> selectedLook;
    Ref<SceneObject> deselectedLook;
};

/// Pages of information to swipe through, with a dot for each. It is destroyed when it closes. Such a template starts
/// from UI/Carousel/Menu, and puts its pages, from UI/Carousel/Page, into Pages/View/Grid.
class CarouselInfoMenu : public MenuElement {
public:
    static CarouselInfoMenu* Create(const Template& menuTemplate, int pageIndex);

    /// Centres that page, or the nearest that there is.
    void Show(int pageIndex);
    void RefreshEntries();

    ScrollView* DraggablePanel() const { return draggablePanel; }
    /// May be null.
    CenterOnChild* Centering() const { return centerOnChild; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Task CenterOnPage(int pageIndex);

    Template dotTemplate;
    Ref<LayoutGrid> grid;
    Ref<LayoutGrid> dotsGrid;
    Ref<ScrollView> draggablePanel;
    /// Whether the pages beside the one in the middle peek in from the screen's edges, or the view shows one alone.
    bool showsNeighbours = true;
    Ref<CenterOnChild> centerOnChild;
    bool isStarted = false;
};

/// One page. It shrinks as it leaves the middle, and a tap brings it back there.
class CarouselInfoEntry : public MenuElement {
public:
    static constexpr float ON_FOCUS_PROXIMITY_THRESHOLD = 0.8f;

    void SetAssociatedEntryDot(CarouselDot* dot) { associatedEntryDot = dot; }
    /// From 0 at either edge of the view to 1 in its middle.
    float GetProximityFactor() const;
    /// Shrinks it as far as it stands from the middle of the view, as it rests in the carousel.
    void ScaleWithin(const Rect& view);
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void OnMoveStarted() { isMoving = true; }
    void OnMoveEnded();
    void ApplyScale();
    float ProximityWithin(const Rect& view) const;

    float minShrinkScale = 0.8f;
    Ref<CarouselDot> associatedEntryDot;
    Ref<CarouselInfoMenu> carousel;
    bool isMoving = false;
};
