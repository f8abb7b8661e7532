#include "backend/store/Checkpoint.h"

#include "engine/base/Digest.h"

std::string Backend::BatchDigest(const JsonValue& parameters) {
    return ToHex(Sha256(parameters["start"].ToString() + parameters["batch"].ToString()));
}
