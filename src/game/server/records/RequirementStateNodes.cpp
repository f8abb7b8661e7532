/*
 * Lists the JSON fields of the skip states of requirements and registers both classes.
 */
#include "game/server/records/RequirementStateNodes.h"

#include "game/server/records/RecordFields.h"

void RequirementStateNode::DeclareFields(RecordFields& fields) {
    fields.Add("skipped", skipped);
}

void RequirementGroupStateNode::DeclareFields(RecordFields& fields) {
    // Read and written in element order, which keeps each state matched to its requirement.
    fields.Add("requirementStates", requirementStates);
}

void RegisterRequirementStateNodes() {
    RegisterRecord<RequirementStateNode>("RequirementStateNode");
    RegisterRecord<RequirementGroupStateNode>("RequirementGroupStateNode");
}
