/*
 * Reads modifiers and their requirements from XML. Each kind's DeclareFields runs the base version
 * first, which fills the requirement, and then passes its own operand to ReadValue, so all three
 * kinds share one attribute name. Applying a modifier does not consult the requirement.
 */
#include "game/gamedata/modifiers/ValueModifier.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

LocalPlayer* LevelContext::GetLocalPlayer() const {
    return MainController::GetLocalPlayer();
}

namespace Modifiers {

void ValueModifier::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    if (fields.IsReading()) {
        // Replaces whatever requirement the constructor was given, even when the lookup returns
        // null; IsRequirementSatisfied then counts the modifier as unconditional.
        requirement =
            ParseDescriptionFromChildXmlElement<Requirements::RequirementGroup>(fields.Element(), "requirements");
    }
}

bool ValueModifier::IsRequirementSatisfied(const Requirements::RequirementContext* context) const {
    return IsSatisfiedNullChecked(requirement, context);
}

void ValueModifier::ReadValue(XmlFields& fields, float& value) {
    if (fields.IsReading()) {
        // An operand of 0 means different things by kind: applied to 10, Add leaves 10, while
        // Multiply and SetModifier give 0.
        fields.Attribute("value", value, 0);
    }
}

void Add::DeclareFields(XmlFields& fields) {
    ValueModifier::DeclareFields(fields);
    ReadValue(fields, addValue);
}

void Multiply::DeclareFields(XmlFields& fields) {
    ValueModifier::DeclareFields(fields);
    ReadValue(fields, multiplyValue);
}

void SetModifier::DeclareFields(XmlFields& fields) {
    ValueModifier::DeclareFields(fields);
    ReadValue(fields, setValue);
}

}  // namespace Modifiers

std::vector<Ptr<Modifiers::ValueModifier>> ParseValueModifiersFromChildXmlElement(const XmlElement& element,
                                                                                  std::string_view childName) {
    // Children whose names are mapped to classes other than modifiers are dropped without an
    // error, like those with unknown names.
    return XmlToTypeMappings::ParseChildXmlElements<Modifiers::ValueModifier>(element.Child(childName));
}
