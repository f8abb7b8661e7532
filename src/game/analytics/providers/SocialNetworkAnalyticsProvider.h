#pragma once

#include <map>
#include <string>

#include "game/analytics/providers/AnalyticsProvider.h"

/// The social network's app events: the launches and resumes of the game, and the few events the network is told.
class SocialNetworkAnalyticsProvider : public AnalyticsProvider {
public:
    SocialNetworkAnalyticsProvider();

    void StartSession(const AnalyticsKeys& keys, const CustomDimensionValues& customDimensions) override;
    void ResumeSession() override;
    void LogEvent(const std::string& eventName, const JsonValue& parameters,
                  std::optional<float> customerValueIncrease) override;

    /// The events the network is told of; any other is ignored.
    std::map<std::string, bool> eventsSupported;
};
