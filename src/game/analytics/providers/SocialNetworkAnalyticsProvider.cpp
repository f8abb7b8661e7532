/*
 * Forwards a chosen set of game events to Facebook, and brings its SDK up when a session starts or
 * resumes. An event outside the table filled by the constructor is dropped silently, and the value
 * increase that comes with an event is not passed on.
 */
#include "game/analytics/providers/SocialNetworkAnalyticsProvider.h"

#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/shell/GameConstants.h"

namespace {

void Initialize() {
    FacebookAccess::Initialize(GameConstants::FACEBOOK_APP_ID.Get());
}

}  // namespace

SocialNetworkAnalyticsProvider::SocialNetworkAnalyticsProvider() {
    // Names must match exactly, case included: "LevelUp" is sent, "levelUp" is not.
    for (const char* name :
         {"AppLaunch", "appLoadSuccess", "AppResume", "guildEventFunnel", "cruiseJobComplete", "cruiseShipComplete",
          "Heartbeat_Balances", "transactionCancel", "transactionFail", "IAP_Purchase", "InviteFriend_Send", "LevelUp",
          "orderCompleted", "Trade_Accept", "Tutorial_End"}) {
        eventsSupported[name] = true;
    }
}

void SocialNetworkAnalyticsProvider::StartSession(const AnalyticsKeys& /*keys*/,
                                                  const CustomDimensionValues& /*customDimensions*/) {
    // An initialization that is still running is left to finish, not started again.
    if (!FacebookAccess::isInitialized() && !FacebookAccess::isInitializing()) {
        Initialize();
    }
}

void SocialNetworkAnalyticsProvider::ResumeSession() {
    // Activation needs an initialized SDK; a resume before that asks for the initialization
    // instead.
    if (FacebookAccess::isInitialized()) {
        FacebookAccess::ActivateApp();
    } else {
        Initialize();
    }
}

void SocialNetworkAnalyticsProvider::LogEvent(const std::string& eventName, const JsonValue& parameters,
                                              std::optional<float> /*customerValueIncrease*/) {
    // Uses find, since operator[] would add an entry for every unknown name. A name mapped to
    // false is dropped as well.
    const auto supported = eventsSupported.find(eventName);
    if (supported != eventsSupported.end() && supported->second) {
        FacebookAccess::LogAppEvent(eventName, parameters);
    }
}
