#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/store/Checkpoint.h"

class LocalPlayer;
struct HttpRequest;

/// What the local backend and a remote stand-in server both need of the game: which requests they stand in for, and
/// what a new player starts with.
namespace StandInRoutes {

/// The path and query of an address in the built-in settings' domain; none for any other.
std::optional<std::string> PathInOwnDomain(std::string_view url);
/// Whether the request may make the server create a player, who must then be handed over first.
bool MayCreateAPlayer(const HttpRequest& request);
/// The backend knows nothing of the game data, so the game makes this for it.
Backend::Snapshot NewPlayer(const std::function<void(LocalPlayer&)>& prepare);

}  // namespace StandInRoutes
