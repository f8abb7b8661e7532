/*
 * Maps a chat line to its named fields, including the optional placeholder values, and registers
 * the record type.
 */
#include "game/server/records/ChatMessageNode.h"

#include "game/server/records/RecordFields.h"

void ChatMessageNode::DeclareFields(RecordFields& fields) {
    fields.Add("time", time);
    fields.Add("type", type);
    fields.Add("text", text);
    fields.Add("sender", sender);
    fields.Add("textParams", textParams);
}

void RegisterChatMessageNode() {
    RegisterRecord<ChatMessageNode>("ChatMessageNode");
}
