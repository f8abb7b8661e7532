/*
 * Shows the manager's count of ready orders as a tick, a number and an animation. Enabling it
 * updates at once and starts a polling task that updates again after each interval. Between its
 * own updates it listens to the manager's event, so a change made elsewhere shows without waiting
 * for the poll. It switches itself off unless the viewed player is the local one and the manager
 * exists.
 */
#include "game/orders/jobs/OrdersButton.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/jobs/CompleteJobActivity.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"

void OrdersButton::DeclareFields(Fields& fields) {
    fields.Add("tick", tick);
    fields.Add("countLabel", countLabel);
    fields.Operation("OnClick", &OrdersButton::OnClick);
}

void OrdersButton::OnStarted() {
    started = true;
    OnEnabled();
}

void OrdersButton::OnEnabled() {
    // An enable that comes before the start does nothing; OnStarted sets the flag and then calls
    // this method itself.
    if (!started) {
        return;
    }
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed || !viewed->IsLocal() || !RestaurantOrdersManager::Instance()) {
        SetActive(false);
        return;
    }
    UpdateOrders();
    StartTask(Poll());
}

void OrdersButton::OnDisabled() {
    if (RestaurantOrdersManager* manager = RestaurantOrdersManager::Instance()) {
        manager->OrdersUpdatedEvent.Unsubscribe(this, &OrdersButton::OnOrdersUpdated);
    }
}

Task OrdersButton::Poll() {
    while (true) {
        co_await Seconds(UPDATE_ORDERS_INTERVAL);
        UpdateOrders();
    }
}

void OrdersButton::UpdateOrders() {
    RestaurantOrdersManager& manager = *RestaurantOrdersManager::Instance();
    // Not subscribed during its own update: OnOrdersUpdated stops all tasks, which would include
    // the Poll that may be making this call.
    manager.OrdersUpdatedEvent.Unsubscribe(this, &OrdersButton::OnOrdersUpdated);
    manager.UpdateOrders();
    Refresh();
    manager.OrdersUpdatedEvent.Subscribe(this, &OrdersButton::OnOrdersUpdated);
}

void OrdersButton::OnOrdersUpdated() {
    Refresh();
    // Drops the wait in progress, so the next poll comes a full interval after this event.
    StopAllTasks();
    StartTask(Poll());
}

void OrdersButton::Refresh() {
    const int readyCount = RestaurantOrdersManager::Instance()->GetOrderReadyCount();
    auto* animation = Object()->Get<ClipPlayer>();
    tick->SetActive(readyCount > 0);
    if (readyCount > 0) {
        countLabel->SetText(std::to_string(readyCount));
        animation->Play();
    } else {
        animation->Sample({}, 0);
    }
}

void OrdersButton::OnClick() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    const GameActor* avatar = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
    // A hand-over in progress gets the click first: if it grants a queued bonus reward, the map is
    // not opened.
    auto* handOver = avatar ? As<CompleteJobActivity>(avatar->CurrentActivity()) : nullptr;
    if (!handOver || !handOver->TryGrantQueuedBonusReward()) {
        JobsMapMenu::Create();
    }
}
