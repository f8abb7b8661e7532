/*
 * Refuses a name that is empty or only blanks, and ":memory:"; other names pass without a look at
 * the disk.
 */
#include "backend/DatabaseFile.h"

#include "engine/base/Text.h"

std::optional<std::string> Backend::WhyNotADatabaseFile(const std::filesystem::path& file) {
    if (Trim(file.string()).empty()) {
        return "give a file; with an empty name nothing would be kept";
    }
    if (file == ":memory:") {
        return "give a file; \":memory:\" would keep nothing once the program ends";
    }
    return std::nullopt;
}
