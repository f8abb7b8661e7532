#pragma once

// What the A/B service is asked, and what it answers.

#include <string>

#include "engine/base/Json.h"
#include "game/server/records/JsonNode.h"

class AbToolRequest : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::string analyticsId;

protected:
    AbToolRequest() = default;
};

class SelectSegmentsRequest : public AbToolRequest {
public:
    void DeclareFields(RecordFields& fields) override;

    /// This installation has never had an answer.
    bool isNew = false;
};

class UpdateUserAttributesRequest : public AbToolRequest {
public:
    void DeclareFields(RecordFields& fields) override;

    JsonValue attributes = JsonValue::Object();
};

/// Empty or blank when the service did what it was asked.
class AbToolResponse : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::string error;

protected:
    AbToolResponse() = default;
};

class ExperimentVariantPair : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::string experiment;
    std::string variant;
};

class SelectSegmentsResponse : public AbToolResponse {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<ExperimentVariantPair>> segments;
};

class UpdateUserAttributesResponse : public AbToolResponse {};

void RegisterAbToolRecords();
