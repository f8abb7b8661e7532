#pragma once

#include "game/analytics/notifications/NotificationDescription.h"

/// <completableFoodTruckOrderNotification>: what is on the stoves now will fill a line of the parked truck.
class CompletableFoodTruckOrderNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override;
};

/// <foodTruckArriveNotification>.
class FoodTruckArriveNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override;
};

/// <foodTruckLeaveNotification>: a truck that is nearly full is about to leave.
class FoodTruckLeaveNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

private:
    /// So many seconds before it leaves.
    float timeLeft = 0;
    /// Only with fewer open lines than this.
    int ordersLeft = 0;
};
