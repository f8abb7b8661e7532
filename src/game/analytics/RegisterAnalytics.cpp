#include "game/analytics/RegisterAnalytics.h"

#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

void RegisterAnalytics() {
    XmlToTypeMappings::AddMapping<AnalyticsEventsDescription>("analyticsEvents");
    XmlToTypeMappings::AddMapping<ExperimentDescription>("experiment");
}
