/*
 * Lists the JSON fields that pair an experiment with its variant, and of the list that holds these
 * pairs, and registers both classes.
 */
#include "game/server/records/SegmentNodes.h"

#include "game/server/records/RecordFields.h"

void SegmentNode::DeclareFields(RecordFields& fields) {
    fields.Add("experimentId", experimentId);
    fields.Add("variantId", variantId);
}

void SegmentsNode::DeclareFields(RecordFields& fields) {
    fields.Add("segments", segments);
}

void RegisterSegmentNodes() {
    RegisterRecord<SegmentNode>("SegmentNode");
    RegisterRecord<SegmentsNode>("SegmentsNode");
}
