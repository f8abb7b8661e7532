#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// One message on a chat channel, numbered in the order of posting.
struct ChatPost {
    std::int64_t id = 0;
    std::string channel;
    /// The user id of the session that posted it; never what the message itself says.
    std::string sender;
    /// A ChatMessageNode: "time", "type", "text", "textParams", with "sender" set to the one above.
    JsonValue body;
    /// Milliseconds since the epoch.
    std::int64_t time = 0;
};

/// The chat's channels and what was said on them. A club's channel is open to its members alone, which whoever reads
/// or posts checks first.
namespace ChatHistory {

/// What a channel keeps; older messages are dropped as new ones come.
inline constexpr int kKeptPerChannel = 200;

std::string ClubChannel(std::string_view clubId);
/// The club whose channel it is, or none.
std::optional<std::string> ClubOfChannel(std::string_view channel);

/// The body's "sender" and "time" are set from the other two. Returns the post with its number.
ChatPost Post(Store& store, std::string_view channel, std::string_view sender, JsonValue body, std::int64_t time);
/// The newest `count`, oldest first.
std::vector<ChatPost> Last(Store& store, std::string_view channel, int count);
/// Those after the given number, oldest first, at most `limit`.
std::vector<ChatPost> After(Store& store, std::string_view channel, std::int64_t afterId, int limit);
/// The number of the newest post on any channel, or 0.
std::int64_t NewestId(Store& store);
void Clear(Store& store, std::string_view channel);

}  // namespace ChatHistory

}  // namespace Backend
