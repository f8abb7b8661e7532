#include "game/analytics/notifications/NotificationLaunchEventAndroidManager.h"

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/notifications/NotificationManagers.h"

void NotificationLaunchEventAndroidManager::OnPauseChanged(bool paused) {
    if (!paused) {
        TrySendAnalyticsEvent(LocalNotificationAndroid::GetLaunchNotificationData().value_or(""));
    }
}

bool NotificationLaunchEventAndroidManager::TrySendAnalyticsEvent(const std::string& data) {
    const JsonValue payload = JsonValue::TryParse(data).value_or(JsonValue());
    const OptionalText id = payload["id"].AsOptionalString();
    if (!id || id == lastLocalId) {
        return false;
    }
    lastLocalId = id;
    AnalyticsEventUtils::SendOpenNotificationAnalyticsEvent(AnalyticsEventName::notificationLocalOpened, payload);
    return true;
}
