#pragma once

#include <vector>

#include "game/items/costs/CostDescription.h"

/// The price of skipping a timer that has at most this many seconds left.
class AppointmentCostEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int timeLeft = 0;
    Ptr<CostDescription> costDescription;
};

/// <appointmentCost>: the prices of skipping timers, in steps. The last step covers all that is longer.
class AppointmentCostDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null when no time is left.
    CostDescription* GetCost(float secondsLeft) const;

    /// By ascending time.
    std::vector<Ptr<AppointmentCostEntryDescription>> entries;
};
