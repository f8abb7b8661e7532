#pragma once

namespace Backend {

/// "ProcessHelpBatch": the help that a player gives on other players' worlds, checked against each owner's state and
/// left in his messages.
void RegisterHelpBatch();

}  // namespace Backend
