/*
 * Reads and writes a chat line as a dictionary of loosely typed values under fixed keys. Setters
 * create the payload when there is none; getters go through GetPayloadValue and put a default in
 * place of a value that is missing or has the wrong type. Equality, the hash and GetNode build on
 * those getters, so they see the defaults and not the raw payload. One constructor and GetNode
 * convert from and to the record form.
 */
#include "game/social/chat/ChatMessage.h"

#include <functional>
#include <limits>
#include <utility>

#include "engine/base/DateTime.h"
#include "game/server/records/ChatMessageNode.h"

namespace {

/// The first and last moments that a date can hold, so that the age of a message can always be told.
bool IsDate(std::int64_t milliseconds) {
    // Both ends of the range count as dates.
    return milliseconds >= DateTime::Min().EpochMilliseconds() && milliseconds <= DateTime::Max().EpochMilliseconds();
}

// Takes both integer widths, since SetTime stores 64 bits and SetType 32. A value of another type
// gives none and is not converted.
std::optional<std::int64_t> AsInteger(const ChatValue* value) {
    if (!value) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<std::int64_t>(value)) {
        return *number;
    }
    if (const auto* number = std::get_if<std::int32_t>(value)) {
        return *number;
    }
    return std::nullopt;
}

}  // namespace

ChatMessage::ChatMessage() : payload(ChatDictionary()) {}

ChatMessage::ChatMessage(OptionalText sender) : sender(std::move(sender)), payload(ChatDictionary()) {}

// The payload may be none here, which is why each setter checks for it before writing.
ChatMessage::ChatMessage(OptionalText sender, ChatObject payload)
    : sender(std::move(sender)), payload(std::move(payload)) {}

ChatMessage::ChatMessage(const ChatMessageNode& node) : ChatMessage(node.sender) {
    SetTime(node.time);
    SetType(static_cast<ChatMessageType>(node.type));
    SetText(node.text);
    if (node.textParams) {
        ChatTextMap params;
        for (const auto& [key, value] : *node.textParams) {
            params.Set(key, value);
        }
        SetTextParams(std::move(params));
    } else {
        SetTextParams(std::nullopt);
    }
}

std::int64_t ChatMessage::Time() const {
    const std::optional<std::int64_t> time = AsInteger(GetPayloadValue(KEY_TIME));
    // A time that no date can hold reads as 0, so two messages with such times and the same text
    // count as equal.
    return time && IsDate(*time) ? *time : 0;
}

void ChatMessage::SetTime(std::int64_t milliseconds) {
    if (!payload) {
        payload.emplace();
    }
    payload->Set(KEY_TIME, milliseconds);
}

ChatMessageType ChatMessage::Type() const {
    const std::optional<std::int64_t> type = AsInteger(GetPayloadValue(KEY_TYPE));
    // The range is tested before the cast, which would otherwise cut the number down: 4294967297
    // would turn into 1 and pass for CHAT. A number in range but without a name, such as 99, is
    // handed on as it stands and not as UNKNOWN.
    if (!type || *type < std::numeric_limits<std::int32_t>::min() || *type > std::numeric_limits<std::int32_t>::max()) {
        return ChatMessageType::UNKNOWN;
    }
    return static_cast<ChatMessageType>(*type);
}

void ChatMessage::SetType(ChatMessageType type) {
    if (!payload) {
        payload.emplace();
    }
    payload->Set(KEY_TYPE, static_cast<std::int32_t>(type));
}

OptionalText ChatMessage::Text() const {
    const ChatValue* value = GetPayloadValue(KEY_TEXT);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? OptionalText(*text) : std::nullopt;
}

void ChatMessage::SetText(OptionalText text) {
    if (!payload) {
        payload.emplace();
    }
    // For none a default value is written, so the key is in the payload either way.
    payload->Set(KEY_TEXT, text ? ChatValue(*text) : ChatValue());
}

std::optional<ChatTextMap> ChatMessage::TextParams() const {
    const ChatValue* value = GetPayloadValue(KEY_TEXT_PARAMS);
    const auto* params = value ? std::get_if<ChatTextMap>(value) : nullptr;
    return params ? std::optional<ChatTextMap>(*params) : std::nullopt;
}

void ChatMessage::SetTextParams(std::optional<ChatTextMap> textParams) {
    if (!payload) {
        payload.emplace();
    }
    payload->Set(KEY_TEXT_PARAMS, textParams ? ChatValue(std::move(*textParams)) : ChatValue());
}

const ChatValue* ChatMessage::GetPayloadValue(std::string_view key) const {
    return payload ? payload->Find(std::string(key)) : nullptr;
}

bool ChatMessage::Equals(const ChatMessage& other) const {
    return Time() == other.Time() && Text() == other.Text();
}

std::size_t ChatMessage::Hash() const {
    // Uses the same two values that Equals compares, so equal messages hash alike. Adding the
    // sender or the type here alone would break that.
    return std::hash<std::int64_t>()(Time()) ^ std::hash<OptionalText>()(Text());
}

Ptr<ChatMessageNode> ChatMessage::GetNode() const {
    Ptr<ChatMessageNode> node = Make<ChatMessageNode>();
    node->time = Time();
    node->type = static_cast<int>(Type());
    node->text = Text();
    node->sender = sender;
    // An empty map still creates the node's map, so it stays distinct from none, as the
    // constructor from a node also keeps it.
    if (const std::optional<ChatTextMap> params = TextParams()) {
        node->textParams.emplace();
        for (const auto& [key, value] : *params) {
            node->textParams->Set(key, value);
        }
    }
    return node;
}
