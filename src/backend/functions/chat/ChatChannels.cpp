/*
 * Keeps chat messages as rows of one SQLite table, each tagged with its channel and numbered by
 * its row id. Add writes a row and trims that channel, Last and After read rows back through
 * ToMessages, and NewestId tells a reader where to go on from. Nothing is held in memory, so each
 * call sees what the table holds at that moment.
 */
#include "backend/functions/chat/ChatChannels.h"

#include <algorithm>

#include "backend/store/Store.h"

namespace Backend::ChatChannels {
namespace {

std::vector<Message> ToMessages(const std::vector<Store::Row>& rows) {
    std::vector<Message> messages;
    for (const Store::Row& row : rows) {
        messages.push_back({.id = row[0].AsInt64(),
                            .sender = row[1].AsString(),
                            .body = Store::Parse(row[2]),
                            .time = row[3].AsInt64()});
    }
    return messages;
}

}  // namespace

std::string OfClub(std::string_view clubId) {
    return "club-" + std::string(clubId);
}

bool MayUse(Store& store, std::string_view channel, std::string_view userId) {
    const JsonValue club = store.One("SELECT club FROM club_members WHERE player = ?", {userId});
    // The club column may come back as text or as a number, so both are turned into the same
    // channel name. A player without a row is in no club and gets no channel.
    return !club.IsNull() && OfClub(club.IsString() ? club.AsString() : club.ToString()) == channel;
}

std::int64_t Add(Store& store, std::string_view channel, std::string_view sender, const JsonValue& body,
                 std::int64_t time) {
    store.Run("INSERT INTO chat_messages (channel, sender, body, time) VALUES (?, ?, ?, ?)",
              {channel, sender, body.ToString(), time});
    // Read straight after the insert, as another insert on this connection would replace it.
    const std::int64_t id = store.One("SELECT last_insert_rowid()").AsInt64();
    // With 500 kept, the offset of 499 finds the 500th newest id and everything older goes. A
    // shorter channel makes the inner query NULL, which no id is below, so nothing is deleted.
    store.Run(
        "DELETE FROM chat_messages WHERE channel = ? AND id < (SELECT id FROM chat_messages WHERE channel = ? "
        "ORDER BY id DESC LIMIT 1 OFFSET ?)",
        {channel, channel, kKeptMessages - 1});
    return id;
}

std::vector<Message> Last(Store& store, std::string_view channel, int count) {
    // Descending order makes the limit keep the newest rows, which then need turning round.
    std::vector<Message> messages = ToMessages(
        store.Run("SELECT id, sender, body, time FROM chat_messages WHERE channel = ? ORDER BY id DESC LIMIT ?",
                  {channel, count}));
    std::ranges::reverse(messages);
    return messages;
}

std::vector<Message> After(Store& store, std::string_view channel, std::int64_t id, int count) {
    // Ascending order lets a reader who is far behind catch up in steps, passing the last id he
    // got each time, without skipping any.
    return ToMessages(
        store.Run("SELECT id, sender, body, time FROM chat_messages WHERE channel = ? AND id > ? ORDER BY id LIMIT ?",
                  {channel, id, count}));
}

std::int64_t NewestId(Store& store, std::string_view channel) {
    return store.One("SELECT MAX(id) FROM chat_messages WHERE channel = ?", {channel}).AsInt64();
}

void Remove(Store& store, std::string_view channel) {
    store.Run("DELETE FROM chat_messages WHERE channel = ?", {channel});
}

}  // namespace Backend::ChatChannels
