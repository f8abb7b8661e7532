/*
 * Reads a tip's weight and requirements besides the base description's fields, and leaves it to
 * the null-checked helper to judge requirements that may be absent.
 */
#include "game/quests/hints/HintDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void HintDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("appearWeight", appearWeight);
    fields.Child("requirements", requirements);
}

bool HintDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}
