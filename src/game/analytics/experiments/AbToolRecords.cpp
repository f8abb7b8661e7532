/*
 * Declares the JSON fields of the requests to and responses from the A/B service, and registers
 * the record types. Derived records add their fields to those of their base, so requests carry
 * analyticsId.
 */
#include "game/analytics/experiments/AbToolRecords.h"

#include "game/server/records/RecordFields.h"

void AbToolRequest::DeclareFields(RecordFields& fields) {
    fields.Add("analyticsId", analyticsId);
}

void SelectSegmentsRequest::DeclareFields(RecordFields& fields) {
    // Without the base call the request would lose its analyticsId.
    AbToolRequest::DeclareFields(fields);
    fields.Add("isNew", isNew);
}

void UpdateUserAttributesRequest::DeclareFields(RecordFields& fields) {
    AbToolRequest::DeclareFields(fields);
    fields.Add("attributes", attributes);
}

// UpdateUserAttributesResponse adds no fields of its own and uses this declaration as it stands.
void AbToolResponse::DeclareFields(RecordFields& fields) {
    fields.Add("error", error);
}

void ExperimentVariantPair::DeclareFields(RecordFields& fields) {
    fields.Add("experiment", experiment);
    fields.Add("variant", variant);
}

void SelectSegmentsResponse::DeclareFields(RecordFields& fields) {
    AbToolResponse::DeclareFields(fields);
    fields.Add("segments", segments);
}

// The two bases are not registered; their constructors are protected, so they exist only as parts
// of derived records.
void RegisterAbToolRecords() {
    // The service speaks plain objects, so none of these is written with its class name.
    RegisterRecord<SelectSegmentsRequest>("SelectSegmentsRequest");
    RegisterRecord<UpdateUserAttributesRequest>("UpdateUserAttributesRequest");
    RegisterRecord<ExperimentVariantPair>("ExperimentVariantPair");
    RegisterRecord<SelectSegmentsResponse>("SelectSegmentsResponse");
    RegisterRecord<UpdateUserAttributesResponse>("UpdateUserAttributesResponse");
}
