/*
 * Plays the game through its menus to check two places that show videos: the rewarded advert stand
 * and the partner billboard. Two fixtures hold the shared steps, and the billboard's builds on the
 * stand's to reuse its analytics filter and screenshot helper. A test first changes what the world
 * will load, such as game data, news or the pretend ad service, then enters the world, taps
 * through the menus and checks screens, sound and the methods sent to the server. TakeMethods and
 * TakeCommands hand over what has gathered and start afresh, so calling one before a step limits
 * the next check to that step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LocalBackend.h"
#include "backend/services/Downloads.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/market/shop/ShopHelp.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "game/monetization/ads/VideoAdStand.h"
#include "game/monetization/video/VideoBillboardMenus.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/monetization/video/YoutubePlayerManager.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/video/VideoSitePlayer.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class AdvertsJourney : public Journey {
protected:
    // Looks the stand up on each call and dereferences it unchecked, so a stand must already
    // exist. WaitUntilLit polls the instance itself for that reason, and the friend's town test
    // asserts it first.
    static VideoAdStand& Stand() { return *VideoAdStand::instance(); }

    // The stand is an object in the world, so the camera has to be centred on it before a tap by
    // name or a screenshot can reach it. The short wait gives the camera time to arrive.
    void LookAtTheStand() {
        const Vec3 stand = Stand().Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(stand.x, stand.z, {}, {}, {}, 0);
        game.Wait(0.3);
    }

    void WaitUntilLit() {
        // The instance is tested before IsLit, so the wait can begin while no stand has been made
        // yet.
        game.WaitUntil([] { return VideoAdStand::instance() && VideoAdStand::instance()->IsLit(); }, "a lit stand");
    }

    /// Taps the stand and says yes.
    void StartAVideo() {
        // Needs a lit stand and a working network; without either, no advert card comes and one of
        // the waits below fails.
        LookAtTheStand();
        game.Tap("VideoStand");
        game.WaitFor("VideoAdMenu");
        game.Tap("VideoAdMenu/Yes");
        // Returns as soon as the card is up, with the advert still running. The caller decides
        // whether to wait it out or close it early.
        game.WaitFor("AdvertCard");
    }

    /// What the player did at the stand or the billboard, as analytics heard it, oldest first.
    std::vector<std::string> ActionsOn(std::string_view uiType) {
        std::vector<std::string> actions;
        for (const JsonValue& event : Collected("uiInteraction")) {
            // Events of other UI types are passed over and the rest keep their order, which the
            // ElementsAre checks rely on.
            if (event["UIType"].AsString() == uiType) {
                actions.push_back(event["UIAction"].AsString());
            }
        }
        return actions;
    }
    std::vector<std::string> StandActions() { return ActionsOn("Advert Billboard"); }

    void Shot(const std::string& name) {
        // The pause lets menus and camera come to rest before the picture is kept. It also uses up
        // game time, which counts when a video or a timed wait is running.
        game.Wait(1.5);
        KeepShot(name);
    }
};

}  // namespace

TEST_F(AdvertsJourney, AWatchedVideoPaysOnceAndTheStandIsDarkUntilItsWaitEnds) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    EXPECT_FALSE(game.Wire("/adconfig_android.xml").empty()) << "the ad configuration is fetched at each start";
    LookAtTheStand();
    Shot("video-stand-lit");
    // Drops what entering the world sent, so the CompleteVideoAd found further down must come from
    // this video.
    TakeMethods();

    StartAVideo();
    Shot("advert-card");
    // One second past the advert's length, so it has run out before the card is closed. The same
    // Close button tapped earlier pays nothing, as the next test shows.
    game.Wait(PretendAdMediation::ADVERT_SECONDS + 1);
    EXPECT_TRUE(game.Shows("Done!"));
    game.Tap("AdvertCard/Sheet/Close");
    game.WaitFor("VideoAdRewardMenu");
    Shot("video-reward");
    // Read while the reward menu is open and before Collect, to give the balance that the later
    // check compares with.
    const int coins = MainController::GetLocalPlayer()->Coins();
    game.Tap("VideoAdRewardMenu/Collect");
    game.Wait(2);
    EXPECT_THAT(TakeMethods(), Contains("CompleteVideoAd"));
    EXPECT_FALSE(Stand().IsLit());
    const auto* item = Stand().videoAdItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->RewardsLeft().size(), 3u) << "one of the day's four rewards was taken";
    EXPECT_GE(MainController::GetLocalPlayer()->Coins(), coins);

    // Nine minutes and the two seconds after them make 542 seconds, still short of the 600 between
    // videos. The 90 seconds skipped next bring it to 632, past the end of the wait.
    game.Skip(9 * 60);
    game.Wait(2);
    EXPECT_FALSE(Stand().IsLit()) << "ten minutes between videos";
    game.Skip(90);
    WaitUntilLit();
    // Counting waits for the analytics to go out, which takes time of its own.
    EXPECT_EQ(CountReported("adGift"), 1);
    EXPECT_THAT(StandActions(), testing::ElementsAre("Entry Tap", "Watch START"));

    ReloadIntoWorld();
    // The item is fetched again from the reloaded world's stand instead of reusing the pointer
    // taken before the reload.
    const auto* reloaded = Stand().videoAdItem();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->RewardsLeft().size(), 3u) << "the pool is kept by the server";
}

TEST_F(AdvertsJourney, AnAdvertClosedEarlyPaysNothingAndGivesTheTownBack) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    TakeMethods();
    StartAVideo();
    game.Wait(1);
    game.Tap("AdvertCard/Sheet/Close");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("VideoAdRewardMenu"));
    EXPECT_THAT(TakeMethods(), Not(Contains("CompleteVideoAd")));
    // No time is skipped here, so the stand lighting again shows that an advert closed early does
    // not start the ten-minute wait. Tapping it once more proves that it still offers a video.
    WaitUntilLit();
    LookAtTheStand();
    game.Tap("VideoStand");
    game.WaitFor("VideoAdMenu");
}

TEST_F(AdvertsJourney, AnAdvertThatWillNotLoadIsAskedForFourTimesAndTheStandStaysDark) {
    // Set before the world is entered, because the first load is asked for without any tap. Set
    // later, it could miss that first request and change the count.
    PretendAdMediation::Desktop().failsToLoad = true;
    EnterWorld({.level = 5});
    game.Wait(5);
    EXPECT_FALSE(Stand().IsLit());
    EXPECT_EQ(PretendAdMediation::Desktop().requestedAdUnitIds.size(), 4u) << "one load and three more tries";
}

TEST_F(AdvertsJourney, WithoutANetworkAConfirmedTapShowsNothingAndTheStandStaysLit) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    // The network goes only after the stand is lit, so an advert is already loaded and the refusal
    // happens at the confirmed tap, not while loading.
    Settings::Set("device.network", "none");
    LookAtTheStand();
    game.Tap("VideoStand");
    game.WaitFor("VideoAdMenu");
    game.Tap("VideoAdMenu/Yes");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("AdvertCard"));
    EXPECT_TRUE(Stand().IsLit());
    Settings::Set("device.network", "");
    // The same stand can still play a video after the refused tap, so that tap used up neither the
    // advert nor the reward.
    StartAVideo();
}

/// The stand's video ad with one row from level 3, and only the requirements given.
std::string VideoAdWith(std::string_view requirements) {
    // The single pair of braces is where fmt puts the requirements; any other brace added to this
    // XML must be doubled. A level 5 player is served by the level 3 row, as no higher one exists.
    // Both rewards are coins, 60 or 90, so a test can expect the balance to rise whichever is
    // drawn. PT10M is a delay of ten minutes.
    return fmt::format(R"(<videoAd id="450001" name="VideoAd" playDelay="PT10M" spenderPlayDelay="PT5M">
        <rewards level="3" videosPerDay="3" spenderVideosPerDay="4"><coin min="60"/><coin min="90"/></rewards>
        {}</videoAd>)",
                       requirements);
}

TEST_F(AdvertsJourney, WithoutSurveyRequirementsTheStandWaitsForASurveyThatNeverComes) {
    // Gives the skip requirements but leaves out the survey ones. The data is changed before the
    // world is entered so that the stand starts out with it.
    ChangeGameData(VideoAdWith("<skipVideoRequirements><havePurchasedIAPRequirement/></skipVideoRequirements>"));
    EnterWorld({.level = 5});
    game.Wait(10);
    EXPECT_FALSE(Stand().IsLit());
    // An empty list tells this case from a failed load, where the stand is dark as well but four
    // requests have been made.
    EXPECT_TRUE(PretendAdMediation::Desktop().requestedAdUnitIds.empty()) << "no advert is asked for";
}

TEST_F(AdvertsJourney, WithoutSkipRequirementsEveryoneTakesTheRewardWithoutAVideo) {
    // The opposite case: a survey requirement that is never met and no skip requirements, so
    // nobody has to watch a video and Yes leads straight to the reward.
    ChangeGameData(VideoAdWith("<surveyRequirements><falseRequirement/></surveyRequirements>"));
    EnterWorld({.level = 5});
    WaitUntilLit();
    LookAtTheStand();
    game.Tap("VideoStand");
    game.WaitFor("A Treat for You");
    // Taken before Yes is tapped, so the later comparison holds whether the reward is added on
    // confirming or on collecting.
    const int coins = Player().Coins();
    game.Tap("VideoAdMenu/Yes");
    game.WaitFor("VideoAdRewardMenu");
    EXPECT_FALSE(game.Shows("AdvertCard"));
    EXPECT_TRUE(PretendAdMediation::Desktop().requestedAdUnitIds.empty());
    // Checked before Collect is tapped: the server hears of the reward by the time its menu is
    // open.
    EXPECT_THAT(TakeMethods(), Contains("CompleteVideoAd"));
    game.Tap("Collect");
    game.WaitUntil([coins] { return Player().Coins() > coins; }, "the reward");
    EXPECT_FALSE(Stand().IsLit()) << "the next waits for its delay";
}

TEST_F(AdvertsJourney, TheStandStaysDarkBelowTheFirstRowAndLightsWhenItIsReached) {
    EnterWorld({.level = 2});
    game.Wait(3);
    EXPECT_FALSE(Stand().IsLit());
    // The level rises in the running world with no reload, so the stand has to notice the change
    // by itself.
    LevelUpByTheMenu();
    WaitUntilLit();
}

TEST_F(AdvertsJourney, InAFriendsTownTheStandStaysDarkThoughAVideoIsReady) {
    EnterWorld({.level = 5});
    WaitUntilLit();
    // The friend's town is a copy of the player's own with another userId. Level and stand stay
    // the same, so only the visit can explain why the stand is dark.
    JsonValue friendsTown = game.Player();
    friendsTown.Set("userId", "neighbour");
    LoadLevel::ReloadGameWithData(Utils::JsonNode::Create<LocalPlayerNode>(friendsTown.ToString()),
                                  VisitFriendSource::Other);
    WaitForWorld();
    ASSERT_TRUE(MainController::IsVisitingFriend());
    game.Wait(5);
    ASSERT_TRUE(VideoAdStand::instance()) << "the friend's town has its stand";
    EXPECT_FALSE(Stand().IsLit());
    // Calls the handler directly instead of tapping, so the refusal is tested in the stand itself
    // and does not depend on whether a tap would reach it.
    Stand().OnClick();
    game.Wait(1);
    EXPECT_FALSE(game.Shows("VideoAdMenu")) << "a tap asks nothing";
}

namespace {

class BillboardJourney : public AdvertsJourney {
protected:
    static Building& Billboard() {
        Building* building = BuildingManager::Instance()->GetBuildingWithComponent<VideoBillboardBuilding>();
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot be
        // used in a function that returns a reference. Call this only after the world is loaded.
        EXPECT_TRUE(building) << "the billboard stands in the town";
        return *building;
    }

    void TapTheBillboard() {
        // The campaigns come with the news, so which menu a tap opens is settled only after that
        // data has loaded.
        game.WaitUntil([] { return DynamicDataLoader::Instance()->IsDataLoaded(); }, "the news");
        const Vec3 billboard = Billboard().Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(billboard.x, billboard.z, {}, {}, {}, 0);
        // Besides keeping the picture, Shot waits 1.5 seconds, which gives the camera time to
        // reach the billboard before the tap.
        Shot("billboard-in-town");
        game.Tap("VideoBillboard");
    }

    /// Picks the lemonade film and says yes to the warning.
    void PlayTheFirstVideo() {
        // Starts from the open town with no menu in the way, and returns with the film running and
        // the town muted. The caller has to stop the film or wait for its end.
        TapTheBillboard();
        game.WaitFor("CampaignMenu");
        game.Tap("11_LemonadeStand/Watch");
        game.WaitFor("VideoBillboardWarningConfirmMenu");
        game.Tap("VideoBillboardWarningConfirmMenu/Yes");
        game.WaitFor("VideoPlayerCard");
    }
};

}  // namespace

TEST_F(BillboardJourney, AWatchedPartnerVideoEndsOnItsLinks) {
    EnterWorld({.level = 5});
    game.WaitUntil([] { return DynamicDataLoader::Instance()->IsDataLoaded(); }, "the news");
    // Gives the billboard a moment to change its content after the news arrives, before that
    // content is checked by name.
    game.Wait(1);
    EXPECT_EQ(Billboard().Content()->Name(), "Buildings/Adverts/BillboardActive") << "a campaign runs";
    TapTheBillboard();
    game.WaitFor("CampaignMenu");
    EXPECT_TRUE(game.Shows("The Lemonade Stand"));
    EXPECT_TRUE(game.Shows("A Day in the Orchard"));
    Shot("billboard-campaign");
    game.Tap("11_LemonadeStand/Watch");
    game.WaitFor("VideoBillboardWarningConfirmMenu");
    Shot("billboard-warning");
    game.Tap("VideoBillboardWarningConfirmMenu/Yes");
    game.WaitFor("VideoPlayerCard");
    EXPECT_EQ(game.TextOf("VideoPlayerCard/Sheet/Video"), "The Lemonade Stand") << "the film plays under its title";
    // Only texts that show a raw id fail the test; whatever else FindUnfinished reports is let
    // through.
    for (const Unfinished& found : FindUnfinished()) {
        EXPECT_NE(found.kind, Unfinished::Kind::IdAsText) << found.Describe();
    }
    EXPECT_EQ(SoundListener::MasterVolume(), 0) << "the town is silent while the video plays";
    Shot("billboard-player");
    // This menu opens when the film ends by itself, so the wait must allow for the film's whole
    // length and a margin of five seconds.
    game.WaitFor("PlayedVideoBillboardMenu", PretendVideoSitePlayer::VIDEO_SECONDS + 5);
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
    EXPECT_TRUE(game.Shows("Get the recipe"));
    EXPECT_TRUE(game.Shows("Visit Fizzwell"));
    EXPECT_TRUE(
        game.Shows(fmt::format("Thanks for watching, {}!\nFizzwell has a recipe for you.", *Player().GetFirstName())));
    // The campaign's texts are shown as the news gives them. Had one been looked up as a table id,
    // it would appear among the missed ids.
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty()) << "the news's own text is no id of the tables";
    Shot("billboard-played");
    EXPECT_THAT(PretendVideoSitePlayer::Desktop().playedVideoIds, Contains("pellbrook-lemonade"));
    EXPECT_THAT(ActionsOn("Partner Billboard"), testing::ElementsAre("Entry Tap", "Watch START", "Watch FINISH"));
    game.Tap("PlayedVideoBillboardMenu/Links/00");
    EXPECT_THAT(ActionsOn("Partner Billboard"), Contains("Tap Link"));
}

namespace {

/// The lines of a label as it is laid out, each without the spaces at its ends.
std::vector<std::string> LinesOf(const Label& label) {
    // A change in the pen's height starts a new line, so heights 10, 10, 34 give two lines. This
    // needs the glyphs in reading order and exactly one height for each line.
    std::vector<std::u32string> lines;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : label.Layout().glyphs) {
        // The baseline is empty at first, so the first glyph opens a line and back() is never
        // called on an empty list. A label without glyphs gives no lines.
        if (!baseline || glyph.pen.y != *baseline) {
            baseline = glyph.pen.y;
            lines.emplace_back();
        }
        lines.back() += glyph.letter;
    }
    std::vector<std::string> shown;
    for (const std::u32string& line : lines) {
        // Without the trim, a space left at a line break would make a single word look like two to
        // a caller that searches for spaces.
        shown.push_back(Trim(EncodeUtf8(line)));
    }
    return shown;
}

}  // namespace

/// The card that thanks for a film says its words in lines of two words or more: none is left alone on a line, for a
/// short name, a common one or a long one, in either language and at every size.
TEST_F(BillboardJourney, EachFilmsThanksCardLeavesNoWordAloneOnALine) {
    EnterWorld({.level = 5});
    game.WaitUntil([] { return DynamicDataLoader::Instance()->IsDataLoaded(); }, "the news");
    VideoCampaignDescription* campaign = Billboard().Object()->Get<VideoBillboardBuilding>()->GetActiveCampaign();
    ASSERT_NE(campaign, nullptr);
    auto* avatar = Player().GetGameActorItem()->FindComponent<PlayerAvatarComponent>();
    for (const char* language : {"English", "Spanish"}) {
        // Language and name are both set before a card is created, so that its message is built
        // from them. Each film is tried in two languages with three names, which makes six cards
        // for each.
        Utils::LocalizationUtils::SetCurrentLanguage(language);
        for (const char* name : {"Jo", "Lucia", "Bartholomew"}) {
            ASSERT_TRUE(avatar->SetFirstName(std::string(name)));
            for (const Ptr<VideoDescription>& video : campaign->videos) {
                // Opens the thanks card directly, so no film has to be played for each
                // combination.
                ASSERT_NE(PlayedVideoBillboardMenu::Create(campaign, video.Get()), nullptr);
                game.WaitFor("PlayedVideoBillboardMenu/Message");
                AtEverySize([&](const std::string& size) {
                    const Label& message = *game.Object("PlayedVideoBillboardMenu/Message").Get<Label>();
                    // A cut message would hide its last words, and the line check below would then
                    // judge only part of the text.
                    EXPECT_FALSE(message.Layout().isCut) << message.Text();
                    for (const std::string& line : LinesOf(message)) {
                        // The lines are already trimmed, so a space found here lies between two
                        // words: "Thanks for" passes, while "watching," alone fails.
                        EXPECT_NE(line.find(' '), std::string::npos)
                            << "\"" << line << "\" alone in \"" << message.Text() << "\" at " << size;
                    }
                });
                game.PressKey(Key::Escape);
                // The old card must be gone before the next is made; otherwise WaitFor could find
                // the previous message and the wrong text would be measured.
                game.WaitUntil([this] { return !game.Shows("PlayedVideoBillboardMenu"); }, "the card gone");
            }
        }
    }
}

TEST_F(BillboardJourney, AVideoStoppedHalfWayGivesTheTownBackAndStillThanksThePlayer) {
    EnterWorld({.level = 5});
    PlayTheFirstVideo();
    game.Wait(PretendVideoSitePlayer::VIDEO_SECONDS / 2);
    game.Tap("VideoPlayerCard/Sheet/Stop");
    game.WaitFor("PlayedVideoBillboardMenu");
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
    EXPECT_THAT(TakeMethods(), Not(Contains("ViewBillboardVideo"))) << "no quest asked for it";
    const std::vector<JsonValue> events = Collected("uiInteraction");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["UIAction"].AsString(), "Exit Video Early");
    // Stopped at half its length, the film has about 50 percent left. The margin of 15 allows for
    // the time that the menus and taps take.
    EXPECT_NEAR(events.back()["progressRemainingPerc"].AsDouble(), 50, 15);
    EXPECT_EQ(events.back()["playVideoInBrowser"].AsString(), "False");
    // Escape closes only the thanks card. The campaign menu is still open beneath it, so the
    // second film can be picked without tapping the billboard again.
    game.PressKey(Key::Escape);
    game.Wait(1);
    game.Tap("12_OrchardDay/Watch");
    game.WaitFor("VideoBillboardWarningConfirmMenu");
}

TEST_F(BillboardJourney, AQuestsTapAndFilmAreJournalledOnceEachWithTheirRewards) {
    // The two tasks match what PlayTheFirstVideo does: one tap on the billboard, then video 11,
    // the entry named 11_LemonadeStand. One call therefore fulfils both.
    ChangeGameData(R"(<storyQuest id="310001" name="QuestBillboard" actorId="1503">
        <tasks>
          <questProgress id="1" action="TapBillboard" count="1" skipCash="1"/>
          <viewBillboardVideo id="2" action="ViewBillboardVideo" count="1" videoCampaignId="920501" videoId="11"
                              skipCash="1"/>
        </tasks>
        <loot><entry><coin min="5"/></entry></loot></storyQuest>)");
    // The story is left undone so that the story quest above can become active.
    EnterWorld({.level = 5, .isStoryDone = false});
    game.WaitUntil([] { return Player().GetQuestItem()->GetActiveQuest(310001) != nullptr; }, "the quest");
    game.Wait(2);
    TakeCommands();
    // Each of the billboard's commands, as it reached the server.
    const auto journalled = [this] {
        // Each call empties the list of commands, so the second use below sees only what the
        // second viewing sent.
        std::vector<std::string> found;
        for (const JsonValue& command : TakeCommands()) {
            const std::string method = command["method"].AsString();
            if (method == "TapPartnerBillboard" || method == "ViewBillboardVideo") {
                found.push_back(command.ToString());
            }
        }
        return found;
    };

    PlayTheFirstVideo();
    EXPECT_THAT(
        journalled(),
        testing::ElementsAre(
            AllOf(HasSubstr("TapPartnerBillboard"), HasSubstr("questRewards"), HasSubstr("LootQuestTaskRewardNode")),
            AllOf(HasSubstr("ViewBillboardVideo"), HasSubstr("questRewards"), HasSubstr("LootQuestTaskRewardNode"))))
        << "the film's task is paid when it starts, however little of it is watched";
    game.Tap("VideoPlayerCard/Sheet/Stop");
    game.WaitFor("PlayedVideoBillboardMenu");
    // The quest can be completed only after the task rewards have been handed over, so the check
    // waits until none is pending.
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the rewards reached the quest");
    EXPECT_TRUE(Player().GetQuestItem()->GetActiveQuest(310001)->CanComplete());

    // The first Escape closes the thanks card and the second the campaign menu, which leaves the
    // town clear for another tap on the billboard.
    game.PressKey(Key::Escape);
    game.Wait(1);
    game.PressKey(Key::Escape);
    game.Wait(1);
    PlayTheFirstVideo();
    game.Tap("VideoPlayerCard/Sheet/Stop");
    game.WaitFor("PlayedVideoBillboardMenu");
    EXPECT_THAT(journalled(), testing::IsEmpty()) << "done tasks hand nothing back";
}

TEST_F(BillboardJourney, APictureThatIsNoPictureLeavesItsPlaceEmptyAndTheFilmStillPlays) {
    GetBackend().server.WithStore([](Backend::Store& store) {
        // The file exists and downloads normally, but its content is text. This tests a picture
        // that cannot be read, not one that cannot be found.
        Backend::Publish(store, "/news/images/lemonade-preview.png", "no picture at all");
    });
    std::vector<std::string> missing;
    // Listening starts before the world is entered, to catch pictures fetched early. The listener
    // holds a reference to the local list and must be removed before that list goes out of scope.
    const Log::ListenerId listener = Log::AddListener([&missing](Log::Level, const std::string& line) {
        if (line.find("picture did not come") != std::string::npos) {
            missing.push_back(line);
        }
    });
    EnterWorld({.level = 5});
    TapTheBillboard();
    game.WaitFor("CampaignMenu");
    game.Wait(2);
    Log::RemoveListener(listener);
    EXPECT_THAT(missing, Contains(HasSubstr("lemonade-preview.png"))) << "the screen's and the entry's";
    EXPECT_FALSE(game.Shows("11_LemonadeStand/Loading")) << "the spinner goes when the download ends";
    EXPECT_TRUE(game.Shows("11_LemonadeStand/Image"));
    EXPECT_TRUE(game.CanTap("12_OrchardDay/Watch"));
    game.Tap("11_LemonadeStand/Watch");
    game.WaitFor("VideoBillboardWarningConfirmMenu");
    game.Tap("VideoBillboardWarningConfirmMenu/Yes");
    game.WaitFor("PlayedVideoBillboardMenu", PretendVideoSitePlayer::VIDEO_SECONDS + 5);
}

TEST_F(BillboardJourney, AReportWhileTheTownLoadsStillGivesTheSoundAndTheKeysBack) {
    EnterWorld({.level = 5});
    PlayTheFirstVideo();
    // These two checks make sure that sound and keys really are off, so that finding them on again
    // later means something.
    ASSERT_EQ(SoundListener::MasterVolume(), 0);
    ASSERT_TRUE(KeyboardShortcutSettings::AreKeyboardShortcutsDisabled());
    JsonValue friendsTown = game.Player();
    friendsTown.Set("userId", "neighbour");
    LoadLevel::ReloadGameWithData(Utils::JsonNode::Create<LocalPlayerNode>(friendsTown.ToString()),
                                  VisitFriendSource::Other);
    // The new town has begun to load but is not ready. Nothing down to WaitForWorld may let game
    // time pass, or the report would arrive after the load.
    ASSERT_FALSE(MainController::IsPlaying());
    int stopped = 0;
    YoutubePlayerManager* player = YoutubePlayerManager::instance();
    ASSERT_TRUE(player);
    const auto listener = Make<Managed>();
    player->YoutubeVideoStoppedEvent.Subscribe(listener.Get(), [&stopped](float) { ++stopped; });
    // Sends the stop message to the player's object by name, since the Stop button cannot be
    // relied on during a load. Sound and keys must return even though the stop event is held back
    // from its subscribers.
    player->Object()->Send("OnYoutubeVideoStopped", std::string("0.5"));
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
    EXPECT_FALSE(KeyboardShortcutSettings::AreKeyboardShortcutsDisabled());
    EXPECT_EQ(stopped, 0) << "nobody hears of it while the town loads";
    // The callback refers to the local counter, so it is unsubscribed before the test goes on.
    player->YoutubeVideoStoppedEvent.UnsubscribeAll(listener.Get());
    WaitForWorld();
    EXPECT_FALSE(game.Shows("PlayedVideoBillboardMenu"));
}

TEST_F(BillboardJourney, TheLockedBillboardOpensOnlyItsInactiveMenu) {
    // The same news gives a level 5 player a running campaign, so here the level alone keeps the
    // billboard locked.
    EnterWorld({.level = 3});
    game.WaitUntil([] { return DynamicDataLoader::Instance()->IsDataLoaded(); }, "the news");
    game.Wait(1);
    EXPECT_EQ(Billboard().Content()->Name(), "Buildings/Adverts/BillboardLocked");
    TapTheBillboard();
    game.WaitFor("VideoBillboardInactiveMenu");
    Shot("billboard-inactive");
}

namespace {

// Each window opens half an hour before the one before it closes, so there is no gap between
// campaigns until 14:00. The last has no videos, to show that a campaign can run without a
// preview.
constexpr const char* kOverlappingCampaigns = R"(<group>
  <videoCampaign id="920591" name="Morning" menuPrefab="UI/VideoCampaigns/CampaignMenu">
    <times><specificTime startDate="2025-06-02T09:00:00" endDate="2025-06-02T11:00:00"/></times>
    <videos><video id="21" name="Sunrise" videoPrefab="UI/VideoCampaigns/VideoEntry" youtubeId="a"/></videos>
  </videoCampaign>
  <videoCampaign id="920592" name="Noon" menuPrefab="UI/VideoCampaigns/CampaignMenu">
    <times><specificTime startDate="2025-06-02T10:30:00" endDate="2025-06-02T13:00:00"/></times>
    <videos><video id="31" name="Lunch" videoPrefab="UI/VideoCampaigns/VideoEntry" youtubeId="b"/></videos>
  </videoCampaign>
  <videoCampaign id="920593" name="Empty" menuPrefab="UI/VideoCampaigns/CampaignMenu">
    <times><specificTime startDate="2025-06-02T12:30:00" endDate="2025-06-02T14:00:00"/></times>
  </videoCampaign>
</group>)";

}  // namespace

TEST_F(BillboardJourney, TheBillboardTurnsWithItsCampaignsAndShowsOnlyTheRunningOnesVideos) {
    GetBackend().server.WithStore(
        [](Backend::Store& store) { Backend::Publish(store, "/news/news.xml", kOverlappingCampaigns); });
    EnterWorld({.level = 5});
    game.WaitUntil([] { return DynamicDataLoader::Instance()->IsDataLoaded(); }, "the news");
    game.Wait(1);
    auto* billboard = Billboard().Object()->Get<VideoBillboardBuilding>();
    // Turns a missing preview into 0, an id that none of the campaigns' videos has.
    const auto previewId = [billboard] { return billboard->PreviewVideo() ? billboard->PreviewVideo()->id : 0; };
    EXPECT_EQ(previewId(), 21);

    // Counting from a start at 10:00, this lands just after 11:00, when Morning is over and only
    // Noon runs. The next skips reach 13:00, with only Empty running, and 14:00, with none. The
    // five extra seconds carry each step past the closing time.
    game.Skip(3600 + 5);
    game.Wait(1);
    EXPECT_EQ(billboard->GetActiveCampaign()->id, 920592);
    EXPECT_EQ(previewId(), 31) << "the next campaign shows a video of its own";

    game.Skip(2 * 3600);
    game.Wait(1);
    EXPECT_EQ(Billboard().Content()->Name(), "Buildings/Adverts/BillboardActive");
    EXPECT_EQ(previewId(), 0) << "a campaign without videos shows no preview";

    game.Skip(3600);
    game.Wait(1);
    EXPECT_EQ(Billboard().Content()->Name(), "Buildings/Adverts/Billboard") << "no campaign runs";
    TapTheBillboard();
    game.WaitFor("VideoBillboardInactiveMenu");
}

TEST_F(BillboardJourney, TheDecoratingGuidePlaysItsVideoAfterTheWarning) {
    EnterWorld({.level = 5});
    DecorShopInfoMenu::Create();
    game.WaitFor("DecorShopInfoMenu");
    // Each drag pulls one page to its neighbour's place, so the grid moves along until the Paint
    // page and its Watch button can be tapped.
    game.Drag("DecorShopInfoMenu/Pages/View/Grid/Move", "DecorShopInfoMenu/Pages/View/Grid/Drag");
    game.Wait(1);
    game.Drag("DecorShopInfoMenu/Pages/View/Grid/Paint", "DecorShopInfoMenu/Pages/View/Grid/Move");
    game.Wait(1);
    Shot("decor-guide-watch");
    game.Tap("Paint/Watch");
    game.WaitFor("VideoBillboardWarningConfirmMenu");
    game.Tap("VideoBillboardWarningConfirmMenu/Yes");
    game.WaitFor("VideoPlayerCard");
    EXPECT_THAT(PretendVideoSitePlayer::Desktop().playedVideoIds, Contains("pellbrook-decorating"));
    game.Tap("VideoPlayerCard/Sheet/Stop");
    game.Wait(1);
    EXPECT_EQ(SoundListener::MasterVolume(), 1);
}
