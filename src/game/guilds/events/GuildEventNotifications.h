#pragma once

#include "game/orders/restaurant/OrderNotifications.h"

class AnalyticsEvent;

/// <guildEventExpireSoonNotification>: the club event ends in `timeLeft`.
class GuildEventExpireSoonNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

private:
    double timeLeft = 0;
};

/// <completableEventOrderNotification>: what is cooking will fill an order of the club's board before the event
/// ends.
class CompletableEventOrderNotificationDescription : public CompletableOrderNotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override;
};

/// The local notifications of the club event: its last hours, and the board's orders that what is cooking will fill.
void RegisterGuildEventNotifications();

namespace AnalyticsEventUtils {
/// The running club event's name and the hours it has left; nothing without one that ends.
void AddGuildEventBaseParameters(AnalyticsEvent& event);
}  // namespace AnalyticsEventUtils
