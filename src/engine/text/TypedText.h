#pragma once

#include <string>
#include <string_view>

/// The text without its emoji, and without the joiners, selectors, modifiers and tags that belong to them; letters of
/// every plane stay.
std::string RemoveEmoji(std::string_view text);

/// The text without what shows nothing at its ends, taken as a reader sees its characters: a letter with its marks
/// or an emoji with its selectors, joiners and tags stays whole, and goes only when none of it is visible, as spaces
/// of every script, controls, format characters and lone joiners and selectors are not. A text with nothing visible in
/// it becomes empty.
std::string TrimInvisible(std::string_view text);
