/*
 * Carries out what the platforms do differently, which is mostly Android's work of passing
 * requests to NativeDialogs, StorePage and the SMS composer. Each constructor here picks the
 * notification manager that BasePlatform then hands out. AndroidPlatform can also run off Android,
 * which is why the language lookup checks the device before it touches AndroidSystem.
 */
#include "game/foundation/platform/Platforms.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/analytics/notifications/NotificationManagers.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/CollectionUtils.h"
#include "game/social/invites/SmsComposerAndroid.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"
#include "sdk/device/NativeDialogs.h"
#include "sdk/store/StorePage.h"

StandalonePlatform::StandalonePlatform() {
    notificationManager = Make<StandaloneNotificationManager>();
}

NullPlatform::NullPlatform() {
    notificationManager = Make<NullNotificationManager>();
}

AndroidPlatform::AndroidPlatform() {
    notificationManager = Make<AndroidNotificationManager>();
}

std::optional<std::string> AndroidPlatform::GetCurrentLanguage() const {
    if (!Device::IsAndroid()) {
        return BasePlatform::GetCurrentLanguage();
    }
    const AndroidSystem::Locale locale = AndroidSystem::Current().DefaultLocale();
    // The country is lowered before the comparison and in the result. "pt" with "BR" gives
    // "pt-br", while "pt" with "PT" gives plain "pt". The country alone decides, so "en" with "BR"
    // gives "en-br".
    const std::string country = ToLower(locale.country);
    const bool hasOwnTexts = country == "br" || country == "tw" || country == "cn";
    return ToLower(locale.language) + (hasOwnTexts ? "-" + country : "");
}

void AndroidPlatform::AskForReview(int launchCount, int hoursUntilFirstPrompt, int hoursBetweenPrompts,
                                   std::string_view title, std::string_view message) {
    NativeDialogs::Current().AskForReview(launchCount, hoursUntilFirstPrompt, hoursBetweenPrompts, title, message,
                                          false);
}

// A page that does not open is only logged, and the caller learns nothing of it.
void AndroidPlatform::OpenAppPage(const AppID& app) {
    const std::string id = DictionaryExtensions::GetValueOrNull(app.ids, AppStoreIDType::GOOGLE_PLAY);
    if (!StorePage::Current().Open(id)) {
        Log::Warning("The store page of the app \"{}\" could not be opened", id);
    }
}

void AndroidPlatform::ShowWebPage(std::string_view url) {
    NativeDialogs::Current().ShowWebView(url);
}

// The texts go to the composer unescaped, since no link is built here as in the base class. True
// does not mean that anything was sent.
bool AndroidPlatform::OpenMailComposer(std::string_view toAddress, std::string_view subject, std::string_view body) {
    NativeDialogs::Current().ShowEmailComposer(toAddress, subject, body);
    return true;
}

bool AndroidPlatform::OpenMessageComposer(std::string_view body) {
    SmsComposerAndroid::OpenSmsComposer(body);
    return true;
}

// Copies the picture into a folder of the data folder named after the title, then offers that copy
// to the gallery. A title that leads out of the data folder throws. The result is the gallery's
// answer, and the copy stays on the device even when it is false.
bool AndroidPlatform::CopyImageToPhotoAlbum(const Path& path, std::string_view title) {
    const Path album = InDataFolder(title);
    std::filesystem::create_directories(album);
    const std::string name = "screenshot_" + NowUtc().ToLocal().Format("yyyy-MM-dd'T'HH:mm:ss");
    // A second photo within the same second is kept beside the first, never in its place.
    Path copy = album / (name + ".png");
    // With name.png and name_2.png present, the next photo becomes name_3.png. The check is needed
    // because copy_file fails on an existing target.
    for (int number = 2; std::filesystem::exists(copy); ++number) {
        copy = album / fmt::format("{}_{}.png", name, number);
    }
    std::filesystem::copy_file(path, copy);
    return NativeDialogs::Current().SaveImageToGallery(copy);
}

// Only the scale counts here, and the width and height are ignored.
void AndroidPlatform::ResizeScreenshot(const Path& filePath, int, int, float scale) {
    NativeDialogs::Current().ScaleImage(filePath, scale);
}

void AndroidPlatform::ShowNativeLoadingAnimation(std::string_view message) {
    NativeDialogs::Current().ShowProgressDialog("", message);
}

void AndroidPlatform::HideNativeLoadingAnimation() {
    NativeDialogs::Current().HideProgressDialog();
}

void AndroidPlatform::ShowNativeAlert(std::string_view title, std::string_view message,
                                      const std::vector<std::string>& buttons) {
    // Of three buttons the first two are shown. With an empty list no alert appears at all. The
    // constant is signed to match std::ssize, as std::min needs both arguments to have one type.
    constexpr std::ptrdiff_t kMostButtons = 2;
    if (!buttons.empty()) {
        const auto end = buttons.begin() + std::min(std::ssize(buttons), kMostButtons);
        NativeDialogs::Current().ShowAlert(title, message, {buttons.begin(), end});
    }
}
