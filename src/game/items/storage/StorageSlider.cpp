/*
 * Runs a card that slides in, stays and slides out on a single timeline, where elapsed is the
 * current moment and ShowMoment turns a moment into a position. Becoming active starts the
 * timeline and its end deactivates the object, so activation drives everything: OnEnabled takes a
 * row and subscribes to the storage, and OnDisabled undoes both. Rewards that arrive meanwhile,
 * and menus that open over the card, make PlayFrom jump to another moment.
 */
#include "game/items/storage/StorageSlider.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/storage/StorageInterface.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

// Shared by the sliders of a run; a row stays in the set from TakeRow until OnDisabled.
struct SliderRows {
    std::set<int> gridPositionsOccupied;
};

std::optional<Rect> PixelsOf(const SceneObject& object, std::optional<Rect> world) {
    const InterfaceRoot* root = InterfaceRoot::Of(object);
    if (!root || !world) {
        return std::nullopt;
    }
    const Vec2 one = root->WorldToScreen(Vec3(world->Min(), 0));
    const Vec2 other = root->WorldToScreen(Vec3(world->Max(), 0));
    // Projection can swap which corner is the smaller on an axis, so the two are sorted again.
    return Rect::FromMinMax(glm::min(one, other), glm::max(one, other));
}

MenuBase* TopMenu() {
    const UIController* controller = UIController::Instance();
    return controller ? controller->GetActiveMenu() : nullptr;
}

/// A menu's window, or all that it shows when it has none.
std::optional<Rect> WindowPixels(const MenuBase& menu) {
    const SceneObject& root = *menu.Object();
    const Widget* window = root.Get<Widget>();
    const std::optional<Rect> world =
        window ? TransformRect(root.WorldMatrix(), window->LocalRect()) : WidgetBounds(root);
    return PixelsOf(root, world);
}

}  // namespace

void StorageSlider::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("countLabel", countLabel);
    fields.Add("loadingBar", loadingBar);
    fields.Add("icon", icon);
    fields.Add("targetOffsetX", targetOffsetX);
    fields.Add("animateTime", animateTime);
    fields.Add("intervalTime", intervalTime);
}

void StorageSlider::OnStarted() {
    started = true;
    OnEnabled();
}

void StorageSlider::OnEnabled() {
    // Puts the card out of view at once, even on the first activation, which stops below until
    // OnStarted calls this again. That early return also keeps the first activation from
    // subscribing and taking a row twice.
    ShowMoment(0);
    if (!started) {
        return;
    }
    RefreshCount();
    if (storageInterface) {
        storageInterface->ItemCountUpdatedEvent.Subscribe(this, &StorageSlider::RefreshCount);
    }
    TakeRow();
    menuBelow = TopMenu();
    PlayFrom(0);
}

void StorageSlider::OnFrame() {
    // Without this check a covering menu would restart the slide out on each frame, and it would
    // never end.
    const bool isLeaving = elapsed >= animateTime + intervalTime;
    if (started && !isLeaving && IsCoveredByLaterMenu()) {
        PlayFrom(animateTime + intervalTime);
    }
}

void StorageSlider::OnDisabled() {
    menuBelow = nullptr;
    if (storageInterface) {
        storageInterface->ItemCountUpdatedEvent.UnsubscribeAll(this);
    }
    tweenSequence.Kill();
    if (gridIndex) {
        // Frees the row for the next slider that shows.
        PerRun<SliderRows>().gridPositionsOccupied.erase(*gridIndex);
        gridIndex.reset();
    }
}

void StorageSlider::RefreshCount() {
    if (storageInterface) {
        ShowStorageFill(storageInterface->GetContainedCount(), storageInterface->GetCapacity(), *countLabel,
                        *loadingBar);
    }
}

void StorageSlider::OnRewardletStart() {
    // Activating runs OnEnabled, which plays from the start, so nothing more is needed here.
    if (!Object()->IsActiveSelf()) {
        SetActive(true);
        return;
    }
    if (!started || !Object()->IsActiveInScene()) {
        return;
    }
    RefreshCount();
    menuBelow = TopMenu();
    // Already leaving, so it comes in again from the edge. During the slide in neither branch
    // applies, as the full stay is still ahead.
    if (elapsed >= animateTime + intervalTime) {
        PlayFrom(0);
    } else if (elapsed >= animateTime) {
        // Staying: the stay starts again.
        PlayFrom(animateTime);
    }
}

void StorageSlider::OnFlyIconComplete() {
    Utils::SceneObjectUtils::Bounce(icon);
}

// Takes the lowest free row: with 0 and 2 occupied it gets 1, one cell height below the top. Needs
// a LayoutGrid among the parents.
void StorageSlider::TakeRow() {
    int row = 0;
    while (!PerRun<SliderRows>().gridPositionsOccupied.insert(row).second) {
        ++row;
    }
    gridIndex = row;
    const float rowHeight = Object()->GetInParents<LayoutGrid>()->CellHeight();
    Object()->SetLocalPosition({0, -rowHeight * static_cast<float>(row), 0});
}

bool StorageSlider::IsCoveredByLaterMenu() const {
    const UIController* controller = UIController::Instance();
    if (!controller) {
        return false;
    }
    // With no menu below, the lowest int lets a menu of greater depth count as a later one.
    const int depthBelow = menuBelow ? controller->GetMenuDepth(menuBelow.Get()) : std::numeric_limits<int>::min();
    const Rect resting = RestingPixels();
    return controller->GetTopMenu([&](const MenuBase& menu) {
        const std::optional<Rect> window = WindowPixels(menu);
        return controller->GetMenuDepth(&menu) > depthBelow && window && window->Overlaps(resting);
    }) != nullptr;
}

Rect StorageSlider::RestingPixels() const {
    std::optional<Rect> card = WidgetBounds(*content, Object());
    if (card) {
        // Takes the current slide out of the bounds, so the answer is the same at each moment: at
        // x = -230 the card is moved 230 to the right.
        card->x -= content->LocalPosition().x;
    }
    return PixelsOf(*Object(), card ? std::optional(TransformRect(Object()->WorldMatrix(), *card)) : std::nullopt)
        .value_or(Rect());
}

// Replaces the running sequence with what is left of the timeline after the given moment. With the
// default times the stay runs from 0.5 to 2.5 and the end is at 3, so PlayFrom(0.5) skips the
// slide in and PlayFrom(2.5) only slides out.
void StorageSlider::PlayFrom(float seconds) {
    tweenSequence.Kill();
    const float stayEnd = animateTime + intervalTime;
    const float length = stayEnd + animateTime;
    const auto slide = [this](float from, float to) {
        return to > from
                   ? Tweens::Number(this, "slide", from, to, to - from, [this](float moment) { ShowMoment(moment); })
                   : Tween();
    };
    // The stay is a wait of its own: the slider is moving only while it slides, and rests in full view between.
    const float stayFrom = std::clamp(seconds, animateTime, stayEnd);
    ShowMoment(seconds);
    tweenSequence =
        Tweens::Sequence(this, {[=] { return slide(seconds, animateTime); },
                                [=, this] {
                                    // Keeps elapsed at the start of the stay for the whole wait,
                                    // which is how OnRewardletStart recognises a staying slider.
                                    ShowMoment(stayFrom);
                                    return stayEnd > stayFrom ? Tweens::Wait(this, stayEnd - stayFrom) : Tween();
                                },
                                [=] { return slide(std::max(seconds, stayEnd), length); }})
            .OnComplete([this] { SetActive(false); });
}

// Requires animateTime above zero, as it divides by it. With the defaults, 0.25 and 2.75 both give
// away = 0.5 and x = -57.5, while 0 and 3 give -230.
void StorageSlider::ShowMoment(float seconds) {
    elapsed = seconds;
    // Squaring the time outside the stay eases out on the way in, and in on the way out.
    const float away = std::max({animateTime - seconds, seconds - animateTime - intervalTime, 0.0f}) / animateTime;
    content->SetLocalPosition({-targetOffsetX * away * away, 0, 0});
}
