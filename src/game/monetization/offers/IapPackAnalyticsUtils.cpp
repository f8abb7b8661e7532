/*
 * Sends one analytics event for a UI action on an offer. The overloads for a pack state and for a
 * timed offer only work out the seconds to the expiry, and the first function builds the event
 * from them.
 */
#include "game/monetization/offers/IapPackAnalyticsUtils.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"

namespace Utils::IapPackAnalyticsUtils {

void SendAnalyticsEvent(const IapPackBaseDescription& description, std::optional<double> timeToExpire,
                        AnalyticsUIAction uiAction) {
    constexpr double kSecondsInAnHour = 3600;
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, description.Name());
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(uiAction));
    event.AddParam(AnalyticsEventParameter::UIType, "IAP Offer");
    event.AddParam(AnalyticsEventParameter::iapOfferID, description.id);
    // 5400 seconds are sent as 1.5. An offer without an expiry is sent as 0, just like one that
    // ends at this moment.
    event.AddParam(AnalyticsEventParameter::iapOfferDaysLeft, timeToExpire ? *timeToExpire / kSecondsInAnHour : 0.0);
    event.Send();
}

void SendAnalyticsEvent(const IapPackState& packState, AnalyticsUIAction uiAction) {
    SendAnalyticsEvent(*packState.description, packState.GetTimeToExpire(NowUtc()), uiAction);
}

// Without times, or outside their windows, there is no expiry to pass on. One `now` serves both
// the search and the seconds left, so the two agree.
void SendAnalyticsEvent(const TimedIapDescription& timedIap, AnalyticsUIAction uiAction) {
    const DateTime now = NowUtc();
    const std::optional<TimeFrame> frame = timedIap.times ? timedIap.times->GetActiveTimeFrame(now) : std::nullopt;
    SendAnalyticsEvent(timedIap, frame ? std::optional<double>(frame->GetSecondsLeft(now)) : std::nullopt, uiAction);
}

}  // namespace Utils::IapPackAnalyticsUtils
