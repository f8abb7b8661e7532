#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

/// A player as the game itself wrote him down.
struct Snapshot {
    /// A LocalPlayerNode's JSON text, which the game writes within a frame: a tree would cost that frame far more.
    std::string record;
    /// A FriendNode: what others may see.
    JsonValue publicInfo;
};

/// A snapshot that becomes the player's state once the batches that led to it have been accepted.
struct Checkpoint {
    std::string sessionToken;
    int sessionId = 0;
    /// The digests of the batches that had been closed, but not yet answered.
    std::vector<std::string> batches;
    Snapshot snapshot;
};

/// Batches have no id, so they are known by their start and their entries.
std::string BatchDigest(const JsonValue& parameters);

}  // namespace Backend
