#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class Label;

/// Opens the jobs map, and counts the orders that can be served. While it is shown it keeps the board up to date.
class OrdersButton : public Utils::SingletonBehaviour<OrdersButton> {
public:
    static constexpr float UPDATE_ORDERS_INTERVAL = 5;

    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Task Poll();
    void UpdateOrders();
    void OnOrdersUpdated();
    void Refresh();

    Ref<SceneObject> tick;
    Ref<Label> countLabel;
    bool started = false;
};
