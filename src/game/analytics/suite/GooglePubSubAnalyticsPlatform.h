#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/tasks/Task.h"
#include "game/analytics/suite/IAnalyticsPlatform.h"

class ExperimentManager;

NAMED_ENUM(GooglePubSubAnalyticsEventParameter, eventName, eventTimestamp, eventUUID, isDeveloper, userID);

/// An event's record on its way to the collector.
struct QueuedAnalyticsEvent : Managed {
    explicit QueuedAnalyticsEvent(JsonValue eventParams) : eventParams(std::move(eventParams)) {}

    std::optional<std::string> EventName() const;
    std::optional<std::string> EventUuid() const;

    JsonValue eventParams;
    bool isSending = false;
};

/// Posts each event to the first endpoint that takes it. Of those that none took, it keeps the oldest, the newest and
/// the last few purchases, and tries them again with the next event.
class GooglePubSubAnalyticsPlatform : public IAnalyticsPlatform {
public:
    static constexpr const char* TRANSACTION_EVENT_NAME = "transaction";
    static constexpr int MAX_RETRY_COUNT = 2;
    static constexpr int MAX_TRANSACTION_EVENTS_IN_QUEUE = 10;
    static constexpr int MAX_OLDEST_EVENTS_IN_QUEUE = 1;
    static constexpr int MAX_NEWEST_EVENTS_IN_QUEUE = 1;

    GooglePubSubAnalyticsPlatform(std::vector<std::string> endPointUrls, std::string apiKey,
                                  ExperimentManager* experimentManager);

    bool IsAvailable() const override { return !analyticsId.empty(); }
    void Start(const std::string& id) override;
    void Stop() override { analyticsId.clear(); }
    void Send(const AnalyticsEvent& event) override;
    void SwitchAccount(const std::string& id) override;
    void OnApplicationPause() override;
    void OnApplicationResume() override {}

    const std::vector<Ptr<QueuedAnalyticsEvent>>& Queue() const { return analyticsEventQueue; }

private:
    void LoadQueue();
    JsonValue RecordOf(const AnalyticsEvent& event) const;
    void RemoveExpiredEvents();
    Task Deliver(Ptr<QueuedAnalyticsEvent> event);

    std::vector<std::string> endPointUrls;
    std::string apiKey;
    Ptr<ExperimentManager> experimentManager;
    std::string analyticsId;
    std::vector<Ptr<QueuedAnalyticsEvent>> analyticsEventQueue;
};
