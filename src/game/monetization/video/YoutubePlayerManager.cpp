/*
 * Hands a video to the native player with the game's input off and its sound muted, and undoes
 * both when the player reports back. Reports reach the manager as text, addressed by the name of
 * its scene object. Each report first goes through GiveTheGameBack, whose result decides whether
 * the matching event is raised.
 */
#include "game/monetization/video/YoutubePlayerManager.h"

#include <charconv>

#include "engine/audio/SoundSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "sdk/video/VideoSitePlayer.h"

namespace {

constexpr DeploymentSetting kVideoSiteUrl{"VIDEO_SITE_URL"};

}  // namespace

void YoutubePlayerAndroid::Create(const std::string& videoId, const std::string& /*languageCode*/) {
    VideoSitePlayer::Current().Create(videoId, gameObjectName);
}

std::string YoutubePlayerManager::WatchPageUrl(const std::string& videoId) {
    // The id is encoded so that its characters cannot change the query: "a&b" becomes "a%26b" and
    // does not start a second parameter.
    return kVideoSiteUrl.Get() + "/watch?v=" + UrlEncode(videoId);
}

std::string YoutubePlayerManager::LanguageCode() {
    // Of several descriptions of the current language, the last one counts.
    const std::string current = Utils::LocalizationUtils::GetCurrentLanguage();
    const LocalizationDescription* language = nullptr;
    for (const LocalizationDescription* description :
         DescriptionDatabase::FindDescriptions<LocalizationDescription>()) {
        if (description->langId == current) {
            language = description;
        }
    }
    // The list of tags is checked because front() on an empty list is undefined; no description
    // and no tags both give the default.
    return language && !language->tags.empty() ? language->tags.front() : DEFAULT_LANGUAGE_TAG;
}

// The whole text has to be a number: "0.5" gives 0.5, but "0.5s" leaves a character over and gives
// 0. The range is not checked, so "2" gives 2.
float YoutubePlayerManager::ParsePlayedFraction(std::string_view message) {
    float fraction = 0;
    const auto [end, error] = std::from_chars(message.data(), message.data() + message.size(), fraction);
    if (message.empty() || error != std::errc() || end != message.data() + message.size()) {
        Log::Warning("The video player reported \"{}\" played, which is no number: it counts as none", message);
        return 0;
    }
    return fraction;
}

void YoutubePlayerManager::DeclareFields(Fields& fields) {
    fields.Operation("OnYoutubeVideoStopped", &YoutubePlayerManager::OnYoutubeVideoStopped);
    fields.Operation("OnYoutubeVideoFinished", &YoutubePlayerManager::OnYoutubeVideoFinished);
}

void YoutubePlayerManager::OnCreated() {
    RegisterInstance();
    // The name is copied now, so the player goes on reporting to this name even if the object is
    // renamed later.
    player = std::make_unique<YoutubePlayerAndroid>(std::string(Object()->Name()));
}

// Input and sound go off before the player opens, and the title is passed on before the video it
// names is created. GiveTheGameBack is the counterpart that restores both.
void YoutubePlayerManager::Create(const std::string& videoId, const std::string& title) {
    DisableInputsScriptDescription::Execute();
    SoundListener::SetMasterVolume(0);
    if (!title.empty()) {
        VideoSitePlayer::Current().NameVideo(videoId, title);
    }
    player->Create(videoId, LanguageCode());
}

// Restores first and judges second, so input and sound return even when the result is false.
// Without a MainController the result is true.
bool YoutubePlayerManager::GiveTheGameBack() {
    // Whenever the report comes, the town must not stay silent and locked.
    EnableInputsScriptDescription::Execute();
    SoundListener::SetMasterVolume(1);
    return !MainController::Instance() || MainController::IsPlaying();
}

void YoutubePlayerManager::OnYoutubeVideoStopped(const std::string& message) {
    if (GiveTheGameBack()) {
        YoutubeVideoStoppedEvent.Fire(ParsePlayedFraction(message));
    }
}

void YoutubePlayerManager::OnYoutubeVideoFinished(const std::string& /*message*/) {
    if (GiveTheGameBack()) {
        YoutubeVideoFinishedEvent.Fire();
    }
}
