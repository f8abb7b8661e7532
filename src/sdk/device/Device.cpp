/*
 * Describes the desktop as a phone, from settings, stored preferences and the system's own names.
 * The settings are read anew at each call, while the identifier is made once and then kept in the
 * preferences.
 */
#include "sdk/device/Device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/net/Browser.h"

namespace {

constexpr std::string_view kIdentifierKey = "Device.uniqueIdentifier";

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Device& Device::Current() {
    return PerRun<DesktopDevice>();
}

DevicePlatform DesktopDevice::Platform() const {
    return ParseEnum<DevicePlatform>(Settings::Get("device.platform")).value_or(DevicePlatform::Android);
}

std::string DesktopDevice::UniqueIdentifier() const {
    // Only the first call makes an identifier; later ones must find the stored one, since the
    // Android id is derived from it.
    if (!Preferences::Has(kIdentifierKey)) {
        Preferences::SetString(kIdentifierKey, Random::NewGuid());
    }
    return Preferences::GetString(kIdentifierKey);
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop ({})", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::optional<std::string> DesktopDevice::SystemLanguage() const {
    const std::string language = Settings::Get("device.language", "English");
    // An empty setting stands for an unknown language.
    return language.empty() ? std::nullopt : std::optional(language);
}

bool DesktopDevice::HasNetworkConnection() const {
    return Settings::Get("device.network") != "none";
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // Noted before the browser is asked, so the list does not depend on how the opening goes.
    openedUrls.emplace_back(url);
    Browser::Open(url);
}
