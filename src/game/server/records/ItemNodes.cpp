/*
 * Declares the JSON fields of items, their components and timers, and registers these classes as
 * bases that other records build on.
 */
#include "game/server/records/ItemNodes.h"

#include "game/server/records/RecordFields.h"

void ComponentNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
}

void StackableComponentNode::DeclareFields(RecordFields& fields) {
    // The id comes from the base. With id 7 and count 3 the record becomes
    // {"_t":"StackableComponentNode","id":7,"count":3}, while a plain ComponentNode carries no
    // "_t".
    ComponentNode::DeclareFields(fields);
    fields.Add("count", count);
}

void ItemNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("uid", uid);
    fields.Add("components", components);
}

void AppointmentNode::DeclareFields(RecordFields& fields) {
    fields.Add("startTime", startTime);
    fields.Add("duration", duration);
    fields.Add("skipped", skipped);
}

void RegisterItemNodes() {
    RegisterRecord<ComponentNode>("ComponentNode");
    RegisterRecord<StackableComponentNode, ComponentNode>("StackableComponentNode");
    RegisterRecord<ItemNode>("ItemNode");
    RegisterRecord<AppointmentNode>("AppointmentNode");
}
