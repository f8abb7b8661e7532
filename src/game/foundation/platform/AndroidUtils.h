#pragma once

#include <optional>
#include <string>

/// The identity of an Android device and of the app on it. Elsewhere there is none.
namespace AndroidUtils {

// Each of these three is read once, and is none while it cannot be.
std::optional<std::string> GetAndroidId();
/// None, too, while the owner limits ad tracking.
std::optional<std::string> GetAdvertisingId();
std::optional<std::string> GetAndroidBundleCode();

/// 0 off Android.
int GetSDKLevel();
bool IsGooglePlayAvailable();
void OpenAppSettings();

}  // namespace AndroidUtils
