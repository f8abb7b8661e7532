#pragma once

#include <string>

#include "engine/base/Event.h"
#include "sdk/notifications/PushSdk.h"

class IServerAccessService;

/// Starts the push service, and keeps the device tagged with the id of whoever is logged in.
class PushNotificationService : public Managed {
public:
    static constexpr const char* TAG_USER_ID = "userId";

    explicit PushNotificationService(const std::string& appId);

    void SendTag(const std::string& tagName, const std::optional<std::string>& tagValue);
    void SendTags(const PushSdk::Tags& tags);
    void RegisterForPushNotifications();

    Event<const PushSdk::OpenedNotification&> NotificationOpenedEvent;

private:
    static IServerAccessService* ServerAccessService();

    void OnServerAccessInitialized();
    void OnLogin();
    void OnLogout();
    void OnNotificationOpened(const PushSdk::OpenedNotification& notification);
};
