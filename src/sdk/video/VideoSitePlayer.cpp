/*
 * Plays a pretend video as a card over the game and tells the named receiver how it ended. Create
 * fills in the card after instantiating it, and OnStarted then reads those fields to choose the
 * heading and start the clock. The clock running out and the stop button both end in Report, which
 * lets only the first of them through.
 */
#include "sdk/video/VideoSitePlayer.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"

namespace {

constexpr const char* kCardTemplate = "Sdk/VideoPlayerCard";
constexpr float kFrameSeconds = 0.1f;

VideoSitePlayer*& CurrentPlayer() {
    return PerRun<VideoSitePlayer*>();
}

}  // namespace

VideoSitePlayer& VideoSitePlayer::Current() {
    VideoSitePlayer* player = CurrentPlayer();
    return player ? *player : PretendVideoSitePlayer::Desktop();
}

void VideoSitePlayer::SetCurrent(VideoSitePlayer* player) {
    CurrentPlayer() = player;
}

PretendVideoSitePlayer& PretendVideoSitePlayer::Desktop() {
    return PerRun<PretendVideoSitePlayer>();
}

void PretendVideoSitePlayer::Create(const std::string& videoId, const std::string& receiverName) {
    playedVideoIds.push_back(videoId);
    const std::vector<InterfaceRoot*> roots = FindAllInScene<InterfaceRoot>();
    // With several roots the card goes under the last one found; with none, a root is made for it.
    SceneObject* parent = roots.empty() ? InterfaceRoot::Create().Object() : roots.back()->Object();
    auto* card = Instantiate<PretendVideoCard>(kCardTemplate, parent);
    card->videoId = videoId;
    const auto named = titles.find(videoId);
    card->title = named == titles.end() ? std::string() : named->second;
    card->receiverName = receiverName;
}

void PretendVideoSitePlayer::NameVideo(const std::string& videoId, const std::string& title) {
    titles[videoId] = title;
}

void PretendVideoCard::DeclareFields(Fields& fields) {
    fields.Add("videoLabel", videoLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Operation("Stop", &PretendVideoCard::Stop);
}

void PretendVideoCard::OnStarted() {
    if (videoLabel && title.empty()) {
        videoLabel->SetTextId(PretendVideoSitePlayer::TEXT_UNNAMED);
    } else if (videoLabel) {
        videoLabel->SetPlainText(title);
    }
    StartTask(Play());
}

Task PretendVideoCard::Play() {
    while (secondsPlayed < PretendVideoSitePlayer::VIDEO_SECONDS) {
        if (timeLabel) {
            // The cast drops the fraction, so 3.4 seconds played shows as "0:03 / 0:08".
            timeLabel->SetPlainText(fmt::format("0:{:02} / 0:{:02}", static_cast<int>(secondsPlayed),
                                                static_cast<int>(PretendVideoSitePlayer::VIDEO_SECONDS)));
        }
        co_await Seconds(kFrameSeconds);
        // The clock adds the fixed step, not the time measured, so a full video takes about 80
        // steps.
        secondsPlayed += kFrameSeconds;
    }
    Report("OnYoutubeVideoFinished", "");
}

void PretendVideoCard::Stop() {
    // With 2 of the 8 seconds played this sends "0.250000". The clamp matters because the last
    // step can carry secondsPlayed slightly past 8.
    const float fraction = std::clamp(secondsPlayed / PretendVideoSitePlayer::VIDEO_SECONDS, 0.0f, 1.0f);
    Report("OnYoutubeVideoStopped", std::to_string(fraction));
}

void PretendVideoCard::Report(const char* method, const std::string& message) {
    if (std::exchange(reported, true)) {
        return;
    }
    // The lines below still read receiverName and videoId, so they rely on Destroy leaving this
    // card's memory in place until the call returns.
    Destroy(Object());
    SceneObject* receiver = Scenes::Find(receiverName);
    if (!receiver || !receiver->Send(method, message)) {
        Log::Warning("Nobody named {} hears that the video {} has ended", receiverName, videoId);
    }
}
