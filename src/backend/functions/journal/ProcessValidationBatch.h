#pragma once

class JsonValue;

namespace Backend {

struct Call;

/// Whether these are the parameters of a batch, of the journal or of help.
bool IsBatch(const JsonValue& parameters);
/// Adds the batch to the caller's journal and reacts to its commands, unless it is there already or holds none. The
/// commands are not checked: what they did to the player comes in a checkpoint.
void AcceptBatch(Call& call, const JsonValue& parameters);

void RegisterJournalFunctions();

}  // namespace Backend
