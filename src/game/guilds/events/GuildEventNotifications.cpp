/*
 * Turns the time left in the running club event into local notifications and analytics parameters.
 * Its code goes through RunningEvent, so a missing manager, no active item and an event past its
 * end all look the same: null, and nothing is produced. The two description types compute delays
 * in seconds from now, and RegisterGuildEventNotifications has to run before their XML elements
 * can be mapped to them.
 */
#include "game/guilds/events/GuildEventNotifications.h"

#include <optional>

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/notifications/NotificationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/orders/restaurant/OrderNotifications.h"

namespace {

/// The running event's item, or null once it has ended.
const GuildEventItem* RunningEvent() {
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventItem* item = events ? events->activeGuildEventItem() : nullptr;
    // An item past its end counts as no event, so callers need to test only for null.
    return item && !item->IsExpired(NowUtc()) ? item : nullptr;
}

}  // namespace

void GuildEventExpireSoonNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Seconds("timeLeft", timeLeft);
}

PendingNotifications GuildEventExpireSoonNotificationDescription::CreatePendingNotifications() const {
    const GuildEventItem* item = RunningEvent();
    const std::optional<double> left = item ? item->GetExpireTimeLeftInSeconds(NowUtc()) : std::nullopt;
    // An event without an end time gives no value here. With timeLeft at 3600 and 7200 seconds
    // left, the notice is due in 3600; with 1800 left its moment has passed and none is made.
    if (!left || timeLeft >= *left) {
        return {};
    }
    Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(item->description->Name()));
    return {NotifyIn(*left - timeLeft)};
}

PendingNotifications CompletableEventOrderNotificationDescription::CreatePendingNotifications() const {
    const GuildEventItem* item = RunningEvent();
    const GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance();
    // No event and an event without an end both become 0, which the next test rejects.
    const double left = item ? item->GetExpireTimeLeftInSeconds(NowUtc()).value_or(0) : 0;
    if (!orders || left <= 0) {
        return {};
    }
    PendingNotifications notifications;
    for (const GuildEventOrderItem* order : orders->orderItems()) {
        if (order->IsDiscarded()) {
            continue;
        }
        // The comparison is strict: an order that becomes completable just as the event ends gets
        // no notification.
        if (const auto notification = NotifyWhenCompletable(*order);
            notification && notification->secondsFromNow < left) {
            notifications.push_back(*notification);
        }
    }
    return notifications;
}

void RegisterGuildEventNotifications() {
    NotificationXmlToTypeMappings::AddMapping<GuildEventExpireSoonNotificationDescription>(
        "guildEventExpireSoonNotification");
    NotificationXmlToTypeMappings::AddMapping<CompletableEventOrderNotificationDescription>(
        "completableEventOrderNotification");
}

namespace AnalyticsEventUtils {

void AddGuildEventBaseParameters(AnalyticsEvent& event) {
    const GuildEventItem* item = RunningEvent();
    const std::optional<double> hours = item ? item->GetExpireTimeLeftInHours(NowUtc()) : std::nullopt;
    // Without a time left neither parameter is added, so the two appear together or not at all.
    if (!hours) {
        return;
    }
    event.AddParam(AnalyticsEventParameter::_Category_or_Source, item->description->Name());
    event.AddParam(AnalyticsEventParameter::EventTime_Remaining, *hours);
}

}  // namespace AnalyticsEventUtils
