#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The addresses and keys that differ between installations. For the main thread.
///
/// The built-in values are the files in assets/settings/, one for each feature:
///
///     <settings>
///       <setting name="server.url" value="https://example.org/api/"/>
///     </settings>
///
/// "settings.xml" in the data folder, the file given with --settings, and then Set, each override what came before.
namespace Settings {

std::optional<std::string> Find(std::string_view name);
std::string Get(std::string_view name, std::string_view fallback = "");
int GetInt(std::string_view name, int fallback = 0);
bool GetBool(std::string_view name, bool fallback = false);

/// Holds until the engine shuts down.
void Set(std::string_view name, std::string_view value);
/// Sets all that the file lists, and gives their names in its order. Throws a DataError that names the file and line.
std::vector<std::string> Load(const std::filesystem::path& file);

}  // namespace Settings
