#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

/// A platform's way of showing notifications while the game is not running.
class INotificationManager : public Managed {
public:
    /// `when` is by the device's local clock, and `data` is an object of texts, or null.
    virtual void ScheduleNotification(DateTime when, const std::string& message, const JsonValue& data) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void ClearAllReceivedNotifications() = 0;
    virtual void ResetBadgeCounter() = 0;
    virtual OptionalText GetNotificationsEnabled() const = 0;
};

/// Remembers the ids that it hands out in the preferences, so that a later run can cancel them.
class AndroidNotificationManager : public INotificationManager {
public:
    static constexpr const char* PREFIX = "AndroidNotification";
    static constexpr const char* COUNT = "AndroidNotificationCount";
    static constexpr const char* INDEX = "AndroidNotificationIndex";

    AndroidNotificationManager();

    void ScheduleNotification(DateTime when, const std::string& message, const JsonValue& data) override;
    void CancelAllScheduledNotifications() override;
    void ClearAllReceivedNotifications() override;
    void ResetBadgeCounter() override {}
    OptionalText GetNotificationsEnabled() const override { return ""; }

private:
    int GetNextAvailableNotificationId();
    void SetCount(int newCount);

    /// The first id to try next.
    int count = 0;
    std::vector<int> notificationIds;
};

/// For the platforms that show no notifications.
class StandaloneNotificationManager : public INotificationManager {
public:
    void ScheduleNotification(DateTime, const std::string&, const JsonValue&) override {}
    void CancelAllScheduledNotifications() override {}
    void ClearAllReceivedNotifications() override {}
    void ResetBadgeCounter() override {}
    OptionalText GetNotificationsEnabled() const override { return ""; }
};

class IOSNotificationManager : public StandaloneNotificationManager {};

class NullNotificationManager : public StandaloneNotificationManager {
public:
    OptionalText GetNotificationsEnabled() const override { return std::nullopt; }
};

/// The phone's plugin. Off Android these do nothing.
namespace LocalNotificationAndroid {

void ScheduleNotification(int id, int secondsFromNow, const std::string& title, const std::string& subtitle,
                          const std::string& tickerText, const OptionalText& data);
void ClearAllReceivedNotifications();
void CancelScheduledNotification(int id);
OptionalText GetLaunchNotificationData();

}  // namespace LocalNotificationAndroid
