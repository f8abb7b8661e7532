#include "game/analytics/RegisterAnalytics.h"

#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

void RegisterAnalytics() {
    XmlToTypeMappings::AddMapping<AnalyticsEventsDescription>("analyticsEvents");
}
