/*
 * Turns a kind of notification into a pending one and carries that to the platform's manager.
 * NotifyIn fixes the message text and the delay; the delay may then be moved by whole days or out
 * of the quiet hours before Schedule converts it to a local time. All delays are seconds from now,
 * so they hold only for the pass that made them.
 */
#include "game/analytics/notifications/NotificationDescription.h"

#include "engine/base/Clock.h"
#include "game/analytics/notifications/NotificationManagers.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

int PendingNotification::Priority() const {
    return notificationDescription->priority;
}

void PendingNotification::Schedule() const {
    // Without a name the data stays null, and the Android manager then attaches neither data nor
    // id.
    const JsonValue data =
        notificationName.empty() ? JsonValue() : JsonValue::Object({{"notificationName", notificationName}});
    if (INotificationManager* manager = BasePlatform::GetPlatform()->GetNotificationManager()) {
        manager->ScheduleNotification(Clock::LocalNow().AddSeconds(secondsFromNow), message, data);
    }
}

float PendingNotification::GetRescheduledSecondsFromNow(const NotificationSurfaceDescription& resurface) const {
    // It changes nothing, so a new time can be tested before it is taken: 3600 seconds with day 2
    // gives 176400.
    return secondsFromNow + static_cast<float>(TimeSpan::FromDays(resurface.day).TotalSeconds());
}

void PendingNotification::RescheduleResurfacableNotification(const NotificationSurfaceDescription& resurface) {
    secondsFromNow = GetRescheduledSecondsFromNow(resurface);
}

void PendingNotification::TryPostponePendingNotification(const NotificationThrottleDescription& throttle) {
    // This comes first, so that the quiet hours are checked against the moved time.
    if (throttle.firedAtEnd) {
        secondsFromNow = throttle.duration;
    }
    const DateTime now = NowUtc().ToLocal();
    const DateTime due = now.AddSeconds(secondsFromNow);
    if (!notificationDescription->delayable || !throttle.IsQuietHour(due.Hour())) {
        return;
    }
    const DateTime quietEnd = due.Date().AddHours(*throttle.delayHoursEnd);
    // With quiet hours from 22 to 8, 03:00 moves to 08:00 the same day, but 23:00 is past that
    // day's 08:00 and moves to the next. IsQuietHour is true only if both hours are set, so
    // delayHoursEnd has a value here.
    const DateTime next = due.Hour() < *throttle.delayHoursEnd ? quietEnd : quietEnd.AddDays(1);
    secondsFromNow = static_cast<float>((next - now).TotalSeconds());
}

void NotificationDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("priority", priority);
    fields.Attribute("textId", textId);
    fields.Attribute("throttled", throttled);
    fields.Attribute("delayable", delayable);
    fields.Attribute("settingId", settingId);
    fields.Attribute("resurfaceCount", resurfaceCount);
    fields.Child("requirements", requirements);
}

PendingNotification NotificationDescription::NotifyIn(double seconds, const std::string& messageId) const {
    // The result points back to this description, which must outlive it.
    return {this, Utils::LocalizationUtils::Get(messageId), static_cast<float>(seconds), messageId};
}
