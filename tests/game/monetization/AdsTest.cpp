/*
 * Tests rewarded videos, the loading of advert configurations and the interstitial manager, with
 * the advert network played by the test. A scripted mediation SDK records requests and showings
 * but raises no events, so a test fires loaded, reward, closed or failed itself and fixes their
 * order. The configuration tests go through the description database, the stored preferences and a
 * routed HTTP answer. The interstitial tests share static state in their manager, which they reset
 * at the end.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/settings/Prefs.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/monetization/ads/AdConfig.h"
#include "game/monetization/ads/InterstitialAds.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "game/monetization/ads/VideoAds.h"
#include "game/monetization/products/IAPDescription.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/device/Device.h"
#include "tests/support/MenuFixture.h"

namespace {

using testing::ElementsAre;

/// Answers nothing by itself: the test raises the notifications.
class ScriptedMediation : public AdMediationSdk {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(const std::string& /*adUnitId*/) override {}
    void LoadRewardedVideoAdapters(const std::vector<std::string>& /*adUnitIds*/) override {}
    void RequestRewardedVideo(const std::string& adUnitId, const std::string& /*keywords*/,
                              const std::string& /*userData*/, double latitude, double /*longitude*/) override {
        requests.push_back(adUnitId);
        lastLatitude = latitude;
    }
    // Only noted: the shown, reward and closed events do not follow unless the test fires them.
    void ShowRewardedVideo(const std::string& adUnitId) override { shown.push_back(adUnitId); }

    std::vector<std::string> requests;
    std::vector<std::string> shown;
    double lastLatitude = 0;
};

// The fixture installs the mediation as the current SDK before it builds the behaviour that
// carries the ad unit id, so the behaviour finds the scripted one from the start.
class AdsTest : public MenuFixture {
protected:
    AdsTest() {
        AdMediationSdk::SetCurrent(&mediation);
        Build(R"(<AdMediationBehaviour androidAdUnitId="unit"/>)");
        Run();
    }
    // The current SDK is a plain global pointer to a member of this fixture, so it is cleared
    // before that member is destroyed.
    ~AdsTest() override { AdMediationSdk::SetCurrent(nullptr); }

    /// Records each completion and preload of the ad.
    void Watch(VideoAd& ad) {
        // Results are appended in the order they arrive. Watching two adverts mixes their results
        // in the same two lists.
        ad.CompletedEvent.Subscribe(this, [this](VideoAd* /*ad*/, bool success) { completed.push_back(success); });
        ad.PreloadFinishedEvent.Subscribe(this,
                                          [this](VideoAd* /*ad*/, bool success) { preloaded.push_back(success); });
    }

    ScriptedMediation mediation;
    std::vector<bool> completed;
    std::vector<bool> preloaded;
};

// A showing is judged when the video closes: a reward before that makes it a success. The second
// round closes without one, which also shows that the first round's reward is not carried over.
TEST_F(AdsTest, AMediationVideoSucceedsOnlyWhenItsRewardCameBeforeItClosed) {
    const auto ad = Make<MediationRewardedVideoAd>();
    Watch(*ad);
    ad->Preload();
    EXPECT_THAT(mediation.requests, ElementsAre("unit"));
    // Without a known location the request carries the SDK's marker for none.
    EXPECT_EQ(mediation.lastLatitude, AdMediationSdk::NO_LOCATION);
    mediation.RewardedVideoLoadedEvent.Fire("unit");
    EXPECT_TRUE(ad->IsAvailable());
    ad->Show();
    mediation.RewardedVideoShownEvent.Fire("unit");
    EXPECT_FALSE(ad->IsAvailable()) << "shown, it is spent";
    // The reward event names a currency and an amount and no ad unit, so the advert has to relate
    // it to the showing in progress.
    mediation.RewardedVideoReceivedRewardEvent.Fire("coins", 1);
    mediation.RewardedVideoClosedEvent.Fire("unit");

    // Fired without a second call to Preload by the test; the advert is ready again, and this
    // counts as another finished preload.
    mediation.RewardedVideoLoadedEvent.Fire("unit");
    ad->Show();
    mediation.RewardedVideoClosedEvent.Fire("unit");
    EXPECT_THAT(preloaded, ElementsAre(true, true));
    EXPECT_THAT(completed, ElementsAre(true, false)) << "the second closed without its reward";
}

TEST_F(AdsTest, AMediationVideoThatFailsEndsItsPreloadOrItsShowing) {
    const auto ad = Make<MediationRewardedVideoAd>();
    Watch(*ad);
    // Nothing has been loaded yet, so the showing fails inside this call and the SDK is not asked
    // to show anything.
    ad->Show();
    EXPECT_THAT(completed, ElementsAre(false)) << "one that is not ready completes at once, and gives input back";
    EXPECT_TRUE(mediation.shown.empty());

    ad->Preload();
    mediation.RewardedVideoLoadFailedEvent.Fire("unit", "no fill");
    EXPECT_THAT(preloaded, ElementsAre(false)) << "so that the stand tries again";

    // A failed load does not end the advert's use: a later loaded event makes it ready again.
    mediation.RewardedVideoLoadedEvent.Fire("unit");
    ad->Show();
    mediation.RewardedVideoFailedToPlayEvent.Fire("unit", "broken");
    EXPECT_FALSE(ad->IsAvailable());
    // Two more completions have come since the first check, and neither was a success.
    EXPECT_THAT(completed, ElementsAre(false, false, false));

    ad->Remove();
    mediation.RewardedVideoLoadedEvent.Fire("unit");
    // The true comes from the load before the removal; the event fired after it adds nothing.
    EXPECT_THAT(preloaded, ElementsAre(false, true)) << "removed, it hears nothing more";
}

// Having a provider and having a video are separate questions: the fake advert counts as supported
// at once, but it is not offered until it is made available.
TEST_F(AdsTest, TheSimpleKindsAndTheManagerAnswerAtOnce) {
    VideoAdManager manager;
    EXPECT_FALSE(manager.HasSupportedAdProviders());
    const auto fake = Make<FakeVideoAd>(false);
    const auto skip = Make<SkipableVideoAd>();
    manager.AddVideoAd(fake);
    EXPECT_TRUE(manager.HasSupportedAdProviders());
    EXPECT_EQ(manager.GetFirstAvailableVideo(), nullptr);
    manager.AddVideoAd(skip);
    EXPECT_EQ(manager.GetFirstAvailableVideo(), skip.Get());
    // Subscribed before MakeAvailable, because that call raises the preload result expected below.
    Watch(*fake);
    fake->MakeAvailable();
    EXPECT_EQ(manager.GetFirstAvailableVideo(), fake.Get()) << "in list order";
    fake->Show();
    Watch(*skip);
    skip->Show();
    EXPECT_THAT(preloaded, ElementsAre(true));
    // One success from the fake and one from the skippable video, both raised inside Show with no
    // frame run in between.
    EXPECT_THAT(completed, ElementsAre(true, true));
}

TEST_F(AdsTest, AListedDeviceModelPlaysNoAdverts) {
    EXPECT_TRUE(VideoAdUtil::IsDeviceModelSupported());
    // Lists the model of the very device running the test, so the check turns from true to false
    // on any machine.
    GameData::Load(
        fmt::format(R"(<adsUnsupportedDevices id="450092" name="Devices"><model>{}</model></adsUnsupportedDevices>)",
                    Device::Current().Model()));
    EXPECT_FALSE(VideoAdUtil::IsDeviceModelSupported());
}

// The text mixes a valid group, a group whose id a product already holds and an entry of another
// kind. The result is false, yet the valid group has been added, so a failed load is not undone as
// a whole.
TEST_F(AdsTest, AnAdConfigurationAddsOnlyItsAdGroupsAndNeverReplacesOtherGameData) {
    GameData::Load(R"(<iap id="80999" name="Coins" skuId="coins_test" defaultUSD="99"/>)");
    const bool loaded = AdConfigManager::LoadAdConfigXml(R"(<group>
        <adConfigGroup id="10091" name="Mine"><adConfig><platform>IOS</platform><admob/></adConfig></adConfigGroup>
        <adConfigGroup id="80999" name="Taken"><adConfig><admob/></adConfig></adConfigGroup>
        <videoAd id="450093" name="Smuggled" playDelay="PT1S"/>
      </group>)");
    EXPECT_FALSE(loaded) << "the group with a product's id fails the text";
    EXPECT_TRUE(DescriptionDatabase::FindDescription<IAPDescription>(80999)) << "the product is still there";
    EXPECT_FALSE(DescriptionDatabase::Contains(450093)) << "no other kind is taken from the text";
    auto* group = DescriptionDatabase::FindDescription<AdConfigGroupDescription>(10091);
    ASSERT_TRUE(group);
    // Having no list differs from having an empty one: the group's only configuration is for iOS,
    // so the optional itself is empty.
    EXPECT_FALSE(group->CreateVideoAds().has_value()) << "no configuration for this platform: no list at all";
    // Text that cannot be parsed is reported through the result as well.
    EXPECT_FALSE(AdConfigManager::LoadAdConfigXml("not xml"));
}

// The counterpart of the missing list: configurations do apply here, so there is a list, but this
// group's id leaves it without videos.
TEST_F(AdsTest, TheSponsoredVideoGroupMakesNoVideos) {
    ASSERT_TRUE(AdConfigManager::LoadAdConfigXml(R"(<group><adConfigGroup id="10003" name="Sponsored">
        <adConfig><platform>ANDROID</platform><admob adUnitId="a"/><vungle/></adConfig>
        <adConfig><chartboost/></adConfig></adConfigGroup></group>)"));
    auto* group = DescriptionDatabase::FindDescription<AdConfigGroupDescription>(10003);
    ASSERT_TRUE(group);
    const std::optional<std::vector<Ptr<VideoAd>>> videos = group->CreateVideoAds();
    ASSERT_TRUE(videos.has_value());
    EXPECT_TRUE(videos->empty());
    // The group names no requirements, and that counts as satisfied.
    EXPECT_TRUE(group->AreRequirementsSatisfied());
}

// Matched as a prefix below, since the manager appends a query to the address it is given.
constexpr const char* kRemoteAdConfig = "https://ads.test/adconfig_android.xml";

/// An ad configuration of one group.
std::string AdConfigOf(int groupId) {
    return fmt::format(
        R"(<group><adConfigGroup id="{}" name="Group"><adConfig><admob/></adConfig></adConfigGroup></group>)", groupId);
}

TEST_F(AdsTest, ADownloadedConfigurationTakesThePlaceOfTheGroupsAndIsWhatTheNextStartReads) {
    // Text cached by an earlier run would be preferred to the built-in text and spoil the first
    // check.
    Prefs::DeleteKey(AdConfigManager::CACHED_ADCONFIG_XML_PREFS_ID);
    // The router holds this by reference, so assigning a new text later changes what the next
    // download returns.
    std::string remote = AdConfigOf(10092);
    std::vector<std::string> asked;
    Http::AddRouter([&](const HttpRequest& request, HttpRoute& route) {
        if (request.url.starts_with(kRemoteAdConfig)) {
            asked.push_back(request.url);
            route.answer = HttpResponse{.status = 200, .body = remote};
        }
    });
    const auto has = [](int groupId) {
        return DescriptionDatabase::FindDescription<AdConfigGroupDescription>(groupId);
    };
    SceneObject& runner = *SceneObject::Create("Runner");
    const auto first = Make<AdConfigManager>();
    first->Init(AdConfigOf(10091), kRemoteAdConfig, runner.Add<Component>());
    EXPECT_TRUE(has(10091)) << "the built-in text, while nothing is cached";
    // The download is not finished within Init; running the scene lets it arrive and be loaded.
    Run(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], testing::MatchesRegex(".*\\?[0-9]+")) << "the clock's ticks keep caches from answering";
    EXPECT_FALSE(has(10091));
    // The downloaded group replaces the built-in one, and is not merged with it.
    EXPECT_TRUE(has(10092));
    EXPECT_EQ(Prefs::GetString(AdConfigManager::CACHED_ADCONFIG_XML_PREFS_ID), remote);

    // The group has no id and cannot be loaded, but the download itself succeeds, so this tests
    // bad content and not a network failure.
    remote = R"(<group><adConfigGroup name="NoId"><adConfig><admob/></adConfig></adConfigGroup></group>)";
    // A fresh manager stands for the next start of the game, with the preferences left by the
    // first.
    const auto second = Make<AdConfigManager>();
    second->Init(AdConfigOf(10091), kRemoteAdConfig, runner.Add<Component>());
    EXPECT_TRUE(has(10092)) << "the cached text comes before the built-in one";
    EXPECT_FALSE(has(10091));
    Run(1);
    // The old groups are removed before the new text is loaded, so the failure leaves none. Since
    // the cache is written only after a good load, the next start still has a usable text.
    EXPECT_FALSE(has(10092)) << "a download that fails to load leaves the groups removed";
    EXPECT_EQ(Prefs::GetString(AdConfigManager::CACHED_ADCONFIG_XML_PREFS_ID), AdConfigOf(10092))
        << "the cache keeps the last good text";
}

/// Loads when told to, and reports its showing.
class TestInterstitial : public InterstitialAd {
public:
    explicit TestInterstitial(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

    void Preload() override { log.push_back(name + " loads"); }
    void ShowPreloadedAd() override { log.push_back(name + " shows"); }
    void Remove() override { log.push_back(name + " removed"); }
    bool IsSupported() const override { return true; }
    // Passes the result to the base class, which is how the manager learns that this advert is
    // done.
    void Load(bool success) { OnPreloadComplete(success); }
    void Dismiss() { OnAdDismissed(); }

    // A reference to the test's own list, shared by several adverts so that the order among them
    // can be checked; the list must outlive them.
    std::vector<std::string>& log;
    std::string name;
};

TEST_F(AdsTest, TheInterstitialManagerTriesEachAdvertInTurnAndShowsAsSoonAsAsked) {
    std::vector<std::string> log;
    std::vector<bool> answers;
    InterstitialAdManager::PreloadCompletedEvent().Subscribe(this, [&](bool success) { answers.push_back(success); });
    const auto first = Make<TestInterstitial>(log, "first");
    const auto second = Make<TestInterstitial>(log, "second");
    const auto third = Make<TestInterstitial>(log, "third");
    InterstitialAdManager::PreloadInterstitialAd({first, second, third}, false);
    // The failure moves the manager on to the second advert. It is not reported to subscribers,
    // since the list is not yet exhausted.
    first->Load(false);
    EXPECT_TRUE(InterstitialAdManager::preloading());
    // Asked while the second advert is still loading, the wish is remembered and carried out when
    // the load succeeds.
    InterstitialAdManager::Show();
    second->Load(true);
    EXPECT_THAT(log, ElementsAre("first loads", "second loads", "second shows")) << "asked before it was ready";
    // One answer for the whole list. The third advert is not loaded at all, because the second
    // succeeded.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_LT(InterstitialAdManager::MinutesSinceLastDisplayedAd(), 1);
    second->Dismiss();
    EXPECT_FALSE(InterstitialAdManager::IsReadyToShow());

    InterstitialAdManager::PreloadInterstitialAd({third}, false);
    third->Load(false);
    // With a single advert in the list its failure is the failure of the list, so it is answered.
    EXPECT_THAT(answers, ElementsAre(true, false)) << "the last one failed";
    InterstitialAdManager::PreloadInterstitialAd(424242, false);
    EXPECT_THAT(answers, ElementsAre(true, false, false)) << "no such group";
    // The manager's state is static and would otherwise reach into the next test.
    InterstitialAdManager::Reset();
}

TEST_F(AdsTest, AGroupThatIsLoadingOrReadyIsNotLoadedAgainAndOneNotForThePlayerLoadsNothing) {
    // With no advert shown yet the time is counted from the earliest date: 1e9 minutes are about
    // 1900 years. This needs a manager without a showing left over from another test.
    EXPECT_GT(InterstitialAdManager::MinutesSinceLastDisplayedAd(), 1e9) << "measured from the first time there is";
    ASSERT_TRUE(AdConfigManager::LoadAdConfigXml(R"(<group>
        <adConfigGroup id="10094" name="Open"><adConfig><admob/></adConfig></adConfigGroup>
        <adConfigGroup id="10095" name="Closed"><requirements><falseRequirement/></requirements>
          <adConfig><admob/></adConfig></adConfigGroup></group>)"));
    auto* group = DescriptionDatabase::FindDescription<AdConfigGroupDescription>(10094);
    ASSERT_TRUE(group);
    std::vector<std::string> log;
    std::vector<bool> answers;
    InterstitialAdManager::PreloadCompletedEvent().Subscribe(this, [&](bool success) { answers.push_back(success); });
    const auto ad = Make<TestInterstitial>(log, "ad");
    // This link ties the advert to group 10094, so that the manager can answer questions about the
    // group by its id.
    ad->adConfigGroupDescription = group;

    InterstitialAdManager::PreloadInterstitialAd({ad}, false);
    EXPECT_TRUE(InterstitialAdManager::IsAdConfigGroupPreloading(10094));
    // The group is already loading, so this request joins it: no second load is logged and no
    // answer comes yet.
    InterstitialAdManager::PreloadInterstitialAd(10094, true);
    EXPECT_TRUE(answers.empty()) << "the answer comes when its load ends";
    ad->Load(true);
    EXPECT_TRUE(InterstitialAdManager::IsAdConfigGroupPreloaded(10094));
    EXPECT_TRUE(InterstitialAdManager::ArePreloadedAdRequirementsSatisfied());
    // The group is ready, so this request is answered at once without loading. Three requests for
    // it have led to two answers and one load.
    InterstitialAdManager::PreloadInterstitialAd(10094, true);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(log, ElementsAre("ad loads")) << "loaded once, and shown by nobody";

    // The group's requirement can never be met, so the request fails at once and does not displace
    // the advert that is ready.
    InterstitialAdManager::PreloadInterstitialAd(10095, false);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_TRUE(InterstitialAdManager::IsAdConfigGroupPreloaded(10094)) << "the ready one stays";
    InterstitialAdManager::Reset();
}

}  // namespace
