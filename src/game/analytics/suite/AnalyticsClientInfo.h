/*
 * Holds a snapshot of the device as text: AnalyticsSuite sends most of it in the clientDevice
 * event, and GooglePubSubAnalyticsPlatform puts operatingSystem into its records.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"

/// The device, in the collector's words. It is looked at once.
struct AnalyticsClientInfo {
    static constexpr float TABLET_SCREEN_SIZE_INCH = 6.0f;

    AnalyticsClientInfo();

    static const AnalyticsClientInfo& Get();
    static std::string ClientVersion();
    static std::string ClassifyOperatingSystem(std::string_view description, std::string_view model);

    std::string deviceType;
    std::string operatingSystem;
    // Empty when the system's description holds no digit, dot or bar.
    OptionalText operatingSystemVersion;
    OptionalText manufacturer;
    std::string timezoneOffset;
    std::string deviceRam;
    std::string deviceResolution;
};
