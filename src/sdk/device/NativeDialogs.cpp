/*
 * Stands in for a phone's dialogs: pages and mail go to the device as URLs, and the other dialogs
 * become a line of text in the log and in the list of those shown. No dialog here waits for an
 * answer or reports a button.
 */
#include "sdk/device/NativeDialogs.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/render/Image.h"
#include "sdk/device/Device.h"

NativeDialogs& NativeDialogs::Current() {
    return PerRun<DesktopNativeDialogs>();
}

void DesktopNativeDialogs::AskForReview(int, int, int, std::string_view title, std::string_view message, bool) {
    // The launch count and the hours are ignored, so each call notes a prompt.
    Note(fmt::format("Review: {} | {}", title, message));
}

void DesktopNativeDialogs::ShowWebView(std::string_view url) {
    Device::Current().OpenUrl(url);
}

void DesktopNativeDialogs::ShowProgressDialog(std::string_view title, std::string_view message) {
    isProgressShown = true;
    Note(fmt::format("Progress: {} | {}", title, message));
}

void DesktopNativeDialogs::ShowAlert(std::string_view title, std::string_view message,
                                     const std::vector<std::string>& buttons) {
    Note(fmt::format("Alert: {} | {} | {}", title, message, Join(buttons, ", ")));
}

void DesktopNativeDialogs::ShowEmailComposer(std::string_view toAddress, std::string_view subject,
                                             std::string_view body) {
    // Subject and body are encoded because a bare "&" in either would start a new field of the
    // mailto address.
    Device::Current().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", toAddress, UrlEncode(subject), UrlEncode(body)));
}

void DesktopNativeDialogs::ShowSmsComposer(std::string_view body) {
    Note(fmt::format("Text message: {}", body));
}

void DesktopNativeDialogs::ScaleImage(const std::filesystem::path& file, float scale) {
    // At least one pixel is kept on each side: 3 pixels at a scale of 0.1 give 0.3, which rounds
    // to 0 and is raised to 1. The result replaces the file it was read from.
    const auto scaled = [scale](int pixels) { return std::max(1, RoundToInt(static_cast<float>(pixels) * scale)); };
    const std::optional<Image> image = Image::Load(file);
    if (!image || !image->Resized(scaled(image->Width()), scaled(image->Height())).SavePng(file)) {
        Log::Warning("Could not scale the picture {}", file.string());
    }
}

bool DesktopNativeDialogs::SaveImageToGallery(const std::filesystem::path& file) {
    return Files::Exists(file);
}

void DesktopNativeDialogs::Note(std::string dialog) {
    Log::Info("{}", dialog);
    shown.push_back(std::move(dialog));
}
