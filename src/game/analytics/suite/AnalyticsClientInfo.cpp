/*
 * Turns what the engine reports about device, hardware, screen and clock into the text that
 * analytics events carry. The constructor fills all fields in one go, partly through the local
 * helpers, and nothing here refreshes them, so a later change of resolution or time zone does not
 * show in an existing instance. Get hands out the shared instance, while ClientVersion and
 * ClassifyOperatingSystem work without one.
 */
#include "game/analytics/suite/AnalyticsClientInfo.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "game/server/GameVersion.h"
#include "sdk/device/Device.h"
#include "sdk/device/Hardware.h"

namespace {

/// A word of the system's description, and the system it gives away. The first that is found counts.
constexpr std::pair<std::string_view, std::string_view> kSystemByWord[] = {
    {"WINDOWS", "WINDOWS"}, {"OSX", "OSX"},         {"MAC", "OSX"},
    {"IOS", "IOS"},         {"IPHONE", "IOS"},      {"IPAD", "IOS"},
    {"LINUX", "LINUX"},     {"ANDROID", "ANDROID"}, {"BLACKBERRY", "BLACKBERRY"},
};

// iPads and iPhones are told apart by model name, whatever their size. Other handhelds go by the
// screen's diagonal: 2560 x 1600 at 320 dots per inch is 8 x 5 inches, about 9.4 across, hence a
// tablet.
bool IsTablet() {
    const std::string model = Device::Current().Model();
    if (model.starts_with("iPad") || model.starts_with("iPhone")) {
        return model.starts_with("iPad");
    }
    const Vec2 inches = Vec2(Screen::Width(), Screen::Height()) / Hardware::Current().dotsPerInch;
    return glm::length(inches) >= AnalyticsClientInfo::TABLET_SCREEN_SIZE_INCH;
}

std::string DeviceType() {
    switch (Hardware::Current().form) {
        case Hardware::Form::Television:
            return "TV";
        case Hardware::Form::Handheld:
            return IsTablet() ? "TABLET" : "MOBILE_PHONE";
        case Hardware::Form::Console:
            return "CONSOLE";
        case Hardware::Form::Desktop:
            return "PC";
        default:
            return "UNKNOWN";
    }
}

OptionalText VersionIn(const std::string& description) {
    constexpr std::string_view kVersionCharacters = "0123456789.|";
    const std::size_t begin = description.find_first_of(kVersionCharacters);
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    // When the version ends the text, find_first_not_of gives npos and substr cuts the oversized
    // count at the end, so "iOS 17.2" still gives "17.2".
    return description.substr(begin, description.find_first_not_of(kVersionCharacters, begin) - begin);
}

std::string TimezoneOffset() {
    const int hours = Clock::UtcOffset(Clock::UtcNow()).Hours();
    // The plus sign is added here for zero too, so UTC itself gives "+00".
    return (hours >= 0 ? "+" : "") + ZeroPadded(hours, 2);
}

}  // namespace

AnalyticsClientInfo::AnalyticsClientInfo()
    : deviceType(DeviceType()),
      operatingSystem(Hardware::Current().form == Hardware::Form::Television
                          ? "TVOS"
                          : ClassifyOperatingSystem(Device::Current().OperatingSystem(), Device::Current().Model())),
      operatingSystemVersion(VersionIn(Device::Current().OperatingSystem())),
      manufacturer(Hardware::Current().manufacturer),
      timezoneOffset(TimezoneOffset()),
      deviceRam(std::to_string(Hardware::Current().memoryMegabytes)),
      deviceResolution(fmt::format("{} x {}", Screen::Width(), Screen::Height())) {}

const AnalyticsClientInfo& AnalyticsClientInfo::Get() {
    return PerRun<AnalyticsClientInfo>();
}

std::string AnalyticsClientInfo::ClientVersion() {
    return GameVersion::AppVersion();
}

std::string AnalyticsClientInfo::ClassifyOperatingSystem(std::string_view description, std::string_view model) {
    const std::string capitals = ToUpper(description);
    for (const auto& [word, system] : kSystemByWord) {
        if (Contains(capitals, word)) {
            // An Android description with "Amazon" in the model, in whatever case, is reported as
            // FIREOS.
            return std::string(system == "ANDROID" && Contains(ToUpper(model), "AMAZON") ? "FIREOS" : system);
        }
    }
    return "UNKNOWN";
}
