/*
 * Hands notifications to the Android plugin and keeps track of their ids. Scheduling takes a free
 * id, records it in memory and in the preferences, and passes it on with the texts. The
 * constructor reads the recorded ids back, so that cancelling also reaches notifications from an
 * earlier run. The LocalNotificationAndroid functions check the device before they touch the
 * plugin.
 */
#include "game/analytics/notifications/NotificationManagers.h"

#include <algorithm>
#include <climits>

#include "engine/base/Clock.h"
#include "engine/base/Preferences.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "sdk/device/Device.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {

std::string IndexKey(int index) {
    return AndroidNotificationManager::INDEX + std::to_string(index);
}

std::string ToBigEndianUtf16(const std::string& text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        // The high byte goes first: "A" becomes the bytes 0x00 0x41. The result may thus hold zero
        // bytes and must be handled by its size, not as a C string.
        bytes += static_cast<char>(unit >> CHAR_BIT);
        bytes += static_cast<char>(unit);
    }
    return bytes;
}

}  // namespace

AndroidNotificationManager::AndroidNotificationManager() : count(Preferences::GetInt(COUNT)) {
    // Loading stops at the first missing key, even if the count promises more.
    for (int i = 0; i < count && Preferences::Has(IndexKey(i)); ++i) {
        notificationIds.push_back(Preferences::GetInt(IndexKey(i)));
    }
}

void AndroidNotificationManager::ScheduleNotification(DateTime when, const std::string& message,
                                                      const JsonValue& data) {
    const int id = GetNextAvailableNotificationId();
    OptionalText encoded;
    if (!data.IsNull()) {
        JsonValue withId = data;
        // The id is stored as text because NotificationLaunchEventAndroidManager reads it as text
        // when the game is opened.
        withId.Set("id", std::to_string(id));
        encoded = withId.ToString();
    }
    // The plugin wants a delay, so the local clock is subtracted again; a UTC `when` would be off
    // by the time zone.
    const int seconds = (when - Clock::LocalNow()).WholeSeconds();
    const std::string title = Utils::LocalizationUtils::Get(GameConstants::APP_NAME_TOKEN);
    LocalNotificationAndroid::ScheduleNotification(id, seconds, title, message, message, encoded);
}

int AndroidNotificationManager::GetNextAvailableNotificationId() {
    // An id stays in count after it is handed out, and the next call steps past it. Starting
    // empty, the first call gives 0, the second finds 0 taken and gives 1, and the stored count is
    // then 2.
    while (std::count(notificationIds.begin(), notificationIds.end(), count) > 0) {
        ++count;
    }
    notificationIds.push_back(count);
    Preferences::SetInt(IndexKey(count), count);
    Preferences::SetInt(COUNT, static_cast<int>(notificationIds.size()));
    return count;
}

void AndroidNotificationManager::CancelAllScheduledNotifications() {
    LocalNotificationAndroid::CancelScheduledNotification(0);
    // The list is emptied as the loop takes it over, so these ids become free for the next pass.
    for (const int id : std::exchange(notificationIds, {})) {
        LocalNotificationAndroid::CancelScheduledNotification(id);
    }
    SetCount(0);
}

void AndroidNotificationManager::ClearAllReceivedNotifications() {
    LocalNotificationAndroid::ClearAllReceivedNotifications();
}

void AndroidNotificationManager::SetCount(int newCount) {
    if (newCount != count) {
        count = newCount;
        Preferences::SetInt(COUNT, count);
    }
}

void LocalNotificationAndroid::ScheduleNotification(int id, int secondsFromNow, const std::string& title,
                                                    const std::string& subtitle, const std::string& tickerText,
                                                    const OptionalText& data) {
    if (Device::IsAndroid()) {
        LocalNotifications::Current().Schedule(
            {id, secondsFromNow, title, ToBigEndianUtf16(subtitle), ToBigEndianUtf16(tickerText), data});
    }
}

void LocalNotificationAndroid::ClearAllReceivedNotifications() {
    if (Device::IsAndroid()) {
        LocalNotifications::Current().ClearReceived();
    }
}

void LocalNotificationAndroid::CancelScheduledNotification(int id) {
    if (Device::IsAndroid()) {
        LocalNotifications::Current().Cancel(id);
    }
}

OptionalText LocalNotificationAndroid::GetLaunchNotificationData() {
    // No value means there is no launch data to report, which is also the answer off Android.
    return Device::IsAndroid() ? LocalNotifications::Current().LaunchData() : std::nullopt;
}
