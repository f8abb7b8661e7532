#pragma once

#include <optional>

#include "game/analytics/AnalyticsUI.h"

class IapPackBaseDescription;
class IapPackState;
class TimedIapDescription;

namespace Utils::IapPackAnalyticsUtils {

/// "uiInteraction" for an offer, with the hours to its expiry in "iapOfferDaysLeft" (0 without one).
void SendAnalyticsEvent(const IapPackBaseDescription& description, std::optional<double> timeToExpire,
                        AnalyticsUIAction uiAction);
void SendAnalyticsEvent(const IapPackState& packState, AnalyticsUIAction uiAction);
void SendAnalyticsEvent(const TimedIapDescription& timedIap, AnalyticsUIAction uiAction);

}  // namespace Utils::IapPackAnalyticsUtils
