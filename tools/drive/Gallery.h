#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct Gallery {
    int drawn = 0;
    /// For each menu, a line of what looks unfinished on its picture: empty labels, placeholders and the like.
    std::vector<std::string> unfinished;
};

/// Draws each template whose path starts with `prefix` to `folder`/<path>.png. Menus are drawn as on the screen and
/// models as in the town; a template that shows nothing gets no picture.
///
/// The game's own components are taken off first, so a picture shows what the template's author wrote, whatever state
/// the game is in. For the same reason its buttons are not judged by what they are bound to. The engine must have no
/// scene up.
Gallery DrawGallery(const std::filesystem::path& folder, std::string_view prefix = "");
