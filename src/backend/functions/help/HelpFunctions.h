#pragma once

namespace Backend {

/// Help between players: the help batches, and what drops a player's help messages once the game has used them.
void RegisterHelpFunctions();

}  // namespace Backend
