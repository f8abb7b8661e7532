/*
 * Starts the push SDK and follows the login state of the server access service, so that the user
 * id tag is set at login and deleted at logout. The constructor either attaches to login and
 * logout at once or waits for server access to be initialized. An opened notification comes back
 * from the SDK and is fired on as an event. MainController and its server access service must
 * exist before construction.
 */
#include "game/analytics/push/PushNotificationService.h"

#include "game/foundation/shell/MainController.h"
#include "game/server/requests/ServerAccessService.h"

PushNotificationService::PushNotificationService(const std::string& appId) {
    PushSdk::Current().Start({.appId = appId,
                              .promptsForPermission = false,
                              .showsInForeground = false,
                              .onOpened = Bind(this, &PushNotificationService::OnNotificationOpened)});
    PushSdk::Current().SetLocationShared(false);

    // If initialization is already over, its event cannot be waited for, so the handler is called
    // directly.
    if (ServerAccessService()->IsInitialized()) {
        OnServerAccessInitialized();
    } else {
        ServerAccessService()->InitializeEvent.Subscribe(this, &PushNotificationService::OnServerAccessInitialized);
    }
}

IServerAccessService* PushNotificationService::ServerAccessService() {
    return MainController::Instance()->GetServerAccessService();
}

void PushNotificationService::SendTag(const std::string& tagName, const std::optional<std::string>& tagValue) {
    PushSdk::Tags tags;
    tags[tagName] = tagValue;
    SendTags(tags);
}

void PushNotificationService::SendTags(const PushSdk::Tags& tags) {
    PushSdk::Current().SendTags(tags);
}

void PushNotificationService::RegisterForPushNotifications() {
    PushSdk::Current().Register();
}

void PushNotificationService::OnServerAccessInitialized() {
    IServerAccessService& access = *ServerAccessService();
    // Keeps the login handlers from being subscribed a second time should the event fire again.
    access.InitializeEvent.Unsubscribe(this, &PushNotificationService::OnServerAccessInitialized);
    // A login that came before the subscription below has to be caught up with here.
    if (access.IsLoggedIn()) {
        OnLogin();
    }
    access.LoginEvent.Subscribe(this, &PushNotificationService::OnLogin);
    access.LogoutEvent.Subscribe(this, &PushNotificationService::OnLogout);
}

void PushNotificationService::OnLogin() {
    SendTag(TAG_USER_ID, ServerAccessService()->UserId());
}

void PushNotificationService::OnLogout() {
    // Otherwise the device would go on carrying the id of the player who left.
    PushSdk::Current().DeleteTag(TAG_USER_ID);
}

void PushNotificationService::OnNotificationOpened(const PushSdk::OpenedNotification& notification) {
    NotificationOpenedEvent.Fire(notification);
}
