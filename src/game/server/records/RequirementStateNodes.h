#pragma once

#include "game/server/records/JsonNode.h"

class RequirementStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Its skip cost has been paid.
    bool skipped = false;
};

class RequirementGroupStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// In the order of the group's requirements.
    RecordList<Ptr<RequirementStateNode>> requirementStates;
};

void RegisterRequirementStateNodes();
