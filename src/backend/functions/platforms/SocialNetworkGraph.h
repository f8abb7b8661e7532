#pragma once

namespace Backend {

/// Serves the social network's stand-in under /graph/: its account picker's log-in, the graph requests that the game
/// makes, app requests between friends and app events. Every user that joins is friends with those before him.
void RegisterSocialNetworkGraph();

}  // namespace Backend
