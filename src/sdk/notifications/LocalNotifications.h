#pragma once

#include <map>
#include <optional>
#include <string>

/// The phone's plugin for notifications that an app schedules for itself.
class LocalNotifications {
public:
    struct Notification {
        int id = 0;
        int secondsFromNow = 0;
        std::string title;
        /// This and the ticker text are UTF-16 bytes, the high one first.
        std::string subtitle;
        std::string tickerText;
        std::optional<std::string> data;
    };

    static LocalNotifications& Current();
    virtual ~LocalNotifications() = default;

    virtual void Schedule(Notification notification) = 0;
    virtual void ClearReceived() = 0;
    virtual void Cancel(int id) = 0;
    /// The data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LaunchData() = 0;
};

/// Keeps what is scheduled, and never shows it.
class DesktopLocalNotifications : public LocalNotifications {
public:
    void Schedule(Notification notification) override { scheduled[notification.id] = notification; }
    void ClearReceived() override { ++timesCleared; }
    void Cancel(int id) override { scheduled.erase(id); }
    std::optional<std::string> LaunchData() override { return launchData; }

    /// Plays the owner tapping a scheduled notification.
    void Open(int id) { launchData = scheduled.at(id).data; }
    /// A scheduled notification's subtitle, as UTF-8.
    std::string MessageOf(int id) const;

    std::map<int, Notification> scheduled;
    std::optional<std::string> launchData;
    int timesCleared = 0;
};
