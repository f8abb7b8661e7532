#pragma once

#include <string>
#include <vector>

#include "backend/store/Checkpoint.h"
#include "engine/base/Handles.h"

class LocalPlayer;
class ServerRequest;
namespace Backend {
class CheckpointSink;
}

/// Hands the backend the player's record whenever the journal has moved on, since the backend cannot replay
/// commands.
///
/// A batch can close in the middle of an action, so that only makes a checkpoint due. It is taken at the first quiet
/// moment: when the frame ends, before an atomic batch opens, or when the queue is stored for a pause, quit or reload.
class CheckpointKeeper : public Managed {
public:
    explicit CheckpointKeeper(Backend::CheckpointSink& sink);

    static Backend::Snapshot SnapshotOf(LocalPlayer& player);

    /// For a change that is never journalled. The answers to purchase, market and guild requests need no such call.
    void MakeDue() { isDue = true; }
    /// Takes the checkpoint that is due, if it may be taken now, and waits for the disk. False while any of the
    /// player's closed progress is not there yet: while a checkpoint is due, or the newest waits for a batch that has
    /// not been accepted, since a log-in after a crash would pass over it; and from a log-in until the player that it
    /// brings is loaded.
    bool Save();

private:
    void OnLogInBegan();
    void OnBatchEnded(ServerRequest* request);
    void OnAnswerHandled(ServerRequest* request);
    void OnAtomicBatchOpening();
    void OnFrameEnd();

    bool MayTake() const;
    void TakeIfDue();

    Backend::CheckpointSink& sink;
    std::vector<std::string> unansweredBatches;
    /// The player from before the last log-in. He stays the local player until the new record is loaded.
    Ref<LocalPlayer> outdatedPlayer;
    bool isDue = false;
    /// The open atomic batch began in this frame, inside an action, and its script has not done anything yet.
    bool isAtomicBatchUntouched = false;
};
