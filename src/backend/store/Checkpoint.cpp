/*
 * Names a batch by the hex SHA-256 of its start and entries, and packs both parts of a snapshot
 * for the store.
 */
#include "backend/store/Checkpoint.h"

#include "backend/store/Store.h"
#include "engine/base/Digest.h"

std::string Backend::BatchDigest(const JsonValue& parameters) {
    return ToHex(Sha256(parameters["start"].ToString() + parameters["batch"].ToString()));
}

// Parameters without a "batch" key do not count as an empty batch.
bool Backend::IsEmptyBatch(const JsonValue& parameters) {
    return parameters.Has("batch") && parameters["batch"].Size() == 0;
}

Backend::PackedSnapshot Backend::PackedSnapshot::Of(const Snapshot& snapshot) {
    return {.record = Store::Packed(snapshot.record), .publicInfo = Store::Packed(snapshot.publicInfo.ToString())};
}
