/*
 * Runs the video stand through a cycle: wait until the player's item allows a video, load an
 * advert, light up, ask on a tap, show the advert, go dark, grant the reward and wait again. An
 * available survey is shown in place of the video. OnStarted sets up the item and both adverts,
 * and the later steps rely on them. The reward menu applies the reward when it closes, and small
 * script hooks find the stand and wait for its menus.
 */
#include "game/monetization/ads/VideoAdStand.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "game/monetization/ads/VideoAds.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/RewardEntry.h"
#include "sdk/device/Device.h"

namespace {

constexpr const char* kAdvertBillboard = "Advert Billboard";

struct StandSettings {
    float adDelay = 0;
};

// The null test matters: without it, no viewed player and no local player would compare equal and
// pass for the own world.
bool IsOwnWorld() {
    return MainController::GetCurrentlyViewedPlayer() &&
           MainController::GetCurrentlyViewedPlayer() == MainController::GetLocalPlayer();
}

}  // namespace

float& VideoAdStand::adDelay() {
    return PerRun<StandSettings>().adDelay;
}

void VideoAdStand::DeclareFields(Fields& fields) {
    fields.Add("activeContent", activeContent);
    fields.Add("inactiveContent", inactiveContent);
    fields.Add("skipVideoDisplay", skipVideoDisplay);
    fields.Add("normalVideoDisplay", normalVideoDisplay);
    fields.Operation("OnClick", &VideoAdStand::OnClick);
    fields.Operation("OnClickThrough", &VideoAdStand::OnClickThrough);
}

void VideoAdStand::OnCreated() {
    if (MainController::Instance()) {
        RegisterInstance();
        registered = true;
    }
}

void VideoAdStand::OnDestroyed() {
    if (registered) {
        RemoveInstance();
    }
}

void VideoAdStand::OnStarted() {
    SetActive(false);
    if (!MainController::Instance() || !IsOwnWorld() || !VideoAdUtil::IsDeviceModelSupported()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    item = As<VideoAdItem>(player->FindOrAddItem(ZarvoConstants::VIDEO_AD_ITEM_ID));
    if (!item || !item->videoAdDescription()) {
        Log::Warning("The game data have no video ad {}: the video stand stays dark", ZarvoConstants::VIDEO_AD_ITEM_ID);
        return;
    }
    const VideoAdDescription& description = *item->videoAdDescription();
    // Leaving here, before the adverts exist, keeps the stand off: no wait starts, and
    // CanPlayVideoAd refuses a tap for want of an advert.
    if (description.playDelay == 0) {
        return;
    }
    if (description.AreSkipVideoRequirementsSatisfied()) {
        video = Make<SkipableVideoAd>();
    } else {
        video = Make<MediationRewardedVideoAd>();
    }
    survey = Make<FakeVideoAd>(false);
    if (item->IsUnlocked()) {
        StartWaiting();
        return;
    }
    player->LevelUpdated.Subscribe(this, &VideoAdStand::OnLevelUpdated);
    listensToLevel = true;
}

void VideoAdStand::OnLevelUpdated() {
    if (!item || !item->IsUnlocked()) {
        return;
    }
    // The subscription has done its work once the videos are unlocked; left in place, each further
    // level would start another waiting task.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    listensToLevel = false;
    if (adDelay() > 0) {
        StartTask(DelayVideoAd());
    }
    StartWaiting();
}

Task VideoAdStand::DelayVideoAd() {
    co_await Seconds(adDelay());
    // Only a test advert can be made available; a real one comes when its network has one.
    if (auto* fake = As<FakeVideoAd>(video)) {
        fake->MakeAvailable();
    }
}

void VideoAdStand::StartWaiting() {
    StartTask(WaitForNextVideo());
}

// One pass of the cycle: it ends by preloading, not by looping, and OnVideoAdCompletedEvent starts
// the next. If the item allows a video from 23:00 and it is 22:10, the task sleeps for 50 minutes.
Task VideoAdStand::WaitForNextVideo() {
    const std::optional<DateTime> available = item->GetVideoAvailableTime(NowUtc());
    if (!available) {
        co_return;
    }
    if (*available > NowUtc()) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*available);
    }
    PreloadAd();
}

// A survey whose requirements are met gets the first try, and OnSurveyPreloadFinished falls back
// to the video when it fails. An advert that is already available counts as loaded without a new
// request.
void VideoAdStand::PreloadAd() {
    if (item->videoAdDescription()->AreSurveyRequirementsSatisfied()) {
        if (survey->IsAvailable()) {
            OnPreloadSucceeded();
            return;
        }
        survey->PreloadFinishedEvent.Subscribe(this, &VideoAdStand::OnSurveyPreloadFinished);
        survey->Preload();
        return;
    }
    preloadRetryCount = PRELOAD_RETRY_COUNT;
    PreloadVideo();
}

void VideoAdStand::PreloadVideo() {
    if (video->IsAvailable()) {
        OnPreloadSucceeded();
        return;
    }
    // Subscribed before the request, so that a result reported during Preload is not missed. The
    // handler unsubscribes first, because each retry comes back here and subscribes again.
    video->PreloadFinishedEvent.Subscribe(this, &VideoAdStand::OnVideoPreloadFinished);
    video->Preload();
}

void VideoAdStand::OnSurveyPreloadFinished(VideoAd* ad, bool success) {
    ad->PreloadFinishedEvent.UnsubscribeAll(this);
    if (success) {
        OnPreloadSucceeded();
        return;
    }
    PreloadVideo();
}

void VideoAdStand::OnVideoPreloadFinished(VideoAd* ad, bool success) {
    ad->PreloadFinishedEvent.UnsubscribeAll(this);
    if (success) {
        OnPreloadSucceeded();
        return;
    }
    // With the count at 3, a failed load is repeated until the count is 0: one load and three
    // repeats, four in all. After that the cycle stops.
    if (preloadRetryCount > 0) {
        --preloadRetryCount;
        PreloadVideo();
        return;
    }
    Log::Info("No video ad could be loaded: the video stand stays dark");
}

// Loading takes time, so the conditions are checked anew; the viewed world or the available time
// may have changed meanwhile.
void VideoAdStand::OnPreloadSucceeded() {
    if (CanPlayVideoAd()) {
        SetActive(true);
    }
}

// More than a question: when the answer is yes and the introduction script can be started, it also
// queues that script. The item, video and survey are tested first because OnStarted may have left
// without making them, and the later tests use them.
bool VideoAdStand::CanPlayVideoAd() {
    if (!item || !video || !survey || !VideoAdUtil::IsDeviceModelSupported() || !IsOwnWorld() ||
        !item->IsVideoPlayable(NowUtc()) || !(survey->IsAvailable() || video->IsAvailable())) {
        return false;
    }
    ScriptManager* scripts = ScriptManager::Instance();
    GameActionQueue* queue = GameActionQueue::Instance();
    if (scripts && queue && scripts->CanStartPersistedScriptGroup(ADS_INTRODUCTION_SCRIPT_ID)) {
        queue->QueueAction(Make<TryStartPersistedScriptGameActionDescription>(ADS_INTRODUCTION_SCRIPT_ID));
    }
    return true;
}

void VideoAdStand::SetActive(bool active) {
    isLit = active;
    if (activeContent) {
        activeContent->SetActive(active);
    }
    if (inactiveContent) {
        inactiveContent->SetActive(!active);
    }
    if (!active) {
        return;
    }
    // Reached only when lighting up; the two displays keep their last state in the dark. An
    // available survey makes this false even if the video can be skipped, since ShowAd would pick
    // the survey.
    const bool skips = !(survey && survey->IsAvailable()) && As<SkipableVideoAd>(video);
    if (skipVideoDisplay) {
        skipVideoDisplay->SetActive(skips);
    }
    if (normalVideoDisplay) {
        normalVideoDisplay->SetActive(!skips);
    }
}

void VideoAdStand::OnClick() {
    OnClickResult result;
    OnClickThrough(&result);
}

void VideoAdStand::OnClickThrough(OnClickResult* result) {
    if (result->processed || !CanPlayVideoAd()) {
        return;
    }
    const char* title = "AdMenuVideoTitle";
    const char* text = "AdMenuVideoDescription";
    const char* confirm = "AdMenuVideoConfirm";
    // The same order as in ShowAd, so that the text fits the advert that is shown: survey, then
    // skippable video, then plain video.
    if (survey->IsAvailable()) {
        title = "AdMenuSurveyTitle";
        text = "AdMenuSurveyDescription";
        confirm = "AdMenuSurveyConfirm";
    } else if (As<SkipableVideoAd>(video)) {
        title = "AdMenuVideoSkipableTitle";
        text = "AdMenuVideoSkipableDescription";
        confirm = "AdMenuVideoSkipableConfirm";
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, kAdvertBillboard);
    event.AddParam(AnalyticsEventParameter::UIAction, "Entry Tap");
    event.AddParam(AnalyticsEventParameter::UIType, kAdvertBillboard);
    event.Send();
    using Utils::LocalizationUtils::Get;
    // The stand may be gone by the time the player answers, so the callback keeps a Ref and tests
    // it before use.
    Menus::videoAdMenu->Show(Get(title), Get(text), Get(confirm), [self = Ref<VideoAdStand>(this)](bool confirmed) {
        if (self) {
            self->OnVideoAdMenuFinished(confirmed);
        }
    });
    result->processed = true;
}

void VideoAdStand::OnVideoAdMenuFinished(bool confirmed) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, player);
    event.AddParam(AnalyticsEventParameter::UIName, kAdvertBillboard);
    event.AddParam(AnalyticsEventParameter::UIType, kAdvertBillboard);
    event.AddParam(AnalyticsEventParameter::transactionLTVFloat, IapUtils::GetLifeTimeValue(player));
    if (confirmed) {
        event.AddParam(AnalyticsEventParameter::UIAction, "Watch START");
        ShowAd();
    } else {
        event.AddParam(AnalyticsEventParameter::UIAction, "Watch CANCEL");
    }
    event.Send();
}

void VideoAdStand::ShowAd() {
    // The network test comes before inputs are disabled: leaving later would keep them off, as it
    // is the completion handler that enables them again. The subscription precedes Show for the
    // same reason, so that an advert ending at once is still noticed.
    if (!Device::Current().HasNetworkConnection()) {
        Log::Info("No network: the video stand shows no advert, and stays lit");
        return;
    }
    VideoAd* ad = survey->IsAvailable() ? survey.Get() : video.Get();
    ad->CompletedEvent.Subscribe(this, &VideoAdStand::OnVideoAdCompletedEvent);
    DisableInputsScriptDescription::Execute();
    ad->Show();
}

void VideoAdStand::OnVideoAdCompletedEvent(VideoAd* ad, bool success) {
    ad->CompletedEvent.UnsubscribeAll(this);
    EnableInputsScriptDescription::Execute();
    SetActive(false);
    if (success) {
        const bool isSpender = IapUtils::IsSpender(MainController::GetCurrentlyViewedPlayer());
        Ptr<LootReward> reward;
        if (item->TryCompleteVideoAd(ad, NowUtc(), isSpender, reward) && reward) {
            Menus::videoAdRewardMenu->Show(reward);
        }
    }
    // Runs after success and failure alike. After a failed advert the item's time is unchanged, so
    // a new load may begin at once; after a completed one the item's delay applies.
    StartWaiting();
}

void VideoAdStand::OnDisabled() {
    Unsubscribe();
}

void VideoAdStand::Unsubscribe() {
    if (listensToLevel && MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
        listensToLevel = false;
    }
    // Either advert is null when OnStarted left early. Unsubscribing before Remove keeps an event
    // fired during removal from reaching a stand that is being disabled.
    for (VideoAd* ad : {video.Get(), survey.Get()}) {
        if (ad) {
            ad->CompletedEvent.UnsubscribeAll(this);
            ad->PreloadFinishedEvent.UnsubscribeAll(this);
            ad->Remove();
        }
    }
}

void VideoAdRewardMenu::DeclareFields(Fields& fields) {
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
}

void VideoAdRewardMenu::Show(Ptr<LootReward> reward) {
    GetMenuBase()->Activate();
    MenuUtils::Clear(rewardGrid->Object());
    rewardEntry = MenuUtils::CreateFromTemplate(rewardEntryPrefab, rewardGrid->Object())->Get<RewardEntry>();
    rewardEntry->SetReward(reward.Get());
    rewardGrid->Reposition();
}

// The reward is applied on closing, at most once per Show: the exchange empties rewardEntry, so a
// second disabling returns early, as does one before any reward was shown. The flying icon starts
// from the entry's first icon, or from the entry itself, and so is created before the grid's
// children are destroyed.
void VideoAdRewardMenu::OnDisabled() {
    if (!rewardEntry || !MainController::IsPlaying()) {
        return;
    }
    RewardEntry* entry = std::exchange(rewardEntry, nullptr).Get();
    LootReward* reward = entry->Reward();
    MainController::GetLocalPlayer()->ApplyLootReward(reward);
    SceneObject* container = entry->IconContainer();
    const std::vector<SceneObject*> icons = container ? container->Children() : std::vector<SceneObject*>();
    SceneObject* from = !icons.empty() ? icons.front() : entry->Object();
    FlyIcon::CreateFromReward(reward, from);
    for (SceneObject* child : rewardGrid->Object()->Children()) {
        Destroy(child);
    }
}

namespace {

// A null menu counts as closed, so a script waiting on it does not hang.
bool IsMenuShown(MenuElement* menu) {
    return menu && menu->Object()->IsActiveInScene();
}

/// <waitEndOfAdMenu>: waits until neither the video-ad menu nor its reward menu is open.
class WaitEndOfAdMenuScript : public ScriptBehaviour {
public:
    void OnStarted() override { StartTask(Wait()); }

private:
    Task Wait() {
        while (IsMenuShown(Menus::videoAdMenu.Get()) || IsMenuShown(Menus::videoAdRewardMenu.Get())) {
            co_await EndOfFrame();
        }
        Finish();
    }
};

class WaitEndOfAdMenuScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<WaitEndOfAdMenuScript>(parent); }
};

/// <findAdStand/>: the video stand of the shown town.
class FindAdStandDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        VideoAdStand* stand = VideoAdStand::instance();
        return stand ? stand->Object() : nullptr;
    }
};

}  // namespace

// Scripts and templates refer to these four strings, not to the classes; a class can be renamed as
// long as its string stays.
void RegisterVideoAdStand() {
    ScriptXmlToTypeMappings::AddMapping<WaitEndOfAdMenuScriptDescription>("waitEndOfAdMenu");
    FindGameObjectXmlToTypeMappings::AddMapping<FindAdStandDescription>("findAdStand");
    RegisterComponent<VideoAdStand>("VideoAdStand");
    RegisterComponent<VideoAdRewardMenu>("VideoAdRewardMenu");
}
