#include "game/server/GameVersion.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <compare>

namespace GameVersion {

namespace {

constexpr std::size_t SPLIT_COUNT = 3;

std::strong_ordering CompareParts(const std::string& part1, const std::string& part2) {
    const std::optional<int> number1 = ParseInt(part1);
    const std::optional<int> number2 = ParseInt(part2);
    return number1 && number2 ? *number1 <=> *number2 : part1 <=> part2;
}

}  // namespace

std::string AppVersion() {
    std::vector<std::string> parts = Split(PELLBROOK_VERSION, '.');
    parts.resize(std::min(parts.size(), SPLIT_COUNT));
    return Join(parts, ".");
}

int CompareGameVersions(std::string_view version1, std::string_view version2, int partCount) {
    const std::vector<std::string> parts1 = Split(version1, '.');
    const std::vector<std::string> parts2 = Split(version2, '.');
    const int count = std::min(partCount, static_cast<int>(std::min(parts1.size(), parts2.size())));
    for (int index = 0; index < count; ++index) {
        if (const auto order = CompareParts(parts1[index], parts2[index]); order != 0) {
            return order > 0 ? 1 : -1;
        }
    }
    return 0;
}

bool IsHigherMajorMinorVersion(std::string_view version) {
    return !version.empty() && CompareGameVersions(version, AppVersion(), 2) == 1;
}

std::string GetNextMajorVersion() {
    const std::vector<std::string> parts = Split(AppVersion(), '.');
    const int second = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    return parts[0] + "." + std::to_string(second + 1) + ".0";
}

}  // namespace GameVersion
