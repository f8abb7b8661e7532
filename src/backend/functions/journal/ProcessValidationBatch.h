#pragma once

class JsonValue;

namespace Backend {

struct Call;

/// The most commands that one batch may hold. The game closes a batch at twenty, a lesson of the tutorial at a dozen,
/// and splits one that would hold more than this; the server's one writer takes some 0.2 ms for each command, while
/// every other player waits.
inline constexpr int kMostCommandsInABatch = 500;

/// Whether these are the parameters of a batch, of the journal or of help, of no more than kMostCommandsInABatch.
bool IsBatch(const JsonValue& parameters);
/// Refuses what is no batch with kBadRequest, and one of too many commands with kTooLarge.
void RequireBatch(const JsonValue& parameters);
/// Adds the batch to the caller's journal and reacts to its commands, unless it is there already or holds none. The
/// commands are not checked: what they did to the player comes in a checkpoint.
void AcceptBatch(Call& call, const JsonValue& parameters);

void RegisterJournalFunctions();

}  // namespace Backend
