#pragma once

/// A developer's run started with `--debug --fakes`: the other players, their markets, the food clubs, the account
/// links and the event scores answer at once from the fake services, and none of it goes to a server. The player logs
/// in to the backend as one of the fakes' own, who keeps his town from one such run to the next, and the game's own
/// account is left as it stood: the made-up players are never bookmarked in it.
namespace OfflineServices {

/// The name that the fakes' player is stored and known under on this machine.
inline constexpr const char* IDENTITY = "OfflineFakes";

/// Before the first feature manager is made; it lasts for the run.
void PutInPlace();

}  // namespace OfflineServices
