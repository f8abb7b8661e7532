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

/// A snapshot as the store keeps it. Made before it is handed to the store's writer, which has other requests to write
/// meanwhile: deflating a town takes longer than writing it.
struct PackedSnapshot {
    /// Throws a StoreError.
    static PackedSnapshot Of(const Snapshot& snapshot);

    /// The record and the info, each as JSON text deflated.
    std::string record;
    std::string publicInfo;
};

/// A snapshot that becomes the player's state once the batches that led to it have been accepted.
struct Checkpoint {
    std::string sessionToken;
    int sessionId = 0;
    /// The digests of the batches that had been closed, but not yet answered.
    std::vector<std::string> batches;
    Snapshot snapshot;
};

/// Where the game hands its player's state: the server itself when it runs in the game's process, or what sends it
/// there over the wire.
class CheckpointSink {
public:
    virtual ~CheckpointSink() = default;

    /// What a player who logs in from this installation for the first time starts with. Given before any request
    /// that may create him.
    virtual void SetNewPlayer(const std::string& installationId, Snapshot snapshot) = 0;
    /// Returns at once. One from a session that has ended is dropped.
    virtual void SubmitCheckpoint(Checkpoint checkpoint) = 0;
    /// Waits until all that were submitted are kept. False, with a warning, when they cannot be.
    virtual bool SaveCheckpoints() = 0;
};

/// Batches have no id, so they are known by their start and their entries.
std::string BatchDigest(const JsonValue& parameters);
/// A batch without entries only asks what is new, as a game whose player watches his town does every minute: it
/// changes nothing that the journal or a checkpoint keeps.
bool IsEmptyBatch(const JsonValue& parameters);

}  // namespace Backend
