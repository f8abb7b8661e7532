#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The phone's own dialogs, composers and photo gallery.
class NativeDialogs {
public:
    static NativeDialogs& Current();

    virtual ~NativeDialogs() = default;

    virtual void AskForReview(int launchCount, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                              std::string_view title, std::string_view message, bool forOtherStore) = 0;
    virtual void ShowWebView(std::string_view url) = 0;
    virtual void ShowProgressDialog(std::string_view title, std::string_view message) = 0;
    virtual void HideProgressDialog() = 0;
    /// With one button or two.
    virtual void ShowAlert(std::string_view title, std::string_view message,
                           const std::vector<std::string>& buttons) = 0;
    virtual void ShowEmailComposer(std::string_view toAddress, std::string_view subject, std::string_view body) = 0;
    virtual void ShowSmsComposer(std::string_view body) = 0;
    virtual void ScaleImage(const std::filesystem::path& file, float scale) = 0;
    virtual bool SaveImageToGallery(const std::filesystem::path& file) = 0;
};

/// Hands pages and mail to the desktop's programs. The dialogs that a desktop lacks are only noted.
class DesktopNativeDialogs : public NativeDialogs {
public:
    void AskForReview(int launchCount, int hoursUntilFirstPrompt, int hoursBetweenPrompts, std::string_view title,
                      std::string_view message, bool forOtherStore) override;
    void ShowWebView(std::string_view url) override;
    void ShowProgressDialog(std::string_view title, std::string_view message) override;
    void HideProgressDialog() override { isProgressShown = false; }
    void ShowAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttons) override;
    void ShowEmailComposer(std::string_view toAddress, std::string_view subject, std::string_view body) override;
    void ShowSmsComposer(std::string_view body) override;
    void ScaleImage(const std::filesystem::path& file, float scale) override;
    /// The file's own folder serves as the gallery.
    bool SaveImageToGallery(const std::filesystem::path& file) override;

    /// "Alert: title | message | buttons" and the like, oldest first.
    std::vector<std::string> shown;
    bool isProgressShown = false;

private:
    void Note(std::string dialog);
};
