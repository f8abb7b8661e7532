#pragma once

#include "engine/base/Event.h"
#include "game/analytics/providers/AnalyticsProvider.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "sdk/reporting/AttributionSdk.h"

/// The names by which the attribution account knows our milestones. They are deployment settings.
namespace AttributionEventToken {

std::string IAP_Purchase();
/// By level minus one; none past the last level that is reported.
OptionalText GetLevelUpToken(int levelIndex);

}  // namespace AttributionEventToken

/// Reports to the attribution service. Its event names are tokens.
class AttributionAnalyticsProvider : public AnalyticsProvider {
public:
    void StartSession(const AnalyticsKeys& keys, const CustomDimensionValues& customDimensions) override;
    void LogEvent(const std::string& token, const JsonValue& parameters,
                  std::optional<float> customerValueIncrease) override;
    void LogPurchaseEvent(const std::string& token, const JsonValue& parameters,
                          const AnalyticsPurchase& purchase) override;

    Event<const AttributionSdk::Attribution&> AttributionChangedEvent;

private:
    void OnAttributionChanged(const AttributionSdk::Attribution& attribution);
};

/// Reports level-ups and purchases for attribution, and tells the collector where a player came from.
class AttributionManager : public Utils::SingletonBehaviour<AttributionManager> {
public:
    void LogEvent(const std::string& eventToken);
    void LogPurchaseEvent(const std::string& eventToken, const JsonValue& parameters,
                          const AnalyticsPurchase& purchase);
    void SetUserId(const std::string& userId) { adjustAnalyticsProvider->SetUserId(userId); }

    void OnCreated() override;
    void OnFrame() override;

private:
    static bool IsSendingAllowed();
    void OnAttributionChangedEvent(const AttributionSdk::Attribution& attribution) { newAttribution = attribution; }

    Ptr<AttributionAnalyticsProvider> adjustAnalyticsProvider;
    /// The service may call back at any time; the report waits for a frame.
    std::optional<AttributionSdk::Attribution> newAttribution;
};
