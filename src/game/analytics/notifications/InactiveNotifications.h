#pragma once

#include "engine/base/TimeSpan.h"
#include "game/analytics/notifications/NotificationDescription.h"

/// Calls a player back after some days away, at a fixed hour. It is chosen only when there is nothing better to say.
class InactiveNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

private:
    int days = 0;
    float fixedHour = 0;
    float thresholdHour = 0;
};

/// Some hours of one day of the week, which is 0 for Sunday.
class RandomInactiveNotificationRangeDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    TimeSpan RandomTimeOfDay() const;

    int dayOfWeek = 0;

private:
    std::string startTime;
    std::string endTime;
};

/// Calls a player back after some days away, at a random moment of the next of its ranges.
class RandomInactiveNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    PendingNotifications CreatePendingNotifications() const override;

private:
    int days = 0;
    std::vector<Ptr<RandomInactiveNotificationRangeDescription>> ranges;
};
