#pragma once

#include <unordered_map>
#include <vector>

#include "game/analytics/AnalyticsEventName.h"
#include "game/gamedata/descriptions/Description.h"

namespace Requirements {
class RequirementGroup;
}

/// Says when the event of its name is sent.
class AnalyticsEventDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Requirements::RequirementGroup> requirements;
};

/// <analyticsEvents>: switches single events off. One that it does not list is always sent.
class AnalyticsEventsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsAnalyticsEventEnabled(AnalyticsEventName eventName) const;

private:
    std::vector<Ptr<AnalyticsEventDescription>> entries;
    std::unordered_map<AnalyticsEventName, Ptr<AnalyticsEventDescription>> analyticsEvents;
};
