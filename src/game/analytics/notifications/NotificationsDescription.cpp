/*
 * Reads the rules for sending notifications and answers questions about them. The throttles,
 * resurface days and gaps are plain data that NotificationSelection works through, while the quiet
 * hours and the player's switches are decided here.
 */
#include "game/analytics/notifications/NotificationsDescription.h"

#include "game/foundation/settings/Prefs.h"
#include "game/gamedata/descriptions/XmlFields.h"

void NotificationThrottleDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Seconds("duration", duration);
    // A throttle without a count lets one notification through.
    fields.Attribute("count", count, 1);
    fields.Attribute("firedAtEnd", firedAtEnd);
    fields.Attribute("delayHoursStart", delayHoursStart);
    fields.Attribute("delayHoursEnd", delayHoursEnd);
}

bool NotificationThrottleDescription::IsQuietHour(int hour) const {
    if (!delayHoursStart || !delayHoursEnd) {
        return false;
    }
    // From 22 to 8, the hours 23 and 3 are quiet and 8 is not; from 13 to 15, only 13 and 14 are.
    // Equal hours count as spanning midnight, which makes the whole day quiet.
    const bool spansMidnight = *delayHoursStart >= *delayHoursEnd;
    return spansMidnight ? hour >= *delayHoursStart || hour < *delayHoursEnd
                         : hour >= *delayHoursStart && hour < *delayHoursEnd;
}

void NotificationSettingDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("defaultOn", defaultOn);
}

std::string NotificationSettingDescription::GetPrefName() const {
    // The id is part of the key, so changing a setting's id loses the player's saved choice.
    return EnumName(BasePrefName::Notificaion) + std::to_string(id);
}

bool NotificationSettingDescription::IsEnabled() const {
    // The default applies as long as no choice has been saved.
    return Prefs::GetBool(GetPrefName(), defaultOn);
}

void NotificationSurfaceDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("day", day);
}

void NotificationsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<NotificationXmlToTypeMappings>("notifications", notificationDescriptions);
    fields.Within("throttles", [&](XmlFields& throttles) {
        throttles.Seconds("repeatThrottleDuration", repeatThrottleDuration);
        throttles.Seconds("minTimeBetweenNotifications", minTimeBetweenNotifications);
        // NotificationSelection goes through the throttles in the order of this list, and each
        // takes what the ones before it left, so shorter durations belong first.
        throttles.Children("throttle", notificationThrottleDescriptions);
    });
    fields.Children("settings", "setting", notificationSettingDescriptions);
    fields.Children("resurfaces", "resurface", notificationSurfaceDescriptions);
}

NotificationSettingDescription* NotificationsDescription::GetNotificationSetting(int settingId) const {
    for (NotificationSettingDescription* setting : notificationSettingDescriptions) {
        if (setting->id == settingId) {
            return setting;
        }
    }
    // Callers must expect null for an unknown id.
    return nullptr;
}

bool NotificationsDescription::IsNotificationSettingEnabled(int settingId) const {
    const NotificationSettingDescription* setting = GetNotificationSetting(settingId);
    // A kind that names no setting has id 0, so it counts as enabled unless a setting with id 0
    // exists and is off.
    return !setting || setting->IsEnabled();
}
