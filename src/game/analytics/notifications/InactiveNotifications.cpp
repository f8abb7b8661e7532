/*
 * Works out when to call back a player who has stayed away. Both kinds start from today's local
 * date, move some days ahead, add a time of day and give NotifyIn the seconds from now until then.
 * One uses a fixed hour, the other a random moment in a weekly range.
 */
#include "game/analytics/notifications/InactiveNotifications.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr float kEveningHour = 20;

/// "18:30" or "18:30:15". Anything else is midnight.
TimeSpan ParseTimeOfDay(const std::string& text) {
    const std::string seconds = std::count(text.begin(), text.end(), ':') == 1 ? ":00" : "";
    // The XML form needs two-digit hours and seconds, so "8:30" is parsed as "08:30:00".
    const std::string leadingZero = text.find(':') == 1 ? "0" : "";
    return DateTime::ParseXml("2000-01-01T" + leadingZero + text + seconds).value_or(DateTime()).TimeOfDay();
}

void SetPlayerName() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    Utils::LocalizationUtils::SetTempReplacementText("name", player ? player->GetFullName() : "");
}

}  // namespace

void InactiveNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Attribute("days", days, kDaysInWeek);
    fields.Attribute("fixedHour", fixedHour, kEveningHour);
    fields.Attribute("thresholdHour", thresholdHour, kEveningHour);
}

PendingNotifications InactiveNotificationDescription::CreatePendingNotifications() const {
    const DateTime now = NowUtc().ToLocal();
    // Only the whole hour counts: with a threshold of 20, 20:59 is not yet late and 21:00 is,
    // which puts the call off by one more day.
    const bool isLate = static_cast<float>(now.Hour()) > thresholdHour;
    const DateTime target = now.Date().AddDays(days + (isLate ? 1 : 0)).AddHours(fixedHour);
    // The name must be set before NotifyIn, which looks the message up at once.
    SetPlayerName();
    return {NotifyIn((target - now).TotalSeconds())};
}

void RandomInactiveNotificationRangeDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("dayOfWeek", dayOfWeek);
    fields.Attribute("startTime", startTime);
    fields.Attribute("endTime", endTime);
}

TimeSpan RandomInactiveNotificationRangeDescription::RandomTimeOfDay() const {
    const TimeSpan start = ParseTimeOfDay(startTime);
    return start + (ParseTimeOfDay(endTime) - start) * Random::Value();
}

void RandomInactiveNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Attribute("days", days, kDaysInWeek);
    fields.Children("range", ranges);
    if (fields.IsReading()) {
        // CreatePendingNotifications relies on this order: its search takes the first range that
        // is not before the weekday, and front() must be the earliest in the week.
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const auto& a, const auto& b) { return a->dayOfWeek < b->dayOfWeek; });
    }
}

PendingNotifications RandomInactiveNotificationDescription::CreatePendingNotifications() const {
    const DateTime now = NowUtc().ToLocal();
    DateTime target = now.Date().AddDays(days);
    if (!ranges.empty()) {
        const int weekday = static_cast<int>(target.Weekday());
        const auto next =
            std::find_if(ranges.begin(), ranges.end(), [&](const auto& range) { return range->dayOfWeek >= weekday; });
        const RandomInactiveNotificationRangeDescription& range = next != ranges.end() ? **next : *ranges.front();
        // The remainder wraps into the next week. From a Friday (5) with ranges on 1 and 3, the
        // front one is taken, and (1 - 5 + 7) % 7 = 3 days leads to Monday. With no ranges at all,
        // the target stays at midnight.
        target = target.AddDays((range.dayOfWeek - weekday + kDaysInWeek) % kDaysInWeek) + range.RandomTimeOfDay();
    }
    SetPlayerName();
    return {NotifyIn((target - now).TotalSeconds())};
}
