#include "backend/functions/chat/ProcessChatRequest.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "backend/Handlers.h"
#include "backend/functions/Rights.h"
#include "backend/functions/TypedTexts.h"
#include "backend/functions/chat/NeighbourLines.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessChatRequest";
constexpr int kMostChannels = 8;
constexpr int kMostHistory = 100;
constexpr int kMostMessagesAnswered = 100;
constexpr std::size_t kLongestChannelName = 64;
constexpr std::size_t kLargestMessage = 2048;
constexpr int kMostMessageKeys = 16;
/// The client's own form of the message rides inside the post, which keeps its sender and time beside it.
constexpr const char* kMessage = "message";

std::string ChannelName(const JsonValue& value) {
    Require(value.IsString() && !value.AsString().empty() && value.AsString().size() <= kLongestChannelName,
            Errors::kBadParameter, "A channel's name is missing or too long");
    return value.AsString();
}

bool MayUse(Call& call, const std::string& channel) {
    const std::optional<std::string> clubId = ChatHistory::ClubOfChannel(channel);
    const std::optional<ClubMember> membership = Clubs::MembershipOf(call.store, call.Caller().Id());
    return clubId && membership && membership->clubId == *clubId;
}

JsonValue ToJson(const std::vector<ChatPost>& posts) {
    JsonValue list = JsonValue::Array();
    for (const ChatPost& post : posts) {
        list.Add(JsonValue::Object({{"id", post.id}, {"sender", post.sender}, {kMessage, post.body[kMessage]}}));
    }
    return list;
}

JsonValue Connect(Call& call) {
    const std::string userId = call.Text("userId");
    Require(userId == call.Caller().Id(), Errors::kNotAllowed, "A player chats under his own name only");
    return JsonValue::Object({{"userId", userId}});
}

JsonValue Subscribe(Call& call) {
    const std::vector<std::string> asked = call.Texts("channels");
    const int history = std::clamp(call.Int("history"), 0, kMostHistory);
    Require(asked.size() <= kMostChannels, Errors::kTooLarge, "Too many channels at once");
    JsonValue channels = JsonValue::Object();
    for (const std::string& name : asked) {
        const std::string channel = ChannelName(name);
        if (MayUse(call, channel)) {
            const JsonValue messages = ToJson(ChatHistory::Last(call.store, channel, history));
            channels.Set(channel,
                         JsonValue::Object({{"cursor", ChatHistory::NewestId(call.store)}, {"messages", messages}}));
        }
    }
    return JsonValue::Object({{"channels", channels}});
}

/// A club event's notice, which each game adds to its own chat when the moment comes, and shows as the club's and
/// nobody's: a member who posted one would speak for the game.
constexpr int kClubEventNotice = 4;

/// The kind of a message as the client reads it: a number in an object of its own, 32-bit or 64-bit as the client
/// writes either, or a bare number; 0 for none, as for one past 32 bits, which no game reads as a kind. One with a
/// fraction is refused, as the game never writes one.
int KindOf(const JsonValue& message) {
    const JsonValue& type = message["type"];
    if (!type.IsObject()) {
        return Fields(message).OptionalInt("type").value_or(0);
    }
    const Fields fields(type);
    if (const std::optional<int> kind = fields.OptionalInt("int")) {
        return *kind;
    }
    const std::optional<std::int64_t> kind = fields.OptionalLong("long");
    return kind && *kind >= std::numeric_limits<int>::min() && *kind <= std::numeric_limits<int>::max()
               ? static_cast<int>(*kind)
               : 0;
}

JsonValue Publish(Call& call) {
    const std::string channel = ChannelName(call.parameters["channel"]);
    JsonValue message = call.Object(kMessage);
    Require(message.Size() <= kMostMessageKeys && message.ToString().size() <= kLargestMessage, Errors::kTooLarge,
            "A message is a small JSON object");
    const int kind = KindOf(message);
    Require(kind != kClubEventNotice, Errors::kNotAllowed, "A club event's notice is the game's own, never a member's");
    if (kind == static_cast<int>(ChatLineKind::Line)) {
        // Kept as the game sends a line, without the invisible ends that would push it out of its bubble.
        const std::string text = CleanTyped(message["text"].AsString());
        Require(!text.empty(), Errors::kBadParameter, "A chat line shows nothing");
        message.Set("text", text);
    }
    Rights::MayUseChannel(call, channel);
    const ChatPost post = ChatHistory::Post(call.store, channel, call.Caller().Id(),
                                            JsonValue::Object({{kMessage, message}}), call.Now());
    return JsonValue::Object({{"id", post.id}});
}

JsonValue Poll(Call& call) {
    const JsonValue& after = call.Object("after");
    Require(after.Size() <= kMostChannels, Errors::kTooLarge, "Too many channels at once");
    JsonValue channels = JsonValue::Object();
    JsonValue closed = JsonValue::Array();
    for (const JsonMember& held : after.Members()) {
        const std::string channel = ChannelName(held.key);
        Require(held.value.IsInteger(), Errors::kBadParameter, "A channel's newest message is a number");
        if (!MayUse(call, channel)) {
            closed.Add(channel);
            continue;
        }
        const auto posts = ChatHistory::After(call.store, channel, held.value.AsInt64(), kMostMessagesAnswered);
        if (!posts.empty()) {
            channels.Set(channel, JsonValue::Object({{"messages", ToJson(posts)}}));
        }
    }
    return JsonValue::Object({{"channels", channels}, {"closed", closed}});
}

}  // namespace

bool PostChatLine(Store& store, const std::string& clubId, const std::string& sender, const std::string& text,
                  std::int64_t now, ChatLineKind kind) {
    if (CleanTyped(text).empty()) {
        return false;
    }
    // Each value says its kind, as the client writes it: a 64-bit time, a 32-bit type.
    const JsonValue message = JsonValue::Object({{"time", JsonValue::Object({{"long", now}})},
                                                 {"type", JsonValue::Object({{"int", static_cast<int>(kind)}})},
                                                 {"text", text},
                                                 {"textParams", nullptr}});
    ChatHistory::Post(store, ChatHistory::ClubChannel(clubId), sender, JsonValue::Object({{kMessage, message}}), now);
    return true;
}

void RegisterChatFunctions() {
    AddFunction(kFunction, "Connect", Access::Player, Connect);
    AddFunction(kFunction, "Subscribe", Access::Player, Subscribe);
    AddFunction(kFunction, "Publish", Access::Player, Publish);
    AddFunction(kFunction, "Poll", Access::Player, Poll);
    AddNeighbourHour("Chat", NeighbourLines::Chat);
}

}  // namespace Backend
