#pragma once

#include <string>
#include <string_view>

/// The application's version, and the order of version texts.
namespace GameVersion {

/// Cut to three parts: "1.52.3".
std::string AppVersion();

/// 1, 0 or -1, looking at no more than `partCount` parts, and only at those that both have.
int CompareGameVersions(std::string_view version1, std::string_view version2, int partCount);
/// Whether the version is newer than this application in its first two parts. The empty text is not.
bool IsHigherMajorMinorVersion(std::string_view version);
/// "1.53.0" when the application is "1.52.3".
std::string GetNextMajorVersion();

}  // namespace GameVersion
