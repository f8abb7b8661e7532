#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// The chat's channels: one for each food club, which only its members read and post on, and the last messages of
/// each, numbered in the order in which they were taken.
namespace ChatChannels {

inline constexpr int kKeptMessages = 500;

struct Message {
    std::int64_t id = 0;
    std::string sender;
    JsonValue body;
    /// Milliseconds since the epoch, when the server took it.
    std::int64_t time = 0;
};

/// The name of a club's channel.
std::string OfClub(std::string_view clubId);
/// Whether the player may read and post on the channel.
bool MayUse(Store& store, std::string_view channel, std::string_view userId);

/// Its id. The oldest beyond the kept ones are dropped.
std::int64_t Add(Store& store, std::string_view channel, std::string_view sender, const JsonValue& body,
                 std::int64_t time);
/// The newest `count`, oldest first.
std::vector<Message> Last(Store& store, std::string_view channel, int count);
/// Those after that id, oldest first, at most `count`.
std::vector<Message> After(Store& store, std::string_view channel, std::int64_t id, int count);
/// The id of the newest, or 0.
std::int64_t NewestId(Store& store, std::string_view channel);
/// A club that ends takes its channel with it.
void Remove(Store& store, std::string_view channel);

}  // namespace ChatChannels

}  // namespace Backend
