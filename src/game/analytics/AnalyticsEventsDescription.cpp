/*
 * Reads the list of event switches and answers whether an event may go out. Reading fills a plain
 * list first and then an index by enum value, which the later lookup uses, so a lookup before
 * reading finds nothing and lets the event through.
 */
#include "game/analytics/AnalyticsEventsDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void AnalyticsEventDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("requirements", requirements);
}

void AnalyticsEventsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("analyticsEvent", entries);
    if (!fields.IsReading()) {
        return;
    }
    // Emptied first, so that reading into the same object again does not report its own earlier
    // entries as duplicates.
    analyticsEvents.clear();
    for (AnalyticsEventDescription* entry : entries) {
        const auto eventName = ParseEnum<AnalyticsEventName>(entry->Name(), true);
        fields.Require(eventName.has_value(), "there is no analytics event " + entry->Name());
        fields.Require(analyticsEvents.emplace(*eventName, entry).second, entry->Name() + " is listed twice");
    }
}

bool AnalyticsEventsDescription::IsAnalyticsEventEnabled(AnalyticsEventName eventName) const {
    const auto found = analyticsEvents.find(eventName);
    return found == analyticsEvents.end() || Requirements::IsSatisfiedNullChecked(found->second->requirements);
}
