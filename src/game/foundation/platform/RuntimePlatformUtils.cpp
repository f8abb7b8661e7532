/*
 * Sorts the running device into platform groups and tests lists of groups against them.
 */
#include "game/foundation/platform/RuntimePlatformUtils.h"

#include <algorithm>

#include "engine/base/DataError.h"
#include "sdk/device/Device.h"

namespace RuntimePlatformUtils {

// ALL is part of every result, so a list that names ALL matches on any device.
std::vector<RuntimePlatformGroup> GetCurrentPlatformGroups() {
    using enum RuntimePlatformGroup;
    switch (Device::Current().Platform()) {
        case DevicePlatform::Android:
            return {ALL, ANDROID};
        case DevicePlatform::IPhone:
            return {ALL, IOS};
        default:
            return {ALL, OTHERS};
    }
}

bool MatchCurrentPlatformGroups(const std::vector<RuntimePlatformGroup>& platformGroups) {
    // The empty list needs its own test, because a search in it finds nothing and would read as no
    // match. On Android {IOS, ANDROID} matches through ANDROID, while {IOS} does not.
    return platformGroups.empty() ||
           std::ranges::find_first_of(platformGroups, GetCurrentPlatformGroups()) != platformGroups.end();
}

RuntimePlatformGroup ParseRuntimePlatformGroup(std::string_view name) {
    const auto group = ParseEnum<RuntimePlatformGroup>(name, true);
    if (!group) {
        throw DataError("\"" + std::string(name) + "\" is no platform group");
    }
    return *group;
}

}  // namespace RuntimePlatformUtils
