/*
 * Runs a carousel of pages, with a dot for each that lights up while its page is near the middle.
 * The menu builds the dots and hands each page its own; from then on the pages look after
 * themselves. Each page listens to the scroll view and the centring for the start and end of a
 * move, and works out its size and its dot from its distance to the middle of the view. Closing
 * the menu destroys it, so callers should not hold on to the pointer.
 */
#include "game/ui/showcase/CarouselInfoMenu.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/shell/MainController.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"

void CarouselDot::DeclareFields(Fields& fields) {
    fields.Add("selectedLook", selectedLook);
    fields.Add("deselectedLook", deselectedLook);
}

void CarouselDot::SetSelected(bool selected) {
    MenuUtils::SetActive(selectedLook, selected);
    MenuUtils::SetActive(deselectedLook, !selected);
}

CarouselInfoMenu* CarouselInfoMenu::Create(const Template& menuTemplate, int pageIndex) {
    auto* menu = UIController::Instance()->CreateMenu<CarouselInfoMenu>(menuTemplate);
    if (menu) {
        menu->Show(pageIndex);
    }
    return menu;
}

void CarouselInfoMenu::DeclareFields(Fields& fields) {
    fields.Add("dotTemplate", dotTemplate);
    fields.Add("grid", grid);
    fields.Add("dotsGrid", dotsGrid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("centerOnChild", centerOnChild);
    fields.Add("showsNeighbours", showsNeighbours);
}

void CarouselInfoMenu::OnStarted() {
    isStarted = true;
    RefreshEntries();
}

// The first enabling comes before OnStarted, which does the first refresh itself; this one serves
// later enablings.
void CarouselInfoMenu::OnEnabled() {
    if (isStarted) {
        RefreshEntries();
    }
}

void CarouselInfoMenu::OnDisabled() {
    if (MainController::IsPlaying()) {
        GetUIController()->DestroyMenu(GetMenuBase());
    }
}

void CarouselInfoMenu::Show(int pageIndex) {
    StartTask(CenterOnPage(pageIndex));
}

Task CarouselInfoMenu::CenterOnPage(int pageIndex) {
    // RefreshEntries resets the panel's position, which would undo the centring, so a menu just
    // made gets a frame to do that first.
    co_await NextFrame();
    const SceneObject* pages = grid->Object();
    // With three pages, an index of 5 opens the last, 2, and -1 opens the first, 0. With no pages
    // the upper bound would be -1, hence the check of the count.
    if (centerOnChild && pages->ChildCount() > 0) {
        // It opens on its page, rather than sliding there past the others while its window pops up.
        centerOnChild->CenterOn(*pages->Child(Clamp(pageIndex, 0, pages->ChildCount() - 1)), true);
    }
}

void CarouselInfoMenu::RefreshEntries() {
    constexpr int kDotNameDigits = 2;
    if (showsNeighbours) {
        Utils::WidgetUtils::SetPanelClippingWidthToScreenWidth(&draggablePanel->GetPanel());
    }
    // Old dots go first, so that a repeated refresh does not double them.
    MenuUtils::Clear(dotsGrid->Object());
    for (SceneObject* page : grid->Object()->Children()) {
        SceneObject* dot = MenuUtils::CreateFromTemplate(dotTemplate, dotsGrid->Object());
        if (dot) {
            // The padding keeps the names in page order when they are compared as text: "02" comes
            // before "10", while "2" would come after it.
            dot->SetName(ZeroPadded(page->SiblingIndex(), kDotNameDigits));
        }
        // A page needs no entry in its template, as one is added where it is missing. If no dot
        // could be made, the page gets null and goes without.
        page->GetOrAdd<CarouselInfoEntry>()->SetAssociatedEntryDot(dot ? dot->Get<CarouselDot>() : nullptr);
    }
    // The grids are laid out once all the dots exist, and the view is reset last, against the
    // finished layout.
    grid->Reposition();
    dotsGrid->Reposition();
    draggablePanel->ResetPosition();
}

void CarouselInfoEntry::DeclareFields(Fields& fields) {
    fields.Add("minShrinkScale", minShrinkScale);
    fields.Operation("OnClick", &CarouselInfoEntry::OnClick);
}

// A page outside a carousel finds none, and then subscribes to nothing, reports a proximity of 0
// and ignores taps.
void CarouselInfoEntry::OnEnabled() {
    carousel = Object()->GetInParents<CarouselInfoMenu>();
    if (!carousel) {
        return;
    }
    carousel->DraggablePanel()->DragStartedEvent.Subscribe(this, &CarouselInfoEntry::OnMoveStarted);
    carousel->DraggablePanel()->StoppedMovingEvent.Subscribe(this, &CarouselInfoEntry::OnMoveEnded);
    if (CenterOnChild* centering = carousel->Centering()) {
        centering->CenteringEvent.Subscribe(this, &CarouselInfoEntry::OnMoveStarted);
        centering->FinishedEvent.Subscribe(this, &CarouselInfoEntry::OnMoveEnded);
    }
}

void CarouselInfoEntry::OnDisabled() {
    if (ScrollView* view = carousel ? carousel->DraggablePanel() : nullptr) {
        view->DragStartedEvent.UnsubscribeAll(this);
        view->StoppedMovingEvent.UnsubscribeAll(this);
    }
    if (CenterOnChild* centering = carousel ? carousel->Centering() : nullptr) {
        centering->CenteringEvent.UnsubscribeAll(this);
        centering->FinishedEvent.UnsubscribeAll(this);
    }
}

float CarouselInfoEntry::GetProximityFactor() const {
    if (!carousel) {
        return 0;
    }
    return ProximityWithin(carousel->DraggablePanel()->GetPanel().WorldViewRect());
}

float CarouselInfoEntry::ProximityWithin(const Rect& view) const {
    // In a view 1000 wide, a page 100 from the middle gets (100 - 500) / (0 - 500) = 0.8, one in
    // the middle 1, and one at the edge 0.
    return InverseLerp(view.width / 2, 0, std::abs(Object()->Position().x - view.Center().x));
}

void CarouselInfoEntry::OnFrame() {
    // The scale is worked out only during a move, but the dot is set in each frame, so it is right
    // even before the first move.
    if (isMoving) {
        ApplyScale();
    }
    if (associatedEntryDot) {
        associatedEntryDot->SetSelected(GetProximityFactor() > ON_FOCUS_PROXIMITY_THRESHOLD);
    }
}

void CarouselInfoEntry::OnMoveEnded() {
    // A move may end in the frame that it began in.
    ApplyScale();
    isMoving = false;
}

void CarouselInfoEntry::ApplyScale() {
    if (carousel) {
        ScaleWithin(carousel->DraggablePanel()->GetPanel().WorldViewRect());
    }
}

void CarouselInfoEntry::ScaleWithin(const Rect& view) {
    // With minShrinkScale at 0.8, a page halfway to the edge has a proximity of 0.5 and a scale of
    // 0.9. The cap keeps a page from growing beyond full size when minShrinkScale is above 1.
    const float scale = std::min(Lerp(minShrinkScale, 1, ProximityWithin(view)), 1.0f);
    Object()->SetLocalScale({scale, scale, 1});
}

void CarouselInfoEntry::OnClick() {
    // A page already in focus stays put, and without centring a tap does nothing.
    if (carousel && carousel->Centering() && GetProximityFactor() < ON_FOCUS_PROXIMITY_THRESHOLD) {
        carousel->Centering()->CenterOn(*Object());
    }
}
