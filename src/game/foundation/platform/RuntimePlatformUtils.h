#pragma once

#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

/// Game data name these in any letter case: `fields.ChildTexts("platform", groups, true)`.
NAMED_ENUM(RuntimePlatformGroup, ANDROID, IPAD, IPHONE, IOS, AMAZON, WP8, OTHERS, ALL);

namespace RuntimePlatformUtils {

/// ALL, and one of ANDROID, IOS and OTHERS.
std::vector<RuntimePlatformGroup> GetCurrentPlatformGroups();
/// An empty list matches everywhere.
bool MatchCurrentPlatformGroups(const std::vector<RuntimePlatformGroup>& platformGroups);
/// In any letter case. Throws a DataError for an unknown name.
RuntimePlatformGroup ParseRuntimePlatformGroup(std::string_view name);

}  // namespace RuntimePlatformUtils
