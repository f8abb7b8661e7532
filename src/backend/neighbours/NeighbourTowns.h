#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/Checkpoint.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace Backend {

/// One of the neighbours, as assets/backend/neighbours/people.json lists him.
struct Neighbour {
    std::string userId;
    int level = 0;
    /// The name of his town's file beside the list.
    std::string town;
    /// His avatar, whose staff component holds his name.
    JsonValue gameActor;
};

/// Those of the list whose town has been played, in its order.
const std::vector<Neighbour>& ListNeighbours();

/// The town that the game played up to his level, as it was written down: "record", "publicInfo" and "writtenAt".
/// Empty when there is none.
std::optional<JsonValue> WrittenTown(const std::string& town);

/// His town as it stands at `now`: the written one, with every moment in it moved on by as long as it has been since it
/// was written, and with him, his name and his looks in it.
Snapshot LayTown(const Neighbour& neighbour, const JsonValue& town, DateTime now);

/// Moves each whole number that reads as a moment within a year of `around` (in milliseconds since the epoch, as every
/// moment of a record is) on by `by` milliseconds. Ids, counts and durations in seconds lie far below that range.
void MoveMoments(JsonValue& value, std::int64_t around, std::int64_t by);

}  // namespace Backend
