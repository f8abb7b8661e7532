#include "backend/functions/chat/ProcessChatRequest.h"

#include <algorithm>

#include "backend/Handlers.h"
#include "backend/functions/chat/ChatChannels.h"
#include "engine/base/Clock.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessChatRequest";
constexpr int kNotInChannel = 2101;
constexpr int kMostChannels = 8;
constexpr int kMostHistory = 100;
constexpr int kMostMessagesAnswered = 100;
constexpr std::size_t kLongestChannelName = 64;
constexpr std::size_t kLargestMessage = 2048;
constexpr int kMostMessageKeys = 16;

std::string ChannelName(const JsonValue& value) {
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > kLongestChannelName) {
        throw Refusal(Errors::kBadRequest, "A channel's name is missing or too long");
    }
    return value.AsString();
}

JsonValue ToJson(const std::vector<ChatChannels::Message>& messages) {
    JsonValue list = JsonValue::Array();
    for (const ChatChannels::Message& message : messages) {
        list.Add(JsonValue::Object({{"id", message.id}, {"sender", message.sender}, {"message", message.body}}));
    }
    return list;
}

JsonValue Connect(Call& call) {
    const std::string userId = call.Text("userId");
    if (userId != call.Caller().Id()) {
        throw Refusal(Errors::kBadRequest, "A player chats under his own name only");
    }
    return JsonValue::Object({{"userId", userId}});
}

JsonValue Subscribe(Call& call) {
    const std::vector<std::string> asked = call.Texts("channels");
    const int history = std::clamp(call.Int("history"), 0, kMostHistory);
    if (asked.size() > kMostChannels) {
        throw Refusal(Errors::kBadRequest, "Too many channels at once");
    }
    const std::string& userId = call.Caller().Id();
    JsonValue channels = JsonValue::Object();
    for (const std::string& name : asked) {
        const std::string channel = ChannelName(name);
        if (ChatChannels::MayUse(call.store, channel, userId)) {
            channels.Set(channel,
                         JsonValue::Object({{"cursor", ChatChannels::NewestId(call.store, channel)},
                                            {"messages", ToJson(ChatChannels::Last(call.store, channel, history))}}));
        }
    }
    return JsonValue::Object({{"channels", channels}});
}

JsonValue Publish(Call& call) {
    const std::string channel = ChannelName(call.parameters["channel"]);
    const JsonValue& message = call.parameters["message"];
    if (!message.IsObject() || message.Size() > kMostMessageKeys || message.ToString().size() > kLargestMessage) {
        throw Refusal(Errors::kBadRequest, "A message is a small JSON object");
    }
    const std::string& sender = call.Caller().Id();
    if (!ChatChannels::MayUse(call.store, channel, sender)) {
        throw Refusal(kNotInChannel, "Only a club's members post on its channel");
    }
    const std::int64_t id =
        ChatChannels::Add(call.store, channel, sender, message, Clock::UtcNow().EpochMilliseconds());
    return JsonValue::Object({{"id", id}});
}

JsonValue Poll(Call& call) {
    const JsonValue& after = call.parameters["after"];
    if (!after.IsObject() || after.Size() > kMostChannels) {
        throw Refusal(Errors::kBadRequest, "\"after\" names the channels held, with the newest message of each");
    }
    const std::string& userId = call.Caller().Id();
    JsonValue channels = JsonValue::Object();
    JsonValue closed = JsonValue::Array();
    for (const JsonMember& held : after.Members()) {
        const std::string channel = ChannelName(held.key);
        if (!held.value.IsInteger()) {
            throw Refusal(Errors::kBadRequest, "A channel's newest message is a number");
        }
        if (!ChatChannels::MayUse(call.store, channel, userId)) {
            closed.Add(channel);
            continue;
        }
        const auto messages = ChatChannels::After(call.store, channel, held.value.AsInt64(), kMostMessagesAnswered);
        if (!messages.empty()) {
            channels.Set(channel, JsonValue::Object({{"messages", ToJson(messages)}}));
        }
    }
    return JsonValue::Object({{"channels", channels}, {"closed", closed}});
}

}  // namespace

void RegisterProcessChatRequest() {
    AddFunction(kFunction, "Connect", Access::Player, Connect);
    AddFunction(kFunction, "Subscribe", Access::Player, Subscribe);
    AddFunction(kFunction, "Publish", Access::Player, Publish);
    AddFunction(kFunction, "Poll", Access::Player, Poll);
    // TODO(guilds): the store lays the club members' table; until then the chat makes what it reads of it.
    AddSeed([](Store& store) {
        store.Run("CREATE TABLE IF NOT EXISTS club_members (player PRIMARY KEY, club, rank, joined)");
        store.Run("CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY, channel, sender, body, time)");
        store.Run("CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel, id)");
    });
}

}  // namespace Backend
