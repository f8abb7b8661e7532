/*
 * Decides whether a press on a cell's icon becomes a drag into the world or a scroll of the list.
 * OnPress starts a delayed hint animation, and OnDrag measures the movement until one of the two
 * distances is reached. From then on dragFinished keeps the choice until the next press or
 * release. If the item is taken out, DragOut hands it to the parent UnlockedShopEntry and
 * redirects the pointer.
 */
#include "game/market/shop/cells/UnlockedShopEntry.h"

#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/world/catalogue/ShopItemDescription.h"

void UnlockedShopEntry::SetShopItemDescription(ShopItemDescription* item) {
    shopItemDescription = item;
}

void UnlockedShopEntryIcon::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &UnlockedShopEntryIcon::OnPress);
    fields.Operation("OnDrag", &UnlockedShopEntryIcon::OnDrag);
}

void UnlockedShopEntryIcon::OnCreated() {
    iconAnimation = Object()->GetInChildren<ClipPlayer>();
    unlockedShopEntry = Object()->GetInParents<UnlockedShopEntry>();
}

float UnlockedShopEntryIcon::GetPixelsInInches(float pixels) {
    // Falls back on DEFAULT_DPI when the screen reports none, which also avoids a division by
    // zero.
    return pixels / (Screen::Dpi() > 0 ? Screen::Dpi() : DEFAULT_DPI);
}

void UnlockedShopEntryIcon::OnPress(bool down) {
    if (down) {
        StartTask(ShowIndicatorSoon());
    } else {
        // A release ends the drag whether or not one was started. The call after it also stops a
        // hint still waiting for its delay.
        unlockedShopEntry->OnItemDragEnd();
        SetDragOutIndicatorEffect(false);
    }
    dragFinished = false;
}

Task UnlockedShopEntryIcon::ShowIndicatorSoon() {
    co_await Seconds(DRAG_OUT_INDICATOR_EFFECT_DELAY);
    SetDragOutIndicatorEffect(true);
}

void UnlockedShopEntryIcon::OnDrag() {
    if (dragFinished) {
        return;
    }
    const Vec2 moved = Pointers::Current().totalDelta;
    // Only movement to the right counts here, while up and down count alike below. At 326 dpi the
    // item comes out at about 65 pixels right, and scrolling wins at about 98 pixels up or down.
    // If both are reached at once, dragging out wins.
    if (GetPixelsInInches(moved.x) >= DRAGOUT_X_DISTANCE_INCH) {
        dragFinished = true;
        DragOut();
    } else if (GetPixelsInInches(std::abs(moved.y)) >= SCROLLING_START_Y_DISTANCE_INCH) {
        dragFinished = true;
        SetDragOutIndicatorEffect(false);
    }
}

void UnlockedShopEntryIcon::DragOut() {
    // The list lets go first, so that it does not scroll along with the item. The pointer is
    // redirected last, and the rest of the gesture then goes to the fall-through target instead of
    // this icon.
    SetDragScrollViewEnabled(false);
    auto* sideMenu = Object()->GetInParents<SideSlideMenu>();
    unlockedShopEntry->OnItemDragStart();
    sideMenu->CollapsePanel();

    Pointer& pointer = Pointers::Current();
    pointer.pressed = Pointers::FallThrough();
    pointer.dragged = Pointers::FallThrough();
}

void UnlockedShopEntryIcon::SetDragScrollViewEnabled(bool enable) {
    auto* view = Object()->GetInParents<ScrollView>();
    if (view && view->IsDragging() && !enable) {
        view->Release();
    }
    Pointers::Current().scrolled = enable ? view : nullptr;
}

void UnlockedShopEntryIcon::SetDragOutIndicatorEffect(bool enable) {
    // Stops a pending ShowIndicatorSoon, so a release or scroll within the delay shows no hint.
    // The cancel animation plays only if the hint was on.
    StopAllTasks();
    if (iconAnimation && (enable || dragOutIndicatorEffectEnabled)) {
        iconAnimation->Play(enable ? DRAG_OUT_ANIMATION : DRAG_OUT_CANCEL_ANIMATION);
    }
    dragOutIndicatorEffectEnabled = enable;
}
