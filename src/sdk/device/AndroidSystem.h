#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The Android system and the app's permission plugin. Any call may throw.
class AndroidSystem {
public:
    /// The object that gets the plugin's answers as messages.
    static constexpr const char* kPermissionReceiver = "PermissionGranterAndroidManager";

    struct Locale {
        std::string language;
        std::string country;
    };

    struct AdvertisingInfo {
        std::string id;
        bool isTrackingLimited = false;
    };

    static AndroidSystem& Current();

    virtual ~AndroidSystem() = default;

    virtual Locale DefaultLocale() = 0;
    virtual std::string AndroidId() = 0;
    virtual AdvertisingInfo GetAdvertisingInfo() = 0;
    virtual int SdkLevel() = 0;
    virtual std::string PackageName() = 0;
    virtual int VersionCode() = 0;
    /// 0 when the platform's game services can be used.
    virtual int GameServicesAvailability() = 0;
    virtual void OpenAppSettings() = 0;

    /// "mounted" when the shared storage can be used.
    virtual std::string ExternalStorageState() = 0;
    virtual std::filesystem::path ExternalStorageDirectory() = 0;
    virtual bool CanOpenForReading(const std::filesystem::path& file) = 0;
    /// Starts the store's downloader, without an animation. It comes back to the game once the file is in place.
    virtual void StartExpansionFileDownloader() = 0;

    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void RunOnUiThread(std::function<void()> action) = 0;
    // These three belong on that thread. Colours are ARGB.
    virtual void SetWindowFlags(std::uint32_t flags) = 0;
    virtual void SetSystemUiVisibility(std::uint32_t flags) = 0;
    virtual void SetBarColors(std::uint32_t statusBar, std::uint32_t navigationBar) = 0;

    virtual bool IsPermissionGranted(std::string_view permission) = 0;
    virtual bool ShouldShowRequestPermissionRationale(std::string_view permission) = 0;
    /// Answered later by one "OnPermissionResult" with "true", "false" or, when cancelled, an empty text.
    virtual void GrantPermission(std::string_view permission, std::string_view title, std::string_view message) = 0;
    /// Answered by "OnFinalAlertDismiss".
    virtual void ShowFinalAlert(std::string_view title, std::string_view message) = 0;
    virtual bool IsShowingFinalAlert() = 0;
};

/// Plays a phone whose owner answers every dialog by the next frame. Its fields are that phone's state.
class DesktopAndroidSystem : public AndroidSystem {
public:
    DesktopAndroidSystem();

    Locale DefaultLocale() override { return locale; }
    std::string AndroidId() override;
    AdvertisingInfo GetAdvertisingInfo() override;
    int SdkLevel() override { return sdkLevel; }
    std::string PackageName() override;
    int VersionCode() override { return versionCode; }
    int GameServicesAvailability() override { return gameServicesAvailability; }
    void OpenAppSettings() override { ++appSettingsOpened; }

    std::string ExternalStorageState() override { return externalStorageState; }
    std::filesystem::path ExternalStorageDirectory() override;
    bool CanOpenForReading(const std::filesystem::path& file) override;
    void StartExpansionFileDownloader() override;

    void SetFullScreen(bool fullScreen) override { isFullScreen = fullScreen; }
    void RunOnUiThread(std::function<void()> action) override { queued.push_back(std::move(action)); }
    void SetWindowFlags(std::uint32_t flags) override { windowFlags = flags; }
    void SetSystemUiVisibility(std::uint32_t flags) override { systemUiVisibility = flags; }
    void SetBarColors(std::uint32_t statusBar, std::uint32_t navigationBar) override;

    bool IsPermissionGranted(std::string_view permission) override { return grantedPermissions.contains(permission); }
    bool ShouldShowRequestPermissionRationale(std::string_view) override { return showsRationale; }
    void GrantPermission(std::string_view permission, std::string_view title, std::string_view message) override;
    void ShowFinalAlert(std::string_view title, std::string_view message) override;
    bool IsShowingFinalAlert() override { return isShowingFinalAlert; }

    Locale locale{"en", "US"};
    bool isAdTrackingLimited = false;
    int sdkLevel = 30;
    int versionCode = 1;
    int gameServicesAvailability = 0;
    int appSettingsOpened = 0;

    std::string externalStorageState = "mounted";
    /// Files in the shared storage can be read only once some permission has been granted.
    bool guardsExternalStorage = false;
    int expansionFileDownloads = 0;

    bool isFullScreen = false;
    std::uint32_t windowFlags = 0;
    std::uint32_t systemUiVisibility = 0;
    std::optional<std::uint32_t> statusBarColor;
    std::optional<std::uint32_t> navigationBarColor;

    std::set<std::string, std::less<>> grantedPermissions;
    /// None cancels the request.
    std::optional<bool> permissionAnswer = true;
    bool showsRationale = true;
    bool isShowingFinalAlert = false;

private:
    void RunQueued();

    std::vector<std::function<void()>> queued;
};
