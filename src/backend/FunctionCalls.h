#pragma once

#include <optional>
#include <string>

#include "backend/store/Checkpoint.h"

struct HttpRequest;

namespace Backend {

class Store;

/// Checks who calls the game server's function, and gives its answer. Throws a Refusal.
JsonValue CallFunction(Store& store, const std::string& name, const HttpRequest& request,
                       const std::optional<Snapshot>& newPlayer);

}  // namespace Backend
