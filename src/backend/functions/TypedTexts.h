#pragma once

// What players type and others read: chat lines, names of clubs, figures, pets and layouts. The game sends none with
// nothing visible in it, and the server refuses one that comes all the same, by the game's own rule.

#include <string>
#include <string_view>

#include "backend/Handlers.h"

namespace Backend {

/// The text without the invisible characters at its ends: empty when nothing in it shows.
std::string CleanTyped(std::string_view text);
/// Refuses a text that holds something and shows nothing. An empty one is the caller's to judge.
void RequireVisible(std::string_view text, const std::string& what);

/// Refuses a batch that names a figure, a pet or a layout with nothing visible, the figure's names in the avatar it
/// creates or changes among them.
void RegisterTypedTextReactions();

}  // namespace Backend
