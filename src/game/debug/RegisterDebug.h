#pragma once

/// Adds the debug actions, the debug entries of the game data, and the developer's menus and tools.
void RegisterDebug();
