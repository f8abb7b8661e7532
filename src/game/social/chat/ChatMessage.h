#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"
#include "engine/base/Text.h"
#include "sdk/chat/ChatClient.h"

class ChatMessageNode;

enum class ChatMessageType : std::int32_t {
    UNKNOWN = 0,
    CHAT = 1,
    ANNOUNCEMENT = 2,
    EVENT = 3,
    GUILD_EVENT = 4,
    STICKER = 5
};

/// What an EVENT message asks the other members' games to do.
enum class EventChatMessageType : std::int32_t { UNKNOWN = 0, REFRESH_GUILD = 1 };

/// One line of a food club's chat. Its payload is what travels on the channel; the sender travels beside it.
///
/// Two messages are equal when they have the same time and text: whoever sent them, and whatever their type. The
/// history that a channel replays, and the echo of one's own message, are told from what is kept that way.
class ChatMessage {
public:
    static constexpr const char* KEY_TIME = "time";
    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_TEXT = "text";
    static constexpr const char* KEY_TEXT_PARAMS = "textParams";

    ChatMessage();
    explicit ChatMessage(OptionalText sender);
    /// A message without a payload reads like one with an empty payload.
    ChatMessage(OptionalText sender, ChatObject payload);
    explicit ChatMessage(const ChatMessageNode& node);

    /// Milliseconds since the epoch. 0 when the payload holds no number, or none that is a date.
    std::int64_t Time() const;
    void SetTime(std::int64_t milliseconds);
    /// UNKNOWN when the payload holds no number.
    ChatMessageType Type() const;
    void SetType(ChatMessageType type);
    /// None when the payload holds no text.
    OptionalText Text() const;
    void SetText(OptionalText text);
    std::optional<ChatTextMap> TextParams() const;
    /// The key is written even for none.
    void SetTextParams(std::optional<ChatTextMap> textParams);

    /// Null when the payload has no such key.
    const ChatValue* GetPayloadValue(std::string_view key) const;
    const ChatObject& Payload() const { return payload; }

    bool Equals(const ChatMessage& other) const;
    bool operator==(const ChatMessage& other) const { return Equals(other); }
    std::size_t Hash() const;

    Ptr<ChatMessageNode> GetNode() const;

    OptionalText sender;

private:
    ChatObject payload;
};
