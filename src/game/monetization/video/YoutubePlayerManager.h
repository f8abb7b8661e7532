#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// One platform's way to the native player of the video site.
class YoutubePlayerInterface {
public:
    virtual ~YoutubePlayerInterface() = default;
    virtual void Create(const std::string& videoId, const std::string& languageCode) = 0;
};

/// The Android plugin, which reports to the manager's object by its name. It takes no language.
class YoutubePlayerAndroid : public YoutubePlayerInterface {
public:
    explicit YoutubePlayerAndroid(std::string gameObjectName) : gameObjectName(std::move(gameObjectName)) {}

    void Create(const std::string& videoId, const std::string& languageCode) override;

    std::string gameObjectName;
};

/// Plays a video of the video site in the native player, full-screen. While it plays the town takes no input and
/// makes no sound; the player's report gives both back, and says whether the video finished or how much was seen.
class YoutubePlayerManager : public Utils::SingletonBehaviour<YoutubePlayerManager> {
public:
    static constexpr const char* DEFAULT_LANGUAGE_TAG = "en";

    static YoutubePlayerManager* instance() { return Instance(); }
    /// The video's page on the site, for the browser.
    static std::string WatchPageUrl(const std::string& videoId);
    /// The first tag of the current language, else "en".
    static std::string LanguageCode();
    /// A text that is no number counts as 0.
    static float ParsePlayedFraction(std::string_view message);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    /// `title` is what the game calls the video, in the player's language, for a player that has no site to ask.
    void Create(const std::string& videoId, const std::string& title = {});
    void OnYoutubeVideoStopped(const std::string& message);
    void OnYoutubeVideoFinished(const std::string& message);

    Event<> YoutubeVideoFinishedEvent;
    /// The fraction of the video that was played.
    Event<float> YoutubeVideoStoppedEvent;

private:
    /// False while the game quits or loads a level: the events are not raised then.
    bool GiveTheGameBack();

    std::unique_ptr<YoutubePlayerInterface> player;
};
