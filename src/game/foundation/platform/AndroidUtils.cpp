/*
 * Answers questions about the Android device and the app on it by asking AndroidSystem, and gives
 * none, 0 or false on other systems. The three identity getters share one Identity and go through
 * ReadOnce, which fills its slot at the first successful read. The SDK level and Google Play
 * checks keep nothing and ask again on each call.
 */
#include "game/foundation/platform/AndroidUtils.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"

namespace AndroidUtils {
namespace {

struct Identity {
    OptionalText androidId;
    OptionalText advertisingId;
    OptionalText bundleCode;
};

// A std::exception from the call is logged and goes no further. In ReadOnce that leaves the slot
// empty, so the next getter call tries again.
void TryOnAndroid(const std::function<void(AndroidSystem&)>& call) {
    if (!Device::IsAndroid()) {
        return;
    }
    try {
        call(AndroidSystem::Current());
    } catch (const std::exception& failure) {
        Log::Info("The system did not answer: {}", failure.what());
    }
}

// Only a value ends the asking. An empty answer, such as that for limited ad tracking, is not
// remembered.
OptionalText ReadOnce(OptionalText& cached, const std::function<OptionalText(AndroidSystem&)>& read) {
    if (!cached) {
        TryOnAndroid([&](AndroidSystem& system) { cached = read(system); });
    }
    return cached;
}

}  // namespace

OptionalText GetAndroidId() {
    return ReadOnce(PerRun<Identity>().androidId, &AndroidSystem::AndroidId);
}

OptionalText GetAdvertisingId() {
    return ReadOnce(PerRun<Identity>().advertisingId, [](AndroidSystem& system) {
        const AndroidSystem::AdvertisingInfo info = system.GetAdvertisingInfo();
        return info.isTrackingLimited ? std::nullopt : OptionalText(info.id);
    });
}

OptionalText GetAndroidBundleCode() {
    return ReadOnce(PerRun<Identity>().bundleCode,
                    [](AndroidSystem& system) { return std::to_string(system.VersionCode()); });
}

int GetSDKLevel() {
    return Device::IsAndroid() ? AndroidSystem::Current().SdkLevel() : 0;
}

bool IsGooglePlayAvailable() {
    return Device::IsAndroid() && AndroidSystem::Current().GameServicesAvailability() == 0;
}

void OpenAppSettings() {
    TryOnAndroid(&AndroidSystem::OpenAppSettings);
}

}  // namespace AndroidUtils
