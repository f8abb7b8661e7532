#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Backend {

/// Why the backend cannot keep its players in that file, in a few words for the one line that refuses it at the
/// start; none when it can. An empty name or ":memory:" would open a database that is gone when the program ends.
std::optional<std::string> WhyNotADatabaseFile(const std::filesystem::path& file);

}  // namespace Backend
