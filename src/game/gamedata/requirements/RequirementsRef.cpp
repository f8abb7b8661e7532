/*
 * Finds the group a reference stands for on first use, and lets an XML field hold either an inline
 * group or a reference.
 */
#include "game/gamedata/requirements/RequirementsRef.h"

#include "game/gamedata/descriptions/XmlFields.h"

namespace Requirements {

void RequirementsRef::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("requirementsId", shared);
    fields.Kinds<XmlToTypeMappings>(additionalRequirements);
}

RequirementGroup* RequirementsRef::RequirementGroupFromId() const {
    return shared;
}

RequirementGroup* RequirementsRef::GetRequirementGroup() const {
    // Once a group is found it is kept, so additions made later have no effect.
    if (group) {
        return group;
    }
    if (additionalRequirements.empty()) {
        group = RequirementGroupFromId();
        return group;
    }
    // The shared group goes in whole, as one child of a new And group, so it keeps its own type
    // and is not changed by the additions.
    const Ptr<RequirementGroup> combined = Make<RequirementGroup>();
    if (RequirementGroup* sharedGroup = RequirementGroupFromId()) {
        combined->AddRequirement(sharedGroup);
    }
    combined->AddRequirements(additionalRequirements);
    group = combined;
    return group;
}

}  // namespace Requirements

XmlFields& XmlFields::Child(std::string_view groupName, std::string_view referenceName,
                            Ptr<Requirements::RequirementsRef>& field) {
    Ptr<Requirements::RequirementGroup> group = field && !IsReading() ? field->GetRequirementGroup() : nullptr;
    Child(groupName, group);
    if (!group) {
        return mode == Mode::Compare ? *this : Child(referenceName, field);
    }
    // An inline group is wrapped in a reference, so users of the field see one type.
    if (IsReading()) {
        field = Make<Requirements::RequirementsRef>(group.Get());
    }
    return *this;
}
