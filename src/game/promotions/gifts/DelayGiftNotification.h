#pragma once

#include "game/analytics/notifications/NotificationDescription.h"

/// <collectDelayGiftNotification>: tells the player when his started delayed gift of "delayGiftId" can be collected.
class CollectDelayGiftNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

    int delayGiftId = 0;
};
