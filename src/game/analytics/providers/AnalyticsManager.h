#pragma once

#include "game/analytics/providers/AnalyticsProvider.h"

/// Passes each call on to every registered provider, in the order of registration.
namespace AnalyticsManager {

/// Starts the provider's session.
void RegisterProvider(AnalyticsProvider* provider, const AnalyticsKeys& keys,
                      const CustomDimensionValues& customDimensions);

void PauseSession();
void ResumeSession();
void EndSession();
void LogEvent(const std::string& name, const JsonValue& parameters, std::optional<float> customerValueIncrease = {});
void LogPurchaseEvent(const std::string& name, const JsonValue& parameters, const AnalyticsPurchase& purchase);
void LogScreen(const std::string& screenName);
void SetState(const std::string& state);
void SetUserId(const std::string& userId);

}  // namespace AnalyticsManager
