#pragma once

// What players type and others read: chat lines, names of clubs, figures, pets and layouts. The game sends none with
// nothing visible in it, and the server refuses one that comes all the same, by the game's own rule.

#include <string>
#include <string_view>

#include "backend/Handlers.h"

namespace Backend {

/// The text without the invisible characters at its ends: empty when nothing in it shows.
std::string CleanTyped(std::string_view text);
/// Refuses a text that shows nothing, an empty one among them: a name that the game asks for.
void RequireVisible(std::string_view text, const std::string& what);
/// Refuses a text that holds something and shows nothing; an empty one is a name that the player may go without.
void RequireVisibleIfAny(std::string_view text, const std::string& what);

/// Refuses a batch that names a figure, a pet or a layout with nothing visible, the figure's names in the avatar it
/// creates or changes among them, and one that leaves a figure or a pet without the first name that the game asks for.
void RegisterTypedTextReactions();

}  // namespace Backend
