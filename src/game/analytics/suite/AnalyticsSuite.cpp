/*
 * Keeps the analytics id and the session id, stamps session and client version on outgoing events,
 * and passes events and lifecycle calls on to the platforms in list order. Start has to come
 * before events are sent, since it settles the id that the platforms receive and opens the
 * session. The session is replaced on Start, on SwitchAccount and on a resume after a long enough
 * pause.
 */
#include "game/analytics/suite/AnalyticsSuite.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsClientInfo.h"
#include "game/foundation/settings/Prefs.h"
#include "sdk/device/Device.h"

AnalyticsSuite::AnalyticsSuite(std::vector<Ptr<IAnalyticsPlatform>> platforms)
    : platforms(std::move(platforms)), applicationVersion(AnalyticsClientInfo::ClientVersion()) {}

void AnalyticsSuite::Start(const std::string& newAnalyticsId) {
    const std::string storedId = Prefs::GetString(BasePrefName::AnalyticsId).value_or("");
    analyticsId = newAnalyticsId.empty() ? storedId : newAnalyticsId;
    if (analyticsId.empty()) {
        analyticsId = Random::NewGuid();
    }
    // An id that differs from the stored one also counts as a new player: with "A" stored, passing
    // "B" stores "B" and sends newPlayer, while passing an empty id keeps "A" and sends none.
    const bool isNewPlayer = analyticsId != storedId;
    if (isNewPlayer) {
        Prefs::SetValue(BasePrefName::AnalyticsId, analyticsId);
    }

    StartNewSession();
    for (IAnalyticsPlatform* platform : platforms) {
        platform->Start(analyticsId);
    }
    // This waits until the platforms have started, because GooglePubSubAnalyticsPlatform drops
    // events while it has no id.
    if (isNewPlayer) {
        AnalyticsEvent event(AnalyticsEventName::newPlayer);
        SendUnmodified(event);
    }
    SendClientDevice();
}

void AnalyticsSuite::Stop() {
    sessionId.reset();
    // Without this, a resume after Stop could open a session again.
    lastPauseTime.reset();
    for (IAnalyticsPlatform* platform : platforms) {
        platform->Stop();
    }
}

void AnalyticsSuite::SwitchAccount(const std::string& userId) {
    StartNewSession();
    for (IAnalyticsPlatform* platform : platforms) {
        platform->SwitchAccount(userId);
    }
}

bool AnalyticsSuite::IsAnyPlatformAvailable() const {
    return std::any_of(platforms.begin(), platforms.end(),
                       [](const auto& platform) { return platform->IsAvailable(); });
}

void AnalyticsSuite::Send(AnalyticsEvent& event) {
    // Listeners go first, so that what they add is in the event before a platform sees it.
    AnalyticsEventSendingEvent.Fire(event);
    SendUnmodified(event);
}

void AnalyticsSuite::SendUnmodified(AnalyticsEvent& event) {
    event.AddParam(AnalyticsEventParameter::clientVersion, applicationVersion);
    event.AddParam(AnalyticsEventParameter::sessionID, sessionId);
    for (IAnalyticsPlatform* platform : platforms) {
        platform->Send(event);
    }
}

void AnalyticsSuite::OnApplicationPause() {
    lastPauseTime = Clock::UtcNow();
    for (IAnalyticsPlatform* platform : platforms) {
        platform->OnApplicationPause();
    }
}

void AnalyticsSuite::OnApplicationResume() {
    // A pause of 299 seconds keeps the session and one of 300 replaces it. A resume with no
    // recorded pause keeps it too.
    if (lastPauseTime && (Clock::UtcNow() - *lastPauseTime).WholeSeconds() >= SESSION_TIMEOUT_DURATION) {
        StartNewSession();
    }
    lastPauseTime.reset();
    for (IAnalyticsPlatform* platform : platforms) {
        platform->OnApplicationResume();
    }
}

void AnalyticsSuite::StartNewSession() {
    sessionId = Random::NewGuid();
    // During Start, listeners hear of the session before the platforms are started.
    NewSessionEvent.Fire(*sessionId);
}

void AnalyticsSuite::SendClientDevice() {
    using enum AnalyticsEventParameter;
    const AnalyticsClientInfo& client = AnalyticsClientInfo::Get();
    AnalyticsEvent event(AnalyticsEventName::clientDevice);
    event.AddParam(clientVersion, applicationVersion);
    event.AddParam(deviceModel, Device::Current().Model());
    event.AddParam(deviceType, client.deviceType);
    event.AddParam(operatingSystemVersion, client.operatingSystemVersion);
    event.AddParam(deviceRAM, client.deviceRam);
    event.AddParam(deviceResolution, client.deviceResolution);
    event.AddParam(timezoneOffset, client.timezoneOffset);
    event.AddParam(userLanguage, Device::Current().SystemLanguage().value_or("Unknown"));
    // The parameter is left out altogether when the hardware names no manufacturer.
    if (client.manufacturer) {
        event.AddParam(manufacturer, client.manufacturer);
    }
    SendUnmodified(event);
}
