#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/descriptions/Description.h"

/// One rewarded video that can be played. It reports the end of a preload and of a showing, successful or not.
class VideoAd : public Managed {
public:
    virtual ~VideoAd() = default;

    virtual void Show() = 0;
    /// The coins that the advert itself pays.
    virtual int GetRewardCurrency() const { return 0; }
    /// Loaded and ready to show.
    virtual bool IsAvailable() const = 0;
    /// Can run on this device.
    virtual bool IsSupported() const = 0;
    virtual void Preload() = 0;
    /// Gives up every subscription of its own.
    virtual void Remove() {}

    Event<VideoAd*, bool> CompletedEvent;
    Event<VideoAd*, bool> PreloadFinishedEvent;

protected:
    void OnCompleted(bool success) { CompletedEvent.Fire(this, success); }
    void OnPreloadFinished(bool success) { PreloadFinishedEvent.Fire(this, success); }
};

/// Plays nothing: for a player who has paid, the video counts as watched at once.
class SkipableVideoAd : public VideoAd {
public:
    void Show() override { OnCompleted(true); }
    bool IsAvailable() const override { return true; }
    bool IsSupported() const override { return true; }
    void Preload() override {}
};

/// Completes at once with its flag: a test's advert, and the survey that is never offered here.
class FakeVideoAd : public VideoAd {
public:
    explicit FakeVideoAd(bool available) : available(available) {}

    void Show() override { OnCompleted(available); }
    bool IsAvailable() const override { return available; }
    bool IsSupported() const override { return available; }
    void Preload() override {}
    void MakeAvailable();

private:
    bool available;
};

/// A rewarded video of the ad mediation. It is ready from its load until it is shown, closed or fails to play, and it
/// succeeds only when the mediation granted its reward before closing it.
class MediationRewardedVideoAd : public VideoAd {
public:
    MediationRewardedVideoAd();
    ~MediationRewardedVideoAd() override;

    void Show() override;
    bool IsAvailable() const override { return isReady; }
    bool IsSupported() const override;
    void Preload() override;
    void Remove() override;

private:
    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed(const std::string& adUnitId, const std::string& error);
    void OnFailedToPlay(const std::string& adUnitId, const std::string& error);
    void OnClosed(const std::string& adUnitId);
    void OnShown(const std::string& adUnitId);
    void OnReceivedReward(const std::string& label, float amount);

    bool isReady = false;
    bool receivedReward = false;
    bool subscribed = false;
};

/// Starts the ad mediation with the scene's ad unit id. Only the Android id is ever used.
class AdMediationBehaviour : public Utils::SingletonBehaviour<AdMediationBehaviour> {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// Empty without one.
    std::string FirstAdUnitId() const;
    bool IsStarted() const { return isStarted; }

    std::string androidAdUnitId;
    std::string iOSAdUnitId;
    std::vector<std::string> rewardedVideoAdUnitIds;

private:
    void OnInitialized();

    bool isStarted = false;
};

/// An ordered list of video ads, of which the first available one plays.
class VideoAdManager : public Managed {
public:
    void AddVideoAd(Ptr<VideoAd> videoAd) { videoAds.push_back(std::move(videoAd)); }
    void ClearAllVideoAds() { videoAds.clear(); }
    /// Null when none is available.
    VideoAd* GetFirstAvailableVideo() const;
    bool IsVideoAvailable() const { return GetFirstAvailableVideo() != nullptr; }
    bool HasSupportedAdProviders() const { return !videoAds.empty(); }

private:
    std::vector<Ptr<VideoAd>> videoAds;
};

/// <adsUnsupportedDevices>: the device models, exactly as they report themselves, that play no adverts.
class AdsUnsupportedDevicesDescription : public Description {
public:
    void InitializeFromXml(const XmlElement& element) override;

    std::vector<std::string> unsupportedDevices;
};

namespace VideoAdUtil {

/// False when the device's model is listed as unsupported, letter for letter.
bool IsDeviceModelSupported();

}  // namespace VideoAdUtil

void RegisterVideoAds();
