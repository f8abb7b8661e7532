#pragma once

#include <string>
#include <string_view>

/// The text without its emoji, and without the joiners, selectors, modifiers and tags that belong to them; letters of
/// every plane stay.
std::string RemoveEmoji(std::string_view text);

/// The text without the invisible characters at its ends: spaces of every script, controls, format characters,
/// joiners and variation selectors. A text with nothing visible in it becomes empty.
std::string TrimInvisible(std::string_view text);
