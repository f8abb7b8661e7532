/*
 * Supplies what requirement kinds share: the common XML fields, null dispatchers for kinds that
 * cannot be watched, and the choice of text and icon. Values from the data win over the
 * GetDefaultDescriptionText and CreateDefaultIcon hooks, so a kind overrides those hooks, not the
 * methods that choose.
 */
#include "game/gamedata/requirements/Requirement.h"

#include <fmt/core.h>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/gamedata/requirements/RequirementState.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/ui/menus/MenuUtils.h"

namespace Requirements {

void Requirement::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("description", descriptionText);
    fields.Attribute("icon", iconName);
    fields.Kind<CostXmlToTypeMappings>("skipCost", skipCost);
    // Fails only when a <skipCost> child exists but no cost came of it; leaving the element out
    // altogether is allowed.
    fields.Require(skipCost || !fields.Element().Child("skipCost"), "<skipCost> holds no cost");
}

Ptr<RequirementEventDispatcher> Requirement::CreateEventDispatcher(const RequirementContext*) {
    return nullptr;
}

Ptr<RequirementEventDispatcher> Requirement::CreateUnsatisfyEventDispatcher(const RequirementContext*) {
    return nullptr;
}

OptionalText Requirement::GetProgressText() const {
    // A kind opts in by overriding GetMaxCount to return more than 0; overriding GetCurrentCount
    // alone still gives no text.
    if (!SupportCount()) {
        return std::nullopt;
    }
    return fmt::format("{}/{}", GetCurrentCount(), GetMaxCount());
}

Ptr<RequirementState> Requirement::CreateRequirementState() {
    return Make<RequirementState>(this);
}

std::string Requirement::GetDescriptionText() const {
    // Checks whether a text is set, not whether it has content, so an empty one still replaces the
    // default.
    return descriptionText ? *descriptionText : GetDefaultDescriptionText();
}

SceneObject* Requirement::CreateIcon(SceneObject* parent) const {
    return iconName ? MenuUtils::CreateSpriteIcon(*iconName, parent) : CreateDefaultIcon(parent);
}

bool IsSatisfiedNullChecked(const Requirement* requirement, const RequirementContext* context) {
    return !requirement || requirement->IsSatisfied(context);
}

}  // namespace Requirements
