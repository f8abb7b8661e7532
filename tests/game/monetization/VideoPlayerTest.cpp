/*
 * Follows a video from the request to the report that it ended, with a recording player in place
 * of the real one. The manager passes the video id and the name of its scene object to the player,
 * and the reports come back as messages sent to that object. In between, the master volume is
 * zero. The current player, the volume and the text language are shared by the whole process, so
 * the tests put them back.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "game/monetization/video/VideoMenus.h"
#include "game/monetization/video/YoutubePlayerManager.h"
#include "sdk/device/Device.h"
#include "sdk/video/VideoSitePlayer.h"
#include "tests/support/MenuFixture.h"

namespace {

using testing::ElementsAre;

// Keeps each request as one line of text and plays nothing, so a test has to send the stopped or
// finished message itself.
class RecordingPlayer : public VideoSitePlayer {
public:
    void Create(const std::string& videoId, const std::string& receiverName) override {
        played.push_back(videoId + " to " + receiverName);
    }
    std::vector<std::string> played;
};

class VideoPlayerTest : public MenuFixture {
protected:
    VideoPlayerTest() { VideoSitePlayer::SetCurrent(&player); }
    // The recording player is a member and dies with the fixture, so it must be unregistered
    // first. The volume is restored in case a test ends in the middle of a video.
    ~VideoPlayerTest() override {
        VideoSitePlayer::SetCurrent(nullptr);
        SoundListener::SetMasterVolume(1);
    }

    RecordingPlayer player;
    // Must stay above manager: members are initialised in order of declaration, and building this
    // object is what provides the manager's instance.
    SceneObject& host = Build("<YoutubePlayerManager/>");
    YoutubePlayerManager& manager = *YoutubePlayerManager::instance();
};

TEST_F(VideoPlayerTest, APlayedFractionThatIsNoNumberCountsAsNone) {
    // The whole text has to be a number: 0.5x counts as 0, not as 0.5.
    for (const auto& [text, fraction] :
         {std::pair("0.25", 0.25f), {"1", 1.0f}, {"0", 0.0f}, {"", 0.0f}, {"half", 0.0f}, {"0.5x", 0.0f}}) {
        EXPECT_EQ(YoutubePlayerManager::ParsePlayedFraction(text), fraction) << '"' << text << '"';
    }
}

TEST_F(VideoPlayerTest, AVideoSilencesTheTownUntilThePlayerReportsBackByName) {
    std::vector<float> stopped;
    int finished = 0;
    manager.YoutubeVideoStoppedEvent.Subscribe(this, [&](float fraction) { stopped.push_back(fraction); });
    manager.YoutubeVideoFinishedEvent.Subscribe(this, [&] { ++finished; });
    manager.Create("abc");
    EXPECT_THAT(player.played, ElementsAre("abc to " + std::string(host.Name())));
    EXPECT_EQ(SoundListener::MasterVolume(), 0);

    // The fraction travels as text and reaches the subscribers as a number.
    EXPECT_TRUE(host.Send("OnYoutubeVideoStopped", std::string("0.25")));
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
    manager.Create("abc");
    host.Send("OnYoutubeVideoFinished", std::string());
    // Still one entry after two videos, since a finished video raises only its own event.
    EXPECT_THAT(stopped, ElementsAre(0.25f));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
}

TEST_F(VideoPlayerTest, TheVideoSiteSpeaksTheFirstTagOfTheLastDescriptionOfTheLanguage) {
    const std::string before = TextTable::Language();
    GameData::Load(
        R"(<localization id="5091" name="Deutsch" langId="German"><tag>de</tag><tag>de-de</tag></localization>)");
    TextTable::SetLanguage("German");
    EXPECT_EQ(YoutubePlayerManager::LanguageCode(), "de");
    // Both descriptions claim the language German, and the one loaded later wins.
    GameData::Load(R"(<localization id="5092" name="Österreich" langId="German"><tag>de-at</tag></localization>)");
    EXPECT_EQ(YoutubePlayerManager::LanguageCode(), "de-at");
    TextTable::SetLanguage("Klingon");
    EXPECT_EQ(YoutubePlayerManager::LanguageCode(), "en") << "a language without a description";
    TextTable::SetLanguage(before);
}

TEST_F(VideoPlayerTest, TheWatchPageIsOnTheVideoSite) {
    EXPECT_THAT(YoutubePlayerManager::WatchPageUrl("a b"), testing::EndsWith("/watch?v=a%20b"));
    EXPECT_THAT(YoutubePlayerManager::WatchPageUrl("x"), testing::StartsWith("https://"));
}

TEST_F(VideoPlayerTest, TheTutorialsVideoMenuPlaysOnlyAfterTheWarningAndSendsAnUnplayedVideoToTheSite) {
    ASSERT_TRUE(PlayYoutubeVideoMenu::Create(Template("UI/VideoCampaigns/PlayVideoMenu"), "abc", "", ""));
    Tap("PlayVideoMenu/Play");
    // The warning stands between the offer and the player, so declining it must leave the list of
    // played videos empty.
    Tap("VideoBillboardWarningConfirmMenu/No");
    Run();
    EXPECT_THAT(player.played, testing::IsEmpty());
    EXPECT_TRUE(IsShown("PlayVideoMenu")) << "declining the warning leaves the offer open";

    Tap("PlayVideoMenu/Play");
    Tap("VideoBillboardWarningConfirmMenu/Yes");
    EXPECT_THAT(player.played, ElementsAre("abc to " + std::string(host.Name())));
    // A fraction of 0 means that nothing was played, which makes the menu close and open the watch
    // page instead.
    host.Send("OnYoutubeVideoStopped", std::string("0"));
    Run();
    EXPECT_FALSE(IsShown("PlayVideoMenu"));
    EXPECT_THAT(static_cast<DesktopDevice&>(Device::Current()).openedUrls,
                ElementsAre(YoutubePlayerManager::WatchPageUrl("abc")));

    ASSERT_TRUE(PlayYoutubeVideoMenu::Create(Template("UI/VideoCampaigns/PlayVideoMenu"), "def", "", ""));
    Tap("PlayVideoMenu/No");
    Run();
    EXPECT_FALSE(IsShown("PlayVideoMenu"));
    // Still the one video from before; refusing the offer itself starts none.
    EXPECT_EQ(player.played.size(), 1u);
}

}  // namespace
