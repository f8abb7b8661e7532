#pragma once

/// A developer's run started with `--debug --fakes`: the other players, their markets, the food clubs, the account
/// links and the event scores answer at once from the fake services, and none of it goes to a server. The player's own
/// town still loads from and journals to the backend, since the fakes know no player of their own.
namespace OfflineServices {

/// Before the first feature manager is made; it lasts for the run.
void PutInPlace();

}  // namespace OfflineServices
