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

/// The town of the same play as his listed one that the game played furthest, but not beyond `level`: the town that a
/// neighbour who was listed with `listedTown` keeps once he has grown to `level`.
std::string GrownTown(const std::string& listedTown, int listedLevel, int level);

/// The highest level of the game data; a neighbour grows no further.
int LastLevel();

/// The town that the game played up to his level, as it was written down: "record", "publicInfo" and "writtenAt".
/// Empty when there is none.
std::optional<JsonValue> WrittenTown(const std::string& town);

/// His town as it stands at `now`: the written one, with every moment in it moved on by as long as it has been since it
/// was written, and with him, his name, his looks and his level in it.
Snapshot LayTown(const Neighbour& neighbour, JsonValue town, DateTime now);

/// Moves each whole number that reads as a moment within a year of `around` (in milliseconds since the epoch, as every
/// moment of a record is) on by `by` milliseconds. Ids, counts and durations in seconds lie far below that range.
void MoveMoments(JsonValue& value, std::int64_t around, std::int64_t by);

}  // namespace Backend
