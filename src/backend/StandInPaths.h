#pragma once

#include <string_view>

namespace Backend {

// What the game sends a server in another process, in place of what it hands the one in its own: the requests of the
// stand-in's own, beside the game server's functions, each a name that follows the server's address as theirs do.
//
// A game numbers them in the order it sends them, in a run of its own: {"run": "4f…", "sequence": 3, …}. Each of
// its later requests to the server names the newest with the query "?standIn=RUN.SEQUENCE", and the server answers
// it only once that one has been taken, so that a checkpoint is kept before any later request is answered. A run is
// made at random, so that no other game can speak for it.
namespace StandInPaths {

/// GET: {"apiKey": "…"}, which is all that a game needs to be told to play here. It needs no key.
inline constexpr std::string_view kSettings = "StandIn/Settings";
/// POST with the API key and the installation id: {"record": "<LocalPlayerNode text>", "publicInfo": {…}}.
inline constexpr std::string_view kNewPlayer = "StandIn/NewPlayer";
/// POST with the API key and the session token: {"sessionId": 4, "batches": ["<digest>", …], "record": …,
/// "publicInfo": …}. One of a session that has ended is taken, and dropped.
inline constexpr std::string_view kCheckpoint = "StandIn/Checkpoint";
inline constexpr std::string_view kOrderQuery = "standIn";

}  // namespace StandInPaths

}  // namespace Backend
