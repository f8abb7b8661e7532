/*
 * When the game resumes, reads the data of the notification that launched it and sends an
 * analytics event unless its id is the one reported last.
 */
#include "game/analytics/notifications/NotificationLaunchEventAndroidManager.h"

#include "engine/base/Log.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/notifications/NotificationManagers.h"

void NotificationLaunchEventAndroidManager::OnPauseChanged(bool paused) {
    const std::string data = LocalNotificationAndroid::GetLaunchNotificationData().value_or("");
    if (!paused && !data.empty()) {
        TrySendAnalyticsEvent(data);
    }
}

bool NotificationLaunchEventAndroidManager::TrySendAnalyticsEvent(const std::string& data) {
    const JsonValue payload = JsonValue::TryParse(data).value_or(JsonValue());
    // The id must be text, as AndroidNotificationManager writes it.
    const OptionalText id = payload.IsObject() ? payload["id"].AsOptionalString() : std::nullopt;
    if (!id) {
        Log::Warning("The notification that opened the game carries no id: {}", data);
        return false;
    }
    // Several resumes may find the same launch data; without this check each would be reported.
    if (id == lastLocalId) {
        return false;
    }
    lastLocalId = id;
    AnalyticsEventUtils::SendOpenNotificationAnalyticsEvent(AnalyticsEventName::notificationLocalOpened, payload);
    return true;
}
