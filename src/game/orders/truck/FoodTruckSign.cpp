/*
 * Shows a sign while the truck is away and reports when it has gone. The end of the cooldown and a
 * paid skip both lead through CloseMenu() and Disappear() to the callback. Activate() must come
 * first, since it sets the order and the callback that the other methods use without a check.
 */
#include "game/orders/truck/FoodTruckSign.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/orders/truck/FoodTruckBuilding.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckAwayMenu.h"

namespace {

constexpr std::string_view kAppearAnimation = "CruiseShipSignAppear";
constexpr std::string_view kIdleAnimation = "CruiseShipSignIdle";
constexpr std::string_view kDisappearAnimation = "CruiseShipSignDisappear";

}  // namespace

void FoodTruckSign::DeclareFields(Fields& fields) {
    fields.Add("signAnimation", signAnimation);
    fields.Add("tapCollider", tapCollider);
}

void FoodTruckSign::Activate(std::function<void()> callback) {
    SetActive(true);
    order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    notifyCooldownOver = std::move(callback);
    signAnimation->Play(kAppearAnimation);
    signAnimation->Queue(kIdleAnimation);
    StartTask(WaitForCooldown());
}

void FoodTruckSign::ShowAlert() {
    if (order->IsInPreview()) {
        Menus::foodTruckAwayMenu->Show(Object()->GetInParents<FoodTruckBuilding>(), Bind(this, &FoodTruckSign::OnSkip));
    }
}

void FoodTruckSign::OnSkip() {
    if (order->TryBuySkipToCooldown()) {
        // Ends WaitForCooldown(), which would otherwise close the sign a second time. It must come
        // before CloseMenu(), whose own task it would stop too.
        StopAllTasks();
        CloseMenu();
    }
}

Task FoodTruckSign::WaitForCooldown() {
    co_await DateTimeManager::WaitUntilDateTimeUtc(order->cooldown->GetCompleteTime());
    CloseMenu();
}

void FoodTruckSign::CloseMenu() {
    // Keeps taps from reaching the sign while it plays its last animation.
    tapCollider->SetEnabled(false);
    StartTask(Disappear());
}

// The callback is moved out of its member before it runs, because the member goes with the sign.
Task FoodTruckSign::Disappear() {
    signAnimation->Play(kDisappearAnimation);
    co_await Until([this] { return !signAnimation->IsPlaying(); });
    // The callback changes the look, and so destroys this sign.
    std::exchange(notifyCooldownOver, {})();
}
