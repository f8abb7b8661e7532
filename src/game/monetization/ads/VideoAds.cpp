/*
 * Connects rewarded videos to the ad mediation SDK, chooses which advert plays, and checks whether
 * the device's model may show adverts. AdMediationBehaviour starts the SDK, and until it counts as
 * started a mediation video fails each preload at once. After that a preload becomes an SDK
 * request, and the SDK's events move the video's ready and reward flags and are passed on as
 * PreloadFinishedEvent and CompletedEvent. VideoAdManager then looks only at IsAvailable, so those
 * flags decide whether the video is offered.
 */
#include "game/monetization/ads/VideoAds.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/device/Device.h"

// The flag changes before the event fires, so a listener that calls IsAvailable or Show from its
// handler already finds the advert available.
void FakeVideoAd::MakeAvailable() {
    available = true;
    OnPreloadFinished(true);
}

MediationRewardedVideoAd::MediationRewardedVideoAd() {
    AdMediationSdk& sdk = AdMediationSdk::Current();
    sdk.RewardedVideoLoadedEvent.Subscribe(this, &MediationRewardedVideoAd::OnLoaded);
    sdk.RewardedVideoLoadFailedEvent.Subscribe(this, &MediationRewardedVideoAd::OnLoadFailed);
    sdk.RewardedVideoFailedToPlayEvent.Subscribe(this, &MediationRewardedVideoAd::OnFailedToPlay);
    sdk.RewardedVideoClosedEvent.Subscribe(this, &MediationRewardedVideoAd::OnClosed);
    sdk.RewardedVideoShownEvent.Subscribe(this, &MediationRewardedVideoAd::OnShown);
    sdk.RewardedVideoReceivedRewardEvent.Subscribe(this, &MediationRewardedVideoAd::OnReceivedReward);
    subscribed = true;
}

MediationRewardedVideoAd::~MediationRewardedVideoAd() {
    Remove();
}

namespace {

// Gives an empty id when no mediation component exists, since Show may run after the scene that
// held it has gone.
std::string FirstAdUnitId() {
    const AdMediationBehaviour* mediation = AdMediationBehaviour::Instance();
    return mediation ? mediation->FirstAdUnitId() : "";
}

}  // namespace

bool MediationRewardedVideoAd::IsSupported() const {
    const DevicePlatform platform = Device::Current().Platform();
    return platform == DevicePlatform::Android || platform == DevicePlatform::IPhone;
}

// Each call ends in one report. The two early exits report before returning, so a caller must
// subscribe to PreloadFinishedEvent first.
void MediationRewardedVideoAd::Preload() {
    const AdMediationBehaviour* mediation = AdMediationBehaviour::Instance();
    if (!mediation || !mediation->IsStarted()) {
        OnPreloadFinished(false);
        return;
    }
    // A video that is loaded and not yet shown is kept and reported again, without a second
    // request.
    if (isReady) {
        OnPreloadFinished(true);
        return;
    }
    isReady = false;
    // The answer comes through OnLoaded or OnLoadFailed.
    AdMediationSdk::Current().RequestRewardedVideo(mediation->FirstAdUnitId(), "", "", AdMediationSdk::NO_LOCATION,
                                                   AdMediationSdk::NO_LOCATION);
}

void MediationRewardedVideoAd::Show() {
    // Whoever shows an advert waits for its completion, which gives his input back: one that is not ready fails at
    // once.
    if (!isReady) {
        OnCompleted(false);
        return;
    }
    // Nothing is completed here: the showing ends in OnClosed or OnFailedToPlay.
    AdMediationSdk::Current().ShowRewardedVideo(FirstAdUnitId());
}

void MediationRewardedVideoAd::Remove() {
    // The exchange clears the flag and returns its old value, so an explicit Remove followed by
    // the destructor unsubscribes just once.
    if (!std::exchange(subscribed, false)) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Current();
    sdk.RewardedVideoLoadedEvent.UnsubscribeAll(this);
    sdk.RewardedVideoLoadFailedEvent.UnsubscribeAll(this);
    sdk.RewardedVideoFailedToPlayEvent.UnsubscribeAll(this);
    sdk.RewardedVideoClosedEvent.UnsubscribeAll(this);
    sdk.RewardedVideoShownEvent.UnsubscribeAll(this);
    sdk.RewardedVideoReceivedRewardEvent.UnsubscribeAll(this);
}

void MediationRewardedVideoAd::OnLoaded(const std::string& /*adUnitId*/) {
    isReady = true;
    // A reward belongs to one load. Without this reset, a video closed early would succeed on the
    // reward of the one before.
    receivedReward = false;
    OnPreloadFinished(true);
}

void MediationRewardedVideoAd::OnLoadFailed(const std::string& adUnitId, const std::string& error) {
    Log::Info("The rewarded video of {} did not load: {}", adUnitId, error);
    // Its preload ends too, so that the stand may try again.
    OnPreloadFinished(false);
    // A failed load fires both events, so a listener to CompletedEvent can hear false without
    // having called Show.
    OnCompleted(false);
}

void MediationRewardedVideoAd::OnFailedToPlay(const std::string& adUnitId, const std::string& error) {
    Log::Info("The rewarded video of {} did not play: {}", adUnitId, error);
    isReady = false;
    OnCompleted(false);
}

void MediationRewardedVideoAd::OnClosed(const std::string& /*adUnitId*/) {
    isReady = false;
    OnCompleted(receivedReward);
}

// The video stops being available as soon as it appears, but its completion waits for the close.
void MediationRewardedVideoAd::OnShown(const std::string& /*adUnitId*/) {
    isReady = false;
}

void MediationRewardedVideoAd::OnReceivedReward(const std::string& /*label*/, float /*amount*/) {
    receivedReward = true;
}

void AdMediationBehaviour::DeclareFields(Fields& fields) {
    fields.Add("androidAdUnitId", androidAdUnitId);
    fields.Add("iOSAdUnitId", iOSAdUnitId);
}

// The id list is built here from the declared field, so a later change to androidAdUnitId does not
// reach FirstAdUnitId. Subscribing here, ahead of OnStarted, means that the event is heard even if
// it fires during Initialize.
void AdMediationBehaviour::OnCreated() {
    RegisterInstance();
    AdMediationSdk::Current().InitializedEvent.Subscribe(this, &AdMediationBehaviour::OnInitialized);
    isStarted = false;
    rewardedVideoAdUnitIds = {androidAdUnitId};
}

void AdMediationBehaviour::OnStarted() {
    AdMediationSdk& sdk = AdMediationSdk::Current();
    // With the SDK already running there is nothing to wait for, so the component counts as
    // started without initialising it again.
    if (sdk.IsInitialized()) {
        isStarted = true;
        return;
    }
    sdk.Initialize(FirstAdUnitId());
    sdk.LoadRewardedVideoAdapters(rewardedVideoAdUnitIds);
}

void AdMediationBehaviour::OnDestroyed() {
    AdMediationSdk::Current().InitializedEvent.UnsubscribeAll(this);
    RemoveInstance();
}

std::string AdMediationBehaviour::FirstAdUnitId() const {
    return rewardedVideoAdUnitIds.empty() ? "" : rewardedVideoAdUnitIds.front();
}

void AdMediationBehaviour::OnInitialized() {
    isStarted = true;
}

// The order of AddVideoAd is the order of preference, and null entries are passed over. The list
// keeps its hold on the advert returned.
VideoAd* VideoAdManager::GetFirstAvailableVideo() const {
    for (const Ptr<VideoAd>& videoAd : videoAds) {
        if (videoAd && videoAd->IsAvailable()) {
            return videoAd.Get();
        }
    }
    return nullptr;
}

void AdsUnsupportedDevicesDescription::InitializeFromXml(const XmlElement& element) {
    Description::InitializeFromXml(element);
    // One model per child, whatever the child's name.
    unsupportedDevices.clear();
    for (const XmlElement& child : element.Children()) {
        NoteElementRead(child);
        unsupportedDevices.push_back(child.InnerText());
    }
}

// One match in any of the descriptions is enough to refuse the device. With no such description in
// the game data, every model is supported.
bool VideoAdUtil::IsDeviceModelSupported() {
    const std::string model = Device::Current().Model();
    for (const AdsUnsupportedDevicesDescription* devices :
         DescriptionDatabase::FindDescriptions<AdsUnsupportedDevicesDescription>()) {
        if (std::ranges::count(devices->unsupportedDevices, model) > 0) {
            return false;
        }
    }
    return true;
}

void RegisterVideoAds() {
    XmlToTypeMappings::AddMapping<AdsUnsupportedDevicesDescription>("adsUnsupportedDevices");
    RegisterComponent<AdMediationBehaviour>("AdMediationBehaviour");
    RegisterComponent<PretendAdvertCard>("PretendAdvertCard");
}
