/*
 * Defines the platform variants over BasePlatform, each overriding only what it does differently
 * and inheriting the rest. AndroidPlatform has its own language lookup, dialogs, store page and
 * photo album. The standalone and null variants differ from the base in their notification
 * manager, and the web variant takes the standalone one's.
 */
#pragma once

#include "game/foundation/platform/BasePlatform.h"

/// Reaches the phone through its native dialogs plugin.
class AndroidPlatform : public BasePlatform {
public:
    static constexpr const char* ASK_FOR_REVIEW_BASE_URL = "market://details?id=";

    AndroidPlatform();

    std::optional<std::string> GetCurrentLanguage() const override;

    void AskForReview(int launchCount, int hoursUntilFirstPrompt, int hoursBetweenPrompts, std::string_view title,
                      std::string_view message) override;
    // The review page is the app's own store page, so appID must be filled in before this is
    // called.
    void OpenAskForReviewPage() override { OpenThisAppPage(); }
    void OpenAppPage(const AppID& app) override;
    void ShowWebPage(std::string_view url) override;
    bool OpenMailComposer(std::string_view toAddress, std::string_view subject, std::string_view body) override;
    bool OpenMessageComposer(std::string_view body) override;

    bool UseFileNameInCaptureScreenshot() const override { return true; }
    bool CopyImageToPhotoAlbum(const Path& path, std::string_view title) override;
    // Tells callers that ResizeScreenshot has an effect here, unlike the empty one of the base
    // class.
    bool SupportScreenshotResizing() const override { return true; }
    void ResizeScreenshot(const Path& filePath, int width, int height, float scale) override;

    void ShowNativeLoadingAnimation(std::string_view message) override;
    void HideNativeLoadingAnimation() override;
    void ShowNativeAlert(std::string_view title, std::string_view message,
                         const std::vector<std::string>& buttons) override;
};

class IOSPlatform : public BasePlatform {};

class StandalonePlatform : public BasePlatform {
public:
    StandalonePlatform();
};

class NullPlatform : public BasePlatform {
public:
    NullPlatform();
};

/// A browser, which has no folders to delete.
class WebPlatform : public StandalonePlatform {
public:
    // Both arguments are ignored, so a request to recreate the folder does nothing either.
    void DeleteDirectory(const Path&, bool) override {}
};
