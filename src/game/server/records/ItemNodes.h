#pragma once

// In every record a moment is a std::int64_t of milliseconds since the Unix epoch (see JsonSaveUtils), and an id is
// that of a description in the game data.

#include "game/server/records/JsonNode.h"

#include <cstdint>

/// One component of an item.
class ComponentNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The component description's id.
    int id = 0;
};

class StackableComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int count = 0;
};

/// One owned item.
class ItemNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The item description's id.
    int id = 0;
    /// 0 lets the item keep the temporary id it was made with.
    int uid = 0;
    /// Null when no component writes a record.
    RecordList<Ptr<ComponentNode>> components;
};

/// A timer.
class AppointmentNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
    /// In seconds.
    float duration = 0;
    bool skipped = false;
};

void RegisterItemNodes();
