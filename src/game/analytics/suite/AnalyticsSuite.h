#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Text.h"
#include "game/analytics/suite/IAnalyticsPlatform.h"

/// Owns the player's analytics id and session, and hands every event to each platform.
class AnalyticsSuite : public Managed {
public:
    /// A pause of so many seconds ends the session.
    static constexpr int SESSION_TIMEOUT_DURATION = 300;

    explicit AnalyticsSuite(std::vector<Ptr<IAnalyticsPlatform>> platforms);

    /// With an empty id it keeps the stored one, or makes one.
    void Start(const std::string& newAnalyticsId);
    void Stop();
    void SwitchAccount(const std::string& userId = "");
    bool IsAnyPlatformAvailable() const;

    void Send(AnalyticsEvent& event);
    /// Without asking the listeners of AnalyticsEventSendingEvent.
    void SendUnmodified(AnalyticsEvent& event);
    void DebugEvent(const AnalyticsEvent&) {}

    void OnApplicationPause();
    void OnApplicationResume();

    const std::vector<Ptr<IAnalyticsPlatform>>& Platforms() const { return platforms; }
    const OptionalText& SessionId() const { return sessionId; }
    void SetSessionId(OptionalText value) { sessionId = std::move(value); }

    /// Listeners may add parameters.
    Event<AnalyticsEvent&> AnalyticsEventSendingEvent;
    Event<const std::string&> NewSessionEvent;

private:
    void StartNewSession();
    void SendClientDevice();

    std::vector<Ptr<IAnalyticsPlatform>> platforms;
    std::string applicationVersion;
    std::string analyticsId;
    OptionalText sessionId;
    std::optional<DateTime> lastPauseTime;
};
