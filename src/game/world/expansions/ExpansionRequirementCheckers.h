#pragma once

#include "engine/scene/Component.h"

class ExpansionArea;
namespace Requirements {
class Requirement;
class RequirementEventDispatcher;
}  // namespace Requirements

/// Waits for requirements of an area to be met, acts once, and destroys itself.
class ExpansionRequirementChecker : public Component {
public:
    void Watch(ExpansionArea& area, Requirements::Requirement& requirements);
    void OnDestroyed() override;

protected:
    virtual void OnMet(ExpansionArea& area) = 0;

private:
    void OnSatisfied();

    Ref<ExpansionArea> expansionArea;
    Ptr<Requirements::RequirementEventDispatcher> requirementEventDispatcher;
};

/// Puts up the sign of an area that borders on owned land.
class ExpansionAppearRequirementChecker : public ExpansionRequirementChecker {
    void OnMet(ExpansionArea& area) override;
};

/// Turns the sign to "for sale".
class ExpansionUnlockRequirementChecker : public ExpansionRequirementChecker {
    void OnMet(ExpansionArea& area) override;
};
