/*
 * Turns the time left on a timer into the price of skipping it, by walking steps sorted by time.
 */
#include "game/items/costs/AppointmentCostDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"

void AppointmentCostEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("timeLeft", timeLeft);
    fields.Kind<CostXmlToTypeMappings>(costDescription);
    fields.Require(costDescription != nullptr, "a skip price needs a cost");
}

void AppointmentCostDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("entry", entries);
    if (fields.IsReading()) {
        // GetCost takes the first step that fits, so it relies on this order. Steps with equal
        // times keep the order of the data, and the earlier one wins.
        std::ranges::stable_sort(entries, {}, [](AppointmentCostEntryDescription* entry) { return entry->timeLeft; });
    }
}

CostDescription* AppointmentCostDescription::GetCost(float secondsLeft) const {
    if (secondsLeft <= 0 || entries.empty()) {
        return nullptr;
    }
    // With steps of 60 and 300, 45 seconds gets the first price and 61 the second. 1000 fits
    // neither and falls through to the last step.
    for (const AppointmentCostEntryDescription* entry : entries) {
        if (static_cast<float>(entry->timeLeft) >= secondsLeft) {
            return entry->costDescription;
        }
    }
    return entries.back()->costDescription;
}
