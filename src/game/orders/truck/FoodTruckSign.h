#pragma once

#include <functional>

#include "engine/scene/Component.h"

class BoxCollider;
class ClipPlayer;
class FoodTruckOrderItem;

/// Stands in the truck's place until the cooldown is over or skipped. It is hidden until it is activated.
class FoodTruckSign : public Component {
public:
    /// Calls back once, when the sign has gone again.
    void Activate(std::function<void()> callback);
    void ShowAlert();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { SetActive(false); }

private:
    void OnSkip();
    Task WaitForCooldown();
    void CloseMenu();
    Task Disappear();

    Ref<ClipPlayer> signAnimation;
    Ref<BoxCollider> tapCollider;
    std::function<void()> notifyCooldownOver;
    Ptr<FoodTruckOrderItem> order;
};
