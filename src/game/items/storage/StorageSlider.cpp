#include "game/items/storage/StorageSlider.h"

#include <algorithm>
#include <set>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/storage/StorageInterface.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

struct SliderRows {
    std::set<int> gridPositionsOccupied;
};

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
    ShowMoment(0);
    if (!started) {
        return;
    }
    RefreshCount();
    if (storageInterface) {
        storageInterface->ItemCountUpdatedEvent.Subscribe(this, &StorageSlider::RefreshCount);
    }
    TakeRow();
    PlayFrom(0);
}

void StorageSlider::OnDisabled() {
    if (storageInterface) {
        storageInterface->ItemCountUpdatedEvent.UnsubscribeAll(this);
    }
    tweenSequence.Kill();
    if (gridIndex) {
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
    if (!Object()->IsActiveSelf()) {
        SetActive(true);
        return;
    }
    if (!started || !Object()->IsActiveInScene()) {
        return;
    }
    RefreshCount();
    if (elapsed >= animateTime + intervalTime) {
        PlayFrom(0);
    } else if (elapsed > animateTime) {
        PlayFrom(animateTime);
    }
}

void StorageSlider::OnFlyIconComplete() {
    Utils::SceneObjectUtils::Bounce(icon);
}

void StorageSlider::TakeRow() {
    int row = 0;
    while (!PerRun<SliderRows>().gridPositionsOccupied.insert(row).second) {
        ++row;
    }
    gridIndex = row;
    const float rowHeight = Object()->GetInParents<LayoutGrid>()->CellHeight();
    Object()->SetLocalPosition({0, -rowHeight * static_cast<float>(row), 0});
}

void StorageSlider::PlayFrom(float seconds) {
    const float length = animateTime + intervalTime + animateTime;
    tweenSequence = Tweens::Number(this, "slide", seconds, length, length - seconds, [this](float moment) {
                        ShowMoment(moment);
                    }).OnComplete([this] { SetActive(false); });
}

void StorageSlider::ShowMoment(float seconds) {
    elapsed = seconds;
    // Squaring the time outside the stay eases out on the way in, and in on the way out.
    const float away = std::max({animateTime - seconds, seconds - animateTime - intervalTime, 0.0f}) / animateTime;
    content->SetLocalPosition({-targetOffsetX * away * away, 0, 0});
}
