#include "game/monetization/video/YoutubePlayerManager.h"

#include "engine/base/Text.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "sdk/device/Device.h"

namespace YoutubePlayerManager {
namespace {

constexpr const char* kWatchAddress = "https://www.youtube.com/watch?v=";

std::string LanguageTag() {
    const LocalizationDescription* language = Utils::LocalizationUtils::GetCurrentLocalizationDescription();
    return language && !language->tags.empty() ? language->tags.front() : DEFAULT_LANGUAGE_TAG;
}

}  // namespace

void Create(const std::string& videoId) {
    if (videoId.empty()) {
        return;
    }
    Device::Current().OpenUrl(std::string(kWatchAddress) + UrlEncode(videoId) + "&hl=" + UrlEncode(LanguageTag()));
}

}  // namespace YoutubePlayerManager
