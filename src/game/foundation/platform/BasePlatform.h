#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Handles.h"

class INotificationManager;

NAMED_ENUM(AppStoreIDType, ITUNES_APPLE_ID, GOOGLE_PLAY, WP8_APP_ID);

/// One app's identifier in each store.
struct AppID {
    std::map<AppStoreIDType, std::string> ids;
};

/// The few services that differ between operating systems. What a platform lacks does nothing and answers false.
class BasePlatform : public Managed {
public:
    using Path = std::filesystem::path;

    /// Made on first use.
    static BasePlatform* GetPlatform();
    static std::string EscapeUrl(std::string_view url);

    INotificationManager* GetNotificationManager() const { return notificationManager; }

    /// "en" or "pt-br" on Android, elsewhere a name such as "English"; none when it is unknown.
    virtual std::optional<std::string> GetCurrentLanguage() const;
    virtual bool IsLowMemoryDevice() const { return false; }

    virtual void AskForReview(int /*launchCount*/, int /*hoursUntilFirstPrompt*/, int /*hoursBetweenPrompts*/,
                              std::string_view /*title*/, std::string_view /*message*/) {}
    virtual void OpenAskForReviewPage() {}
    virtual void OpenAppPage(const AppID& /*app*/) {}
    void OpenThisAppPage() { OpenAppPage(appID); }
    virtual void ShowWebPage(std::string_view url);
    virtual bool OpenMailComposer(std::string_view toAddress, std::string_view subject, std::string_view body);
    virtual bool OpenMessageComposer(std::string_view /*body*/) { return false; }

    /// Into a file of the data folder. Throws for a name that leads out of it.
    virtual void CaptureScreenshot(std::string_view fileName);
    virtual bool UseFileNameInCaptureScreenshot() const { return false; }
    virtual void CaptureScreenshotToPhotoAlbum() {}
    /// Throws when the file cannot be copied.
    virtual bool CopyImageToPhotoAlbum(const Path& /*path*/, std::string_view /*title*/) { return false; }
    virtual bool SupportScreenshotResizing() const { return false; }
    virtual void ResizeScreenshot(const Path& /*filePath*/, int /*width*/, int /*height*/, float /*scale*/) {}
    virtual void DeleteDirectory(const Path& path, bool recreate);

    virtual bool SupportNativeLoadingAnimation() const { return false; }
    virtual bool IsNativeLoadingAnimationBlocking() const { return true; }
    virtual void ShowNativeLoadingAnimation(std::string_view /*message*/) {}
    virtual void HideNativeLoadingAnimation() {}
    virtual void ShowNativeAlert(std::string_view /*title*/, std::string_view /*message*/,
                                 const std::vector<std::string>& /*buttons*/) {}

    /// This app's own; the application controller fills it in.
    AppID appID;

protected:
    static Path InDataFolder(std::string_view name);

    Ptr<INotificationManager> notificationManager;

private:
    static Ptr<BasePlatform> CreatePlatform();
};
