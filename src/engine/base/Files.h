#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where the game's files are, and whole-file reading and writing. Bytes are held in a std::string.
namespace Files {

using Path = std::filesystem::path;

/// "assets" beside the executable.
Path AssetsFolder();
/// "packed" beside the executable: what the build makes from the assets.
Path PackedFolder();
/// Where the player's files go. Until one is set it is a temporary folder, so that no test touches a real player's.
Path DataFolder();
/// "pellbrook" under the XDG data folder.
Path DefaultDataFolder();
/// Creates the folder. Throws std::runtime_error, with a line fit for the player, when it cannot be written to.
void SetDataFolder(const Path& folder);

/// `folder / relative`, or none when that is empty, absolute or climbs out of the folder. For names from outside.
std::optional<Path> Inside(const Path& folder, std::string_view relative);

bool Exists(const Path& file);
/// None when the file is missing or unreadable.
std::optional<std::string> Read(const Path& file);
/// Reads a file given relative to the assets folder.
std::optional<std::string> ReadAsset(std::string_view relative);
/// All or nothing: a crash leaves the old content or the new. Creates the folders on the way, and the file is readable
/// by its owner only. Logs a warning when it returns false.
bool Write(const Path& file, std::string_view bytes);
/// Removes a file or a whole folder. True when it is gone afterwards.
bool Remove(const Path& path);
/// The files in a folder and below it, sorted; only those with the extension (".xml") when one is given.
std::vector<Path> List(const Path& folder, std::string_view extension = "");

}  // namespace Files
