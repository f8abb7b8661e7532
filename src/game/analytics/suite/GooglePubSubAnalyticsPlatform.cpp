/*
 * Turns events into JSON records, queues them and posts them to the endpoints from frame tasks.
 * Send adds a record, prunes the queue and starts Deliver for the records that are not being sent,
 * so leftovers are retried along with the new one. Pausing writes the queue to Prefs and Start
 * reads it back. A non-empty analyticsId switches the platform on; Send, SwitchAccount and
 * OnApplicationPause do nothing without it. The isSending flag keeps a record from being posted by
 * two tasks at once and from being pruned in flight.
 */
#include "game/analytics/suite/GooglePubSubAnalyticsPlatform.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/Http.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/analytics/suite/AnalyticsClientInfo.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/utils/FrameTaskManager.h"

namespace {

using Envelope = GooglePubSubAnalyticsEventParameter;

constexpr BasePrefName kStoredQueue = BasePrefName::GooglePubSubAnalyticsEventQueue;
constexpr double kMillisecondsPerSecond = 1000;
/// Events in flight never expire, so a silent collector must not hold them for ever.
constexpr double kTimeoutSeconds = 30;

}  // namespace

std::optional<std::string> QueuedAnalyticsEvent::EventName() const {
    return eventParams[EnumName(Envelope::eventName)].AsOptionalString();
}

std::optional<std::string> QueuedAnalyticsEvent::EventUuid() const {
    return eventParams[EnumName(Envelope::eventUUID)].AsOptionalString();
}

GooglePubSubAnalyticsPlatform::GooglePubSubAnalyticsPlatform(std::vector<std::string> endPointUrls, std::string apiKey,
                                                             ExperimentManager* experimentManager)
    : endPointUrls(std::move(endPointUrls)), apiKey(std::move(apiKey)), experimentManager(experimentManager) {}

void GooglePubSubAnalyticsPlatform::Start(const std::string& id) {
    analyticsId = id;
    LoadQueue();
}

void GooglePubSubAnalyticsPlatform::LoadQueue() {
    const std::optional<std::string> stored = Prefs::GetString(kStoredQueue);
    if (!stored) {
        return;
    }
    try {
        const JsonValue records = JsonValue::Parse(*stored);
        for (const JsonValue& record : records.Items()) {
            if (record.IsObject()) {
                analyticsEventQueue.push_back(Make<QueuedAnalyticsEvent>(record));
            } else if (!record.IsNull()) {
                // The throw lands in the catch below, which ends the load and deletes the stored
                // text. Null entries are merely skipped.
                throw DataError("an entry is not an object");
            }
        }
    } catch (const DataError& error) {
        Log::Warning("The stored analytics events are dropped: {}", error.what());
        Prefs::DeleteKey(kStoredQueue);
    }
}

void GooglePubSubAnalyticsPlatform::Send(const AnalyticsEvent& event) {
    if (!IsAvailable()) {
        return;
    }
    analyticsEventQueue.push_back(Make<QueuedAnalyticsEvent>(RecordOf(event)));
    RemoveExpiredEvents();
    for (QueuedAnalyticsEvent* queued : analyticsEventQueue) {
        if (!queued->isSending) {
            FrameTaskManager::StartTask(Deliver(queued));
        }
    }
}

JsonValue GooglePubSubAnalyticsPlatform::RecordOf(const AnalyticsEvent& event) const {
    JsonValue record = event.ConvertParams();
    // The double keeps the fraction of a second: 1500 milliseconds become 1.5.
    const auto milliseconds = static_cast<double>(Clock::UtcNow().EpochMilliseconds());
    record.Set(EnumName(Envelope::eventTimestamp), milliseconds / kMillisecondsPerSecond);
    record.Set(EnumName(Envelope::userID), analyticsId);
    record.Set(EnumName(Envelope::eventName), EnumName(event.EventName()));
    // The id is made once and stored within the record, so a retry repeats it, even after a
    // reload.
    record.Set(EnumName(Envelope::eventUUID), Random::NewGuid());
    record.Set("operatingSystem", AnalyticsClientInfo::Get().operatingSystem);
    if (experimentManager) {
        record.Set("abTest", experimentManager->AbTestParams());
    }
    return record;
}

// Walks from the newest to the oldest, so that an erase does not shift entries still to be visited
// and the latest transactions use up their allowance first. Index 0 is never reached, which keeps
// the oldest. With five idle events and no transactions, firstOfTheNewest is 4, so 3, 2 and 1 go
// while 0 and 4 stay.
void GooglePubSubAnalyticsPlatform::RemoveExpiredEvents() {
    const int firstOfTheNewest = static_cast<int>(analyticsEventQueue.size()) - MAX_NEWEST_EVENTS_IN_QUEUE;
    int transactions = 0;
    for (int i = static_cast<int>(analyticsEventQueue.size()) - 1; i >= MAX_OLDEST_EVENTS_IN_QUEUE; --i) {
        const QueuedAnalyticsEvent& event = *analyticsEventQueue[i];
        // The short circuit moves the counter for transactions alone. Those in flight use up the
        // allowance too.
        const bool isRecentTransaction =
            event.EventName() == TRANSACTION_EVENT_NAME && ++transactions <= MAX_TRANSACTION_EVENTS_IN_QUEUE;
        if (!event.isSending && !isRecentTransaction && i < firstOfTheNewest) {
            analyticsEventQueue.erase(analyticsEventQueue.begin() + i);
        }
    }
}

// Holding the event by Ptr keeps it alive if SwitchAccount clears the queue during a wait; the
// erase then finds nothing. With two endpoints, an event that keeps failing is posted four times,
// twice to each in turn.
Task GooglePubSubAnalyticsPlatform::Deliver(Ptr<QueuedAnalyticsEvent> event) {
    event->isSending = true;
    const std::string body = event->eventParams.ToString();
    for (const std::string& url : endPointUrls) {
        for (int attempt = 0; attempt < MAX_RETRY_COUNT; ++attempt) {
            HttpRequest request = HttpRequest::Post(url, body);
            request.SetHeader("x-api-key", apiKey);
            request.timeoutSeconds = kTimeoutSeconds;
            const Ptr<HttpCall> call = Http::Send(std::move(request));
            co_await Until([call] { return call->IsDone(); });
            if (call->Succeeded()) {
                std::erase(analyticsEventQueue, event);
                event->isSending = false;
                co_return;
            }
        }
    }
    // The event stays queued, so the next Send either prunes it or tries it again.
    event->isSending = false;
}

void GooglePubSubAnalyticsPlatform::SwitchAccount(const std::string& id) {
    if (!IsAvailable()) {
        return;
    }
    analyticsId = id;
    // Waiting records bear the former userID and are dropped with it. Posts already under way run
    // on.
    analyticsEventQueue.clear();
    Prefs::DeleteKey(kStoredQueue);
}

void GooglePubSubAnalyticsPlatform::OnApplicationPause() {
    if (!IsAvailable()) {
        return;
    }
    RemoveExpiredEvents();
    JsonValue records = JsonValue::Array();
    // Records in flight are written as well, but without isSending, so they count as idle once
    // loaded.
    for (const QueuedAnalyticsEvent* event : analyticsEventQueue) {
        records.Add(event->eventParams);
    }
    Prefs::SetValue(kStoredQueue, records.ToString());
}
