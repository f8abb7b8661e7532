#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

#include <cstdint>

/// One line of the guild chat.
class ChatMessageNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t time = 0;
    /// A ChatMessageType.
    int type = 0;
    OptionalText text;
    OptionalText sender;
    /// Values for the placeholders of the text.
    std::optional<OrderedMap<std::string, std::string>> textParams;
};

void RegisterChatMessageNode();
