/*
 * Makes a building mirror the player's daily reward item. It listens to the item's spin and
 * purchase events, and each update derives the animation, the badge and the midnight wait afresh
 * from whether a spin is available. While none is, a task sleeps until the next UTC midnight and
 * then runs the same update. The badge is a component of its own that follows the item separately
 * and shows or hides only its content.
 */
#include "game/promotions/wheel/DailyRewardBuilding.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/promotions/wheel/DailyRewardItem.h"
#include "game/promotions/wheel/menus/DailyRewardMenu.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"

Ptr<Item::ItemComponent> DailyRewardComponentDescription::CreateComponent() {
    return Make<Item::DailyRewardComponent>(this);
}

namespace Item {

Component* DailyRewardComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    return object->Add<DailyRewardBuilding>();
}

}  // namespace Item

void DailyRewardBuilding::OnCreated() {
    if (!LoadOnStart()) {
        return;
    }
    item = DailyRewardItem::FindOrAdd(MainController::GetLocalPlayer());
    if (item) {
        item->SpinEvent.Subscribe(this, &DailyRewardBuilding::UpdateBuilding);
        item->SpinPurchaseEvent.Subscribe(this, &DailyRewardBuilding::UpdateBuilding);
    }
}

void DailyRewardBuilding::OnStarted() {
    if (LoadOnStart()) {
        UpdateBuilding();
    }
}

void DailyRewardBuilding::OnDestroyed() {
    if (item) {
        item->SpinEvent.UnsubscribeAll(this);
        item->SpinPurchaseEvent.UnsubscribeAll(this);
    }
}

bool DailyRewardBuilding::ProcessClick() {
    if (!GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    DailyRewardMenu::Create();
    return true;
}

void DailyRewardBuilding::UpdateBuilding() {
    if (!item) {
        return;
    }
    const bool canSpin = item->CanSpin();
    const char* animation = canSpin ? ANIMATION_FREE_SPIN : ANIMATION_SPENT;
    // Updates also come when nothing visible has changed, such as after a purchase while the free
    // spin still waits; the check keeps the running animation from starting over.
    if (!GetBuilding()->IsContentAnimationPlaying(animation)) {
        GetBuilding()->PlayContentAnimation(animation);
    }
    // Ends a wait left from an earlier update, so that at most one midnight task is pending
    // however many events arrive.
    StopAllTasks();
    if (canSpin) {
        ShowBadge();
    } else {
        StartTask(WaitForMidnight());
    }
}

// Creates the badge on first need and reuses it afterwards. It is also called for a bought spin
// without a free one: the badge is then active, but its Refresh keeps the content hidden.
void DailyRewardBuilding::ShowBadge() {
    if (!indicatorGameobject && IngameBadgeIconManager::Instance()) {
        indicatorGameobject = IngameBadgeIconManager::CreateIngameBadgeIcon(INDICATOR_TEMPLATE, Object());
    }
    if (!indicatorGameobject) {
        return;
    }
    indicatorGameobject->SetActive(true);
    // After midnight the badge is still active, and only a refresh brings its content back.
    if (auto* indicator = indicatorGameobject->Get<DailyRewardBuildingIndicator>()) {
        indicator->Refresh();
    }
}

Task DailyRewardBuilding::WaitForMidnight() {
    co_await DateTimeManager::WaitUntilDateTimeUtc(item->GetMidnight());
    UpdateBuilding();
}

void DailyRewardBuildingIndicator::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

DailyRewardItem* DailyRewardBuildingIndicator::Item() {
    if (!item) {
        item = DailyRewardItem::FindOrAdd(MainController::GetLocalPlayer());
    }
    return item;
}

void DailyRewardBuildingIndicator::OnStarted() {
    // Until this flag is set OnEnabled does nothing, so the first enabling, which may come before
    // the start, neither subscribes nor refreshes. The call below makes up for it, and later
    // enablings subscribe by themselves.
    isStarted = true;
    OnEnabled();
}

void DailyRewardBuildingIndicator::OnEnabled() {
    if (!isStarted) {
        return;
    }
    if (DailyRewardItem* wheel = Item()) {
        wheel->SpinEvent.Subscribe(this, &DailyRewardBuildingIndicator::Refresh);
    }
    Refresh();
}

void DailyRewardBuildingIndicator::OnDisabled() {
    // Reads the field and not Item(), so that disabling never looks up or adds an item just to
    // unsubscribe from it.
    if (item) {
        item->SpinEvent.UnsubscribeAll(this);
    }
}

void DailyRewardBuildingIndicator::Refresh() {
    const DailyRewardItem* wheel = Item();
    if (content) {
        content->SetActive(wheel && wheel->HasFreeSpin());
    }
}
