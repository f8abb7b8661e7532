#pragma once

#include <optional>
#include <string>

#include "game/analytics/notifications/NotificationDescription.h"

class LocalPlayer;
class OrderIngredient;
class OrderItem;

/// <completableOrderNotification>: what is on the stoves now will complete a classic order.
class CompletableOrderNotificationDescription : public NotificationDescription {
public:
    /// The seconds until the player has enough, by what is cooking or waiting to. None when that is too little.
    static std::optional<float> CanCompleteOrderIngredient(const OrderIngredient& line, const LocalPlayer& player);

    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

protected:
    /// None also for an order that can be served now.
    std::optional<PendingNotification> NotifyWhenCompletable(const OrderItem& order) const;

private:
    /// For an order of several ingredients.
    std::string textId2;
};

/// <bonusOrderReloadedNotification>.
class BonusOrderReloadedNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override;
};
