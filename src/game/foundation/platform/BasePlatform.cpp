/*
 * Hands out the one platform object of a run and holds the default services that its subclasses
 * may override. GetPlatform makes the object on first use and then returns the same one. The
 * defaults send language and links to Device, and work on files directly for screenshots and
 * folders.
 */
#include "game/foundation/platform/BasePlatform.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/render/Pictures.h"
#include "game/foundation/platform/Platforms.h"
#include "sdk/device/Device.h"

namespace {

struct PlatformState {
    Ptr<BasePlatform> instance;
};

}  // namespace

BasePlatform* BasePlatform::GetPlatform() {
    Ptr<BasePlatform>& instance = PerRun<PlatformState>().instance;
    if (!instance) {
        instance = CreatePlatform();
    }
    return instance;
}

Ptr<BasePlatform> BasePlatform::CreatePlatform() {
    // The desktop runs the Android build, over stand-ins for the phone's plugins.
    return Make<AndroidPlatform>();
}

std::string BasePlatform::EscapeUrl(std::string_view url) {
    return UrlEncode(url);
}

std::optional<std::string> BasePlatform::GetCurrentLanguage() const {
    return Device::Current().SystemLanguage();
}

void BasePlatform::ShowWebPage(std::string_view url) {
    Device::Current().OpenUrl(url);
}

// Only the subject and body are escaped, so the address must already fit into a link. True means
// that the link was handed over, not that a mail was sent.
bool BasePlatform::OpenMailComposer(std::string_view toAddress, std::string_view subject, std::string_view body) {
    Device::Current().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", toAddress, EscapeUrl(subject), EscapeUrl(body)));
    return true;
}

// The name is checked before anything is deleted. Removing the older picture first means that a
// failed capture leaves no stale one behind.
void BasePlatform::CaptureScreenshot(std::string_view fileName) {
    const Path file = InDataFolder(fileName);
    std::filesystem::remove(file);
    Files::Write(file, Pictures::OfScreen().EncodePng());
}

// A missing folder is no error for remove_all.
void BasePlatform::DeleteDirectory(const Path& path, bool recreate) {
    std::filesystem::remove_all(path);
    if (recreate) {
        std::filesystem::create_directories(path);
    }
}

BasePlatform::Path BasePlatform::InDataFolder(std::string_view name) {
    const std::optional<Path> path = Files::Inside(Files::DataFolder(), name);
    if (!path) {
        throw std::invalid_argument(fmt::format("\"{}\" is not inside the data folder", name));
    }
    return *path;
}
