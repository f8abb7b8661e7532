/*
 * Keeps the posts of all channels in one table and reads them back by channel. Post stamps a
 * message, stores it and trims its channel in the same call, so no separate clean-up has to run.
 * Ids are shared by all channels, so a reader can start from NewestId and then ask After for what
 * followed on any one of them.
 */
#include "backend/store/ChatHistory.h"

#include <algorithm>
#include <utility>

#include "backend/store/Store.h"

namespace Backend::ChatHistory {
namespace {

constexpr std::string_view kClubPrefix = "club/";

std::vector<ChatPost> PostsOf(const std::vector<Store::Row>& rows) {
    std::vector<ChatPost> posts;
    for (const Store::Row& row : rows) {
        posts.push_back({.id = row[0].AsInt64(),
                         .channel = row[1].AsString(),
                         .sender = row[2].AsString(),
                         .body = Store::Parse(row[3]),
                         .time = row[4].AsInt64()});
    }
    return posts;
}

}  // namespace

std::string ClubChannel(std::string_view clubId) {
    return std::string(kClubPrefix) + std::string(clubId);
}

// "club/club7" gives "club7"; a bare "club/" names no club and gives none, like any channel
// without the prefix.
std::optional<std::string> ClubOfChannel(std::string_view channel) {
    if (!channel.starts_with(kClubPrefix) || channel.size() == kClubPrefix.size()) {
        return std::nullopt;
    }
    return std::string(channel.substr(kClubPrefix.size()));
}

ChatPost Post(Store& store, std::string_view channel, std::string_view sender, JsonValue body, std::int64_t time) {
    // Set before the body is turned into text, so that whatever sender or time the message carried
    // is overwritten in the stored row and in the returned post alike.
    body.Set("sender", sender);
    body.Set("time", time);
    const std::int64_t id = store
                                .One(
                                    "INSERT INTO chat_messages (channel, sender, body, time) VALUES (?, ?, ?, ?) "
                                    "RETURNING id",
                                    {channel, sender, body.ToString(), time})
                                .AsInt64();
    // The offset skips the newest 200, so the subquery finds the 201st, and that one goes with all
    // older ones. With 200 posts or fewer it finds none, the comparison is with NULL, and nothing
    // is deleted.
    store.Run(
        "DELETE FROM chat_messages WHERE channel = ?1 AND id <= "
        "(SELECT id FROM chat_messages WHERE channel = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {channel, kKeptPerChannel});
    return {.id = id,
            .channel = std::string(channel),
            .sender = std::string(sender),
            .body = std::move(body),
            .time = time};
}

std::vector<ChatPost> Last(Store& store, std::string_view channel, int count) {
    // Descending order makes the limit keep the newest; the reversal then puts them back in the
    // order of posting.
    std::vector<ChatPost> posts = PostsOf(store.Run(
        "SELECT id, channel, sender, body, time FROM chat_messages WHERE channel = ? ORDER BY id DESC LIMIT ?",
        {channel, count}));
    std::ranges::reverse(posts);
    return posts;
}

std::vector<ChatPost> After(Store& store, std::string_view channel, std::int64_t afterId, int limit) {
    return PostsOf(store.Run(
        "SELECT id, channel, sender, body, time FROM chat_messages WHERE channel = ? AND id > ? ORDER BY id LIMIT ?",
        {channel, afterId, limit}));
}

std::int64_t NewestId(Store& store) {
    return store.One("SELECT max(id) FROM chat_messages").AsInt64();
}

void Clear(Store& store, std::string_view channel) {
    store.Run("DELETE FROM chat_messages WHERE channel = ?", {channel});
}

}  // namespace Backend::ChatHistory
