#pragma once

#include <filesystem>
#include <string_view>

/// Draws each template whose path starts with `prefix` to `folder`/<path>.png, and says how many it drew. Menus are
/// drawn as on the screen and models as in the town; a template that shows nothing gets no picture.
///
/// The game's own components are taken off first, so a picture shows what the template's author wrote, whatever state
/// the game is in. The engine must have no scene up.
int DrawGallery(const std::filesystem::path& folder, std::string_view prefix = "");
