/*
 * Acts out an Android phone from plain fields, with a queue in place of the UI thread. Calls that
 * a phone would answer later queue an action, which the frame loop runs in its Arrivals stage, and
 * the answer then goes as a message to the receiver object in the scene.
 */
#include "sdk/device/AndroidSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "sdk/device/Device.h"

namespace {

void SendToReceiver(std::string_view operation, std::string text) {
    if (SceneObject* receiver = Scenes::Find(AndroidSystem::kPermissionReceiver)) {
        receiver->Send(operation, std::move(text));
    }
}

}  // namespace

AndroidSystem& AndroidSystem::Current() {
    return PerRun<DesktopAndroidSystem>();
}

DesktopAndroidSystem::DesktopAndroidSystem() {
    FrameLoop::Add(FrameStage::Arrivals, [this] { RunQueued(); });
}

std::string DesktopAndroidSystem::AndroidId() {
    constexpr std::size_t kDigits = 16;
    // SHA-1 gives 40 hex digits, of which the first 16 are kept; the same device identifier gives
    // the same id.
    return ToHex(Sha1(Device::Current().UniqueIdentifier())).substr(0, kDigits);
}

AndroidSystem::AdvertisingInfo DesktopAndroidSystem::GetAdvertisingInfo() {
    return {Device::Current().UniqueIdentifier(), isAdTrackingLimited};
}

std::string DesktopAndroidSystem::PackageName() {
    // The name becomes a folder and a file name in the shared storage, so it must be a plain name.
    std::string name = Settings::Get("APP_PACKAGE_NAME");
    // Both "a/b" and "../x" fail this test. The cast is needed because isalnum is undefined for
    // negative char values.
    const bool isPlain = !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '.' || letter == '_';
    });
    if (!isPlain) {
        Log::Warning("APP_PACKAGE_NAME is not a plain package name, so none is used");
        return "";
    }
    return name;
}

std::filesystem::path DesktopAndroidSystem::ExternalStorageDirectory() {
    return Files::DataFolder() / "shared-storage";
}

bool DesktopAndroidSystem::CanOpenForReading(const std::filesystem::path& file) {
    return (!guardsExternalStorage || !grantedPermissions.empty()) && std::ifstream(file).is_open();
}

void DesktopAndroidSystem::StartExpansionFileDownloader() {
    ++expansionFileDownloads;
    RunOnUiThread([this] {
        // Everything is in the assets folder here, so the file has nothing to hold.
        const std::string name = fmt::format("Android/obb/{0}/main.{1}.{0}.obb", PackageName(), versionCode);
        Files::Write(ExternalStorageDirectory() / name, "");
    });
}

void DesktopAndroidSystem::SetBarColors(std::uint32_t statusBar, std::uint32_t navigationBar) {
    statusBarColor = statusBar;
    navigationBarColor = navigationBar;
}

void DesktopAndroidSystem::GrantPermission(std::string_view permission, std::string_view, std::string_view) {
    // The name is copied because the view may not outlive this call. The answer is read when the
    // action runs: true sends "true" and adds the permission, while false sends "false" and adds
    // nothing.
    RunOnUiThread([this, wanted = std::string(permission)] {
        if (permissionAnswer == true) {
            grantedPermissions.insert(wanted);
        }
        SendToReceiver("OnPermissionResult", permissionAnswer ? fmt::format("{}", *permissionAnswer) : "");
    });
}

void DesktopAndroidSystem::ShowFinalAlert(std::string_view, std::string_view) {
    isShowingFinalAlert = true;
    RunOnUiThread([this] {
        // Cleared before the message goes out, so a receiver that opens another alert in reply
        // does not have its flag wiped.
        isShowingFinalAlert = false;
        SendToReceiver("OnFinalAlertDismiss", "");
    });
}

void DesktopAndroidSystem::RunQueued() {
    // The queue is emptied before the first action runs, so an action that queues another does not
    // disturb this loop; the new one waits for the next pass.
    for (const std::function<void()>& action : std::exchange(queued, {})) {
        action();
    }
}
