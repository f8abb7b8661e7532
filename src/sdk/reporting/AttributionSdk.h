/*
 * Describes a service for campaign attribution and tracked events, with a desktop version that
 * records both. Start stores the configuration, whose callback Attribute later calls. Tracked
 * events pile up in the order of the calls, whether or not Start has run.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The service that tells which campaign brought a player, and counts the milestones that he reaches.
class AttributionSdk {
public:
    struct Attribution {
        std::optional<std::string> network;
        std::optional<std::string> adGroup;
        std::optional<std::string> campaign;
        std::optional<std::string> creative;
        std::optional<std::string> trackerName;
        std::optional<std::string> trackerToken;
    };

    struct Config {
        enum class Environment { Sandbox, Production };
        enum class LogLevel { Verbose, AssertionsOnly };

        std::string appToken;
        std::vector<std::string> appSecret;
        // A configuration that sets nothing else runs in the sandbox with verbose logging.
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Verbose;
        std::function<void(const Attribution&)> onAttributionChanged;
    };

    struct Revenue {
        double amount = 0;
        std::string currencyCode;
    };

    struct TrackedEvent {
        std::string token;
        // Pairs in a list keep their order and may repeat a name, which a map would not allow.
        std::vector<std::pair<std::string, std::string>> partnerParameters;
        // None for an event without money, which differs from an amount of zero.
        std::optional<Revenue> revenue;
    };

    static AttributionSdk& Current();
    virtual ~AttributionSdk() = default;

    virtual void Start(Config config) = 0;
    virtual void Track(TrackedEvent event) = 0;
};

/// Keeps what it is given.
class DesktopAttributionSdk : public AttributionSdk {
public:
    void Start(Config given) override { config = std::move(given); }
    void Track(TrackedEvent event) override { tracked.push_back(std::move(event)); }

    /// Plays the service's answer.
    void Attribute(const Attribution& attribution) const;

    Config config;
    std::vector<TrackedEvent> tracked;
};
