#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The game's own native player of the video site's videos. It plays one full-screen and reports back to the object
/// of the given name, as a message by method name: "OnYoutubeVideoFinished", or "OnYoutubeVideoStopped" with the
/// fraction played as a decimal text.
class VideoSitePlayer {
public:
    /// The plugin's Android class, whose static "create" takes the video id and the receiver's name.
    static constexpr const char* ANDROID_CLASS = "com.quillmarch.plugin.youtubeplayer.YoutubePlayer";

    /// The desktop's pretend player unless a test has put another in its place.
    static VideoSitePlayer& Current();
    /// Null goes back to the pretend one.
    static void SetCurrent(VideoSitePlayer* player);

    virtual ~VideoSitePlayer() = default;
    virtual void Create(const std::string& videoId, const std::string& receiverName) = 0;
    /// What the game calls a video that it is about to play. The site's own player shows the site's title, and needs
    /// none of this.
    virtual void NameVideo(const std::string& /*videoId*/, const std::string& /*title*/) {}
};

class Label;
class PretendVideoCard;

/// The desktop has no such plugin: its player is a card over the game whose bar runs for a few seconds, and whose
/// stop button reports how much of the video was seen. Having no site to ask, it heads the card with the title that
/// the game gave the video, or with a plain "video" for one that the game did not name; never with its id.
class PretendVideoSitePlayer : public VideoSitePlayer {
public:
    static constexpr float VIDEO_SECONDS = 8;
    static constexpr const char* TEXT_UNNAMED = "VideoPlayerCardUnnamed";

    static PretendVideoSitePlayer& Desktop();

    void Create(const std::string& videoId, const std::string& receiverName) override;
    void NameVideo(const std::string& videoId, const std::string& title) override;

    /// Oldest first.
    std::vector<std::string> playedVideoIds;

private:
    std::map<std::string, std::string> titles;
};

/// The pretend player's card.
class PretendVideoCard : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    /// Reports the fraction seen so far.
    void Stop();

    std::string videoId;
    /// Empty for a video that the game did not name.
    std::string title;
    std::string receiverName;

private:
    Task Play();
    void Report(const char* method, const std::string& message);

    Ref<Label> videoLabel;
    Ref<Label> timeLabel;
    float secondsPlayed = 0;
    bool reported = false;
};
