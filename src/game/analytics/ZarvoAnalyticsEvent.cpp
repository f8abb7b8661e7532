/*
 * Forwards both ways of building the event to the DeltaDNA base, the shorter one by way of the
 * longer.
 */
#include "game/analytics/ZarvoAnalyticsEvent.h"

// The reward name is the text of the event's own enum value, so the event name and the reward name
// agree.
ZarvoAnalyticsEvent::ZarvoAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player,
                                         DeltaDnaVirtualCurrencyType receiveType)
    : ZarvoAnalyticsEvent(eventName, player, EnumName(eventName), receiveType) {}

ZarvoAnalyticsEvent::ZarvoAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player, std::string rewardName,
                                         DeltaDnaVirtualCurrencyType receiveType)
    : DeltaDnaAnalyticsEvent(eventName, player, receiveType, std::move(rewardName)) {}
