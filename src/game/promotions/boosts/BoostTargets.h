#pragma once

#include "engine/scene/Component.h"

class BoostTargetDescription;

/// What a boost does to the building whose object it is put on, while the boost mode has it chosen.
class BoostTarget : public Component {
public:
    /// Says whether the boost took effect.
    virtual bool ApplyBoost() = 0;

    Ptr<BoostTargetDescription> targetDescription;
};

/// Finishes the dish that the kitchen is cooking, as if its time had run out.
class BoostTargetFood : public BoostTarget {
public:
    /// Refuses a kitchen that is cooking nothing.
    bool ApplyBoost() override;
};

/// Finds the target's loot at the building, whatever the roll gives.
class BoostTargetLoot : public BoostTarget {
public:
    bool ApplyBoost() override;
};
