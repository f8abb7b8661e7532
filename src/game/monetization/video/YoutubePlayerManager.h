#pragma once

#include <string>

/// Plays a video of the video site: the desktop has no player of its own, so the site plays it in the browser, in
/// the player's language.
namespace YoutubePlayerManager {

constexpr const char* DEFAULT_LANGUAGE_TAG = "en";

void Create(const std::string& videoId);

}  // namespace YoutubePlayerManager
