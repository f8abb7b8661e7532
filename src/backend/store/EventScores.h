#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// One entrant's standing in one run of an event.
struct EventScore {
    /// The run, as the event's functions name it: its id and its start, say "bingo/41001/1767225600000".
    std::string event;
    /// A user id, or a club's id for a club event.
    std::string entrant;
    /// The group whose leaderboard he is on; empty before he has one.
    std::string group;
    std::int64_t points = 0;
    /// Whatever else the event keeps of him: orders, a snapshot of his name.
    JsonValue body;
    /// Milliseconds since the epoch.
    std::int64_t updated = 0;
};

/// The timed events' groups and scores. Entrants are put into groups by the event's own functions.
namespace EventScores {

JsonValue Group(Store& store, std::string_view event, std::string_view group);
void PutGroup(Store& store, std::string_view event, std::string_view group, const JsonValue& body);
/// In the order they were made.
std::vector<std::string> Groups(Store& store, std::string_view event);
int GroupSize(Store& store, std::string_view event, std::string_view group);

std::optional<EventScore> Find(Store& store, std::string_view event, std::string_view entrant);
/// Adds it, or replaces the entrant's earlier score in that run.
void Put(Store& store, const EventScore& score);
/// Highest first; equal points by who reached them first.
std::vector<EventScore> InGroup(Store& store, std::string_view event, std::string_view group);
std::vector<EventScore> Top(Store& store, std::string_view event, int limit);
/// Drops the run's groups and scores.
void Forget(Store& store, std::string_view event);

}  // namespace EventScores

}  // namespace Backend
