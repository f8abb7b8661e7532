/*
 * Sends purchases and other milestones to the attribution SDK, and carries its answer about where
 * the player came from into the game's own analytics. Outgoing events pass the manager's check of
 * server and user, then the provider, which turns them into SDK events. The answer travels the
 * other way: the SDK's callback fires the provider's event, the manager stores the attribution,
 * and the next frame sends it on. The manager makes the provider itself and calls it directly, not
 * through AnalyticsManager.
 */
#include "game/analytics/providers/AttributionManager.h"

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerAccess.h"

namespace {

constexpr DeploymentSetting kPurchaseToken{"ATTRIBUTION_PURCHASE_TOKEN"};
constexpr DeploymentSetting kLevelUpTokens{"ATTRIBUTION_LEVEL_UP_TOKENS"};

}  // namespace

std::string AttributionEventToken::IAP_Purchase() {
    return kPurchaseToken.Get();
}

OptionalText AttributionEventToken::GetLevelUpToken(int levelIndex) {
    const std::vector<std::string> tokens = kLevelUpTokens.GetList();
    // With three tokens, indexes 0 to 2 give a token, while 3 and -1 give none.
    return levelIndex >= 0 && levelIndex < std::ssize(tokens) ? OptionalText(tokens[levelIndex]) : std::nullopt;
}

// Both arguments are ignored; the token and the secret come from the game's constants.
void AttributionAnalyticsProvider::StartSession(const AnalyticsKeys&, const CustomDimensionValues&) {
    AttributionSdk::Current().Start({
        .appToken = GameConstants::ATTRIBUTION_APP_TOKEN.Get(),
        .appSecret = GameConstants::ATTRIBUTION_APP_SECRET.GetList(),
        .environment = AttributionSdk::Config::Environment::Production,
        .logLevel = AttributionSdk::Config::LogLevel::AssertionsOnly,
        .onAttributionChanged = Bind(this, &AttributionAnalyticsProvider::OnAttributionChanged),
    });
}

void AttributionAnalyticsProvider::LogEvent(const std::string& token, const JsonValue& parameters,
                                            std::optional<float> customerValueIncrease) {
    AttributionSdk::TrackedEvent event{token, ConvertParameters(parameters)};
    // The increase counts as revenue in US dollars; without one the event is tracked with no
    // revenue set.
    if (customerValueIncrease) {
        event.revenue = {*customerValueIncrease, "USD"};
    }
    AttributionSdk::Current().Track(std::move(event));
}

void AttributionAnalyticsProvider::LogPurchaseEvent(const std::string& token, const JsonValue& parameters,
                                                    const AnalyticsPurchase& purchase) {
    AttributionSdk::TrackedEvent event{token, ConvertParameters(parameters)};
    // Amount and currency go out as the store gave them, with no conversion. A purchase without a
    // price is still tracked, but carries no revenue.
    if (purchase.localPrice) {
        event.revenue = {purchase.localPrice->amount, purchase.localPrice->currencyCode};
    }
    AttributionSdk::Current().Track(std::move(event));
}

void AttributionAnalyticsProvider::OnAttributionChanged(const AttributionSdk::Attribution& attribution) {
    AttributionChangedEvent.Fire(attribution);
}

// Holds events back while the server is redirected or the user is a sandbox one. A source that is
// not there yet raises no objection: before server access is initialized and a user manager
// exists, sending is allowed.
bool AttributionManager::IsSendingAllowed() {
    const bool isRedirected = ServerAccess::IsInitialized() && ServerAccess::IsServerRedirected();
    const bool isSandbox = UserManager::Instance() && UserManager::Instance()->IsSandbox();
    return !isRedirected && !isSandbox;
}

void AttributionManager::LogEvent(const std::string& eventToken) {
    if (IsSendingAllowed()) {
        adjustAnalyticsProvider->LogEvent(eventToken, nullptr, std::nullopt);
    }
}

void AttributionManager::LogPurchaseEvent(const std::string& eventToken, const JsonValue& parameters,
                                          const AnalyticsPurchase& purchase) {
    if (IsSendingAllowed()) {
        adjustAnalyticsProvider->LogPurchaseEvent(eventToken, parameters, purchase);
    }
}

void AttributionManager::OnCreated() {
    RegisterInstance();
    adjustAnalyticsProvider = Make<AttributionAnalyticsProvider>();
    // Subscribed before the session starts, so an attribution reported during the start is not
    // missed.
    adjustAnalyticsProvider->AttributionChangedEvent.Subscribe(this, &AttributionManager::OnAttributionChangedEvent);
    adjustAnalyticsProvider->StartSession({}, {});
}

void AttributionManager::OnFrame() {
    // Takes the value and empties the field in one step, so a change is not reported again on the
    // next frame. If two changes arrive between frames, the second overwrites the first and only
    // it is sent.
    const auto attribution = std::exchange(newAttribution, std::nullopt);
    if (!attribution) {
        return;
    }
    using enum AnalyticsEventParameter;
    AnalyticsEvent event(AnalyticsEventName::adjustAttribution);
    // The network goes out twice, here as the acquisition channel and below under its own name.
    // Details that the SDK left out are sent as empty text.
    event.AddParam(acquisitionChannel, attribution->network.value_or(""));
    event.AddParam(adjAttrAdgroup, attribution->adGroup.value_or(""));
    event.AddParam(adjAttrCampaign, attribution->campaign.value_or(""));
    event.AddParam(adjAttrCreative, attribution->creative.value_or(""));
    event.AddParam(adjAttrNetwork, attribution->network.value_or(""));
    event.AddParam(adjAttrTrackerName, attribution->trackerName.value_or(""));
    event.AddParam(adjAttrTrackerToken, attribution->trackerToken.value_or(""));
    MainController::Instance()->GetAnalyticsSuite()->SendUnmodified(event);
}
