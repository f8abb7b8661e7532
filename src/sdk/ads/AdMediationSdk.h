#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "sdk/device/StandInCalls.h"

/// The ad mediation's rewarded videos, as the game sees them: it starts with an ad unit id, loads a video, shows it,
/// and reports what happened, always on the main thread and never inside the call that asked. For one video the
/// reward comes before the close.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    /// Where the mediation has no location to go by.
    static constexpr double NO_LOCATION = 99999;

    /// The desktop's pretend mediation unless a test has put another in its place.
    static AdMediationSdk& Current();
    /// Null goes back to the pretend one.
    static void SetCurrent(AdMediationSdk* sdk);

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& adUnitId) = 0;
    virtual void LoadRewardedVideoAdapters(const std::vector<std::string>& adUnitIds) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords,
                                      const std::string& userData, double latitude, double longitude) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

    Event<> InitializedEvent;
    /// The ad unit id, in each.
    Event<std::string> RewardedVideoLoadedEvent;
    /// The ad unit id and the error.
    Event<std::string, std::string> RewardedVideoLoadFailedEvent;
    Event<std::string, std::string> RewardedVideoFailedToPlayEvent;
    Event<std::string> RewardedVideoShownEvent;
    Event<std::string> RewardedVideoClosedEvent;
    /// The reward's label and amount.
    Event<std::string, float> RewardedVideoReceivedRewardEvent;
};

class Label;
class PretendAdMediation;

/// The pretend advert over the whole game: it counts its seconds down, and its close button ends it at any time.
class PretendAdvertCard : public Component {
public:
    static PretendAdvertCard* Show(const std::string& adUnitId, float seconds);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    /// Whether it has played to its end.
    bool Watched() const { return secondsLeft <= 0; }
    void Close();

private:
    Task CountDown();
    void ShowSecondsLeft();

    Ref<Label> countdownLabel;
    Ref<Label> closeLabel;
    std::string adUnitId;
    int secondsLeft = 0;
    bool closed = false;
};

/// The desktop has no ad network: its advert is a card of a few seconds over the game, which the player may watch to
/// its end for the reward or close at any time. A test can make loading or playing fail, or answer the card itself.
class PretendAdMediation : public AdMediationSdk {
public:
    static constexpr float ADVERT_SECONDS = 5;

    static PretendAdMediation& Desktop();

    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& adUnitId) override;
    void LoadRewardedVideoAdapters(const std::vector<std::string>& adUnitIds) override;
    void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords, const std::string& userData,
                              double latitude, double longitude) override;
    void ShowRewardedVideo(const std::string& adUnitId) override;

    /// The card that plays now, or null.
    PretendAdvertCard* Card() const;
    /// From the card: whether it played to its end.
    void OnCardClosed(const std::string& adUnitId, bool watched);

    bool failsToLoad = false;
    bool failsToPlay = false;
    /// Oldest first.
    std::vector<std::string> requestedAdUnitIds;
    std::vector<std::string> shownAdUnitIds;

private:
    StandInCalls calls;
    bool initialized = false;
    std::vector<std::string> loaded;
    Ref<PretendAdvertCard> card;
};
