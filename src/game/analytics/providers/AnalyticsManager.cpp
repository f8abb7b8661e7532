/*
 * Keeps the list of analytics providers and repeats each call to all of them. Registration adds a
 * provider and starts its session; the other functions go through one template that walks the
 * list. With nobody registered they do nothing, and a provider that registers late is not told of
 * earlier calls.
 */
#include "game/analytics/providers/AnalyticsManager.h"

#include "engine/base/PerRun.h"

namespace {

struct Registered {
    std::vector<Ptr<AnalyticsProvider>> providers;
};

// Takes a pointer to a member of the base class; as those members are virtual, the call lands in
// each provider's own override.
template <class Operation, class... Arguments>
void TellAll(Operation operation, const Arguments&... arguments) {
    for (AnalyticsProvider* provider : PerRun<Registered>().providers) {
        (provider->*operation)(arguments...);
    }
}

}  // namespace

void AnalyticsManager::RegisterProvider(AnalyticsProvider* provider, const AnalyticsKeys& keys,
                                        const CustomDimensionValues& customDimensions) {
    // Register a provider only once: the list keeps duplicates, and each entry gets every later
    // call.
    PerRun<Registered>().providers.emplace_back(provider);
    // Starts only the new provider; the others keep the sessions they have.
    provider->StartSession(keys, customDimensions);
}

void AnalyticsManager::PauseSession() {
    TellAll(&AnalyticsProvider::PauseSession);
}

void AnalyticsManager::ResumeSession() {
    TellAll(&AnalyticsProvider::ResumeSession);
}

void AnalyticsManager::EndSession() {
    TellAll(&AnalyticsProvider::EndSession);
}

void AnalyticsManager::LogEvent(const std::string& name, const JsonValue& parameters,
                                std::optional<float> customerValueIncrease) {
    TellAll(&AnalyticsProvider::LogEvent, name, parameters, customerValueIncrease);
}

void AnalyticsManager::LogPurchaseEvent(const std::string& name, const JsonValue& parameters,
                                        const AnalyticsPurchase& purchase) {
    TellAll(&AnalyticsProvider::LogPurchaseEvent, name, parameters, purchase);
}

void AnalyticsManager::LogScreen(const std::string& screenName) {
    TellAll(&AnalyticsProvider::LogScreen, screenName);
}

void AnalyticsManager::SetState(const std::string& state) {
    TellAll(&AnalyticsProvider::SetState, state);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    TellAll(&AnalyticsProvider::SetUserId, userId);
}
