#pragma once

#include "game/server/records/JsonNode.h"

class SegmentNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int experimentId = 0;
    int variantId = 0;
};

/// The active variant of every experiment, which goes with each request.
class SegmentsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<SegmentNode>> segments;
};

void RegisterSegmentNodes();
