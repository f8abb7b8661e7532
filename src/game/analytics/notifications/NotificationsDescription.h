#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/analytics/notifications/NotificationDescription.h"

/// A window of time, counted from the moment of scheduling, in which only so many notifications may come.
class NotificationThrottleDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsQuietHour(int hour) const;

    float duration = 0;
    int count = 1;
    bool firedAtEnd = false;
    std::optional<int> delayHoursStart;
    std::optional<int> delayHoursEnd;
};

/// One of the player's switches. Its name is a text id.
class NotificationSettingDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetPrefName() const;
    bool IsEnabled() const;

    bool defaultOn = false;
};

/// A later day on which a notification that lost its window may be offered again.
class NotificationSurfaceDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int day = 0;
};

/// <notifications>: the kinds of local notification, and how sparingly they are sent.
class NotificationsDescription : public Description {
public:
    static constexpr int kId = 141001;

    void DeclareFields(XmlFields& fields) override;
    NotificationSettingDescription* GetNotificationSetting(int settingId) const;
    /// True too when there is no such setting.
    bool IsNotificationSettingEnabled(int settingId) const;

    std::vector<Ptr<NotificationDescription>> notificationDescriptions;
    std::vector<Ptr<NotificationThrottleDescription>> notificationThrottleDescriptions;
    float repeatThrottleDuration = 0;
    float minTimeBetweenNotifications = 0;
    std::vector<Ptr<NotificationSettingDescription>> notificationSettingDescriptions;
    std::vector<Ptr<NotificationSurfaceDescription>> notificationSurfaceDescriptions;
};
