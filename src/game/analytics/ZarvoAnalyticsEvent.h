#pragma once

#include <string>

#include "game/analytics/DeltaDnaAnalyticsEvent.h"

/// The event that features build for whatever the player does.
class ZarvoAnalyticsEvent : public DeltaDnaAnalyticsEvent {
public:
    /// Reports what it grants under its own name.
    ZarvoAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player,
                        DeltaDnaVirtualCurrencyType receiveType = DeltaDnaVirtualCurrencyType::EARNED);
    ZarvoAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player, std::string rewardName,
                        DeltaDnaVirtualCurrencyType receiveType = DeltaDnaVirtualCurrencyType::EARNED);
};
