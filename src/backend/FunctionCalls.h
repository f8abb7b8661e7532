#pragma once

#include <optional>
#include <string>

#include "backend/store/Checkpoint.h"
#include "engine/base/Json.h"

struct HttpRequest;

namespace Backend {

class Store;

/// The parameters of a call, which need no store. Throws a Refusal when the body is too large, nested too deep or not
/// a JSON object.
JsonValue ReadParameters(const HttpRequest& request);

/// Checks who calls the game server's function, with the parameters that ReadParameters gave, and gives its answer as
/// JSON text. Throws a Refusal.
std::string CallFunction(Store& store, const std::string& name, const HttpRequest& request, const JsonValue& parameters,
                         const std::optional<Snapshot>& newPlayer);

}  // namespace Backend
