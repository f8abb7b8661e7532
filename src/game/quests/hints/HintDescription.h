#pragma once

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/requirements/RequirementContext.h"

namespace Requirements {
class RequirementGroup;
}

/// A tip for the loading screen. Its name is the id of its text.
class HintDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;

    int GetWeight() const override { return appearWeight; }
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    int appearWeight = 0;
    Ptr<Requirements::RequirementGroup> requirements;
};
