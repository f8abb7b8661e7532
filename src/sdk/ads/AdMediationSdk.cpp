/*
 * Chooses which ad mediation the game talks to and plays the desktop's pretend one. A request puts
 * the ad unit in the loaded list, showing takes it out and opens a card, and the closed card
 * reports back through OnCardClosed. The outcomes are fired from deferred calls, so a caller gets
 * its answer after its own call has returned.
 */
#include "sdk/ads/AdMediationSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"

namespace {

constexpr const char* kCardTemplate = "Sdk/AdvertCard";
constexpr const char* kNotLoaded = "No video has been loaded for this ad unit";
constexpr const char* kRewardLabel = "coins";
constexpr float kRewardAmount = 1;

AdMediationSdk*& CurrentSdk() {
    return PerRun<AdMediationSdk*>();
}

}  // namespace

AdMediationSdk& AdMediationSdk::Current() {
    AdMediationSdk* sdk = CurrentSdk();
    return sdk ? *sdk : PretendAdMediation::Desktop();
}

void AdMediationSdk::SetCurrent(AdMediationSdk* sdk) {
    CurrentSdk() = sdk;
}

PretendAdMediation& PretendAdMediation::Desktop() {
    return PerRun<PretendAdMediation>();
}

void PretendAdMediation::Initialize(const std::string& /*adUnitId*/) {
    calls.Later([this] {
        initialized = true;
        InitializedEvent.Fire();
    });
}

void PretendAdMediation::LoadRewardedVideoAdapters(const std::vector<std::string>& /*adUnitIds*/) {}

void PretendAdMediation::RequestRewardedVideo(const std::string& adUnitId, const std::string& /*keywords*/,
                                              const std::string& /*userData*/, double /*latitude*/,
                                              double /*longitude*/) {
    requestedAdUnitIds.push_back(adUnitId);
    calls.Later([this, adUnitId] {
        // The flag is read when the deferred call runs, so a test may still change it after the
        // request.
        if (failsToLoad) {
            RewardedVideoLoadFailedEvent.Fire(adUnitId, "No advert to show");
            return;
        }
        // Two requests for one ad unit leave one entry, which is good for one showing, though each
        // of them fires the loaded event.
        if (std::ranges::count(loaded, adUnitId) == 0) {
            loaded.push_back(adUnitId);
        }
        RewardedVideoLoadedEvent.Fire(adUnitId);
    });
}

void PretendAdMediation::ShowRewardedVideo(const std::string& adUnitId) {
    shownAdUnitIds.push_back(adUnitId);
    // The loaded video is used up at the call itself, even if it then fails to play; another
    // showing needs another request.
    const bool wasLoaded = std::erase(loaded, adUnitId) > 0;
    calls.Later([this, adUnitId, wasLoaded] {
        // A card that is still open makes a second showing fail instead of covering the first.
        if (!wasLoaded || failsToPlay || card) {
            RewardedVideoFailedToPlayEvent.Fire(adUnitId, wasLoaded ? "The advert could not play" : kNotLoaded);
            return;
        }
        card = PretendAdvertCard::Show(adUnitId, ADVERT_SECONDS);
        RewardedVideoShownEvent.Fire(adUnitId);
    });
}

PretendAdvertCard* PretendAdMediation::Card() const {
    return card ? card.Get() : nullptr;
}

void PretendAdMediation::OnCardClosed(const std::string& adUnitId, bool watched) {
    // Cleared before the events go out, so a listener that shows the next video from them is not
    // turned away by this card.
    card = nullptr;
    calls.Later([this, adUnitId, watched] {
        if (watched) {
            RewardedVideoReceivedRewardEvent.Fire(kRewardLabel, kRewardAmount);
        }
        RewardedVideoClosedEvent.Fire(adUnitId);
    });
}

PretendAdvertCard* PretendAdvertCard::Show(const std::string& adUnitId, float seconds) {
    const std::vector<InterfaceRoot*> roots = FindAllInScene<InterfaceRoot>();
    // The card hangs under the last root found, or under a new one when the scene has none.
    SceneObject* parent = roots.empty() ? InterfaceRoot::Create().Object() : roots.back()->Object();
    auto* card = Instantiate<PretendAdvertCard>(kCardTemplate, parent);
    card->adUnitId = adUnitId;
    // Part of a second counts as a whole one: 4.2 would start the countdown at 5.
    card->secondsLeft = static_cast<int>(std::ceil(seconds));
    card->ShowSecondsLeft();
    return card;
}

void PretendAdvertCard::DeclareFields(Fields& fields) {
    fields.Add("countdownLabel", countdownLabel);
    fields.Add("closeLabel", closeLabel);
    fields.Operation("Close", &PretendAdvertCard::Close);
}

void PretendAdvertCard::OnStarted() {
    StartTask(CountDown());
}

// With 5 seconds the label runs from 5 down to 1, and the fifth wait brings 0, at which Watched
// turns true and the labels change.
Task PretendAdvertCard::CountDown() {
    while (secondsLeft > 0) {
        co_await Seconds(1);
        --secondsLeft;
        ShowSecondsLeft();
    }
}

void PretendAdvertCard::ShowSecondsLeft() {
    if (countdownLabel) {
        if (secondsLeft > 0) {
            countdownLabel->SetPlainText(std::to_string(secondsLeft));
        } else {
            countdownLabel->SetTextId("AdvertCardWatched");
        }
    }
    if (closeLabel) {
        closeLabel->SetTextId(secondsLeft > 0 ? "AdvertCardSkip" : "AdvertCardClose");
    }
}

void PretendAdvertCard::Close() {
    // A second press must not report again, as that would queue another close event and perhaps
    // another reward.
    if (std::exchange(closed, true)) {
        return;
    }
    PretendAdMediation::Desktop().OnCardClosed(adUnitId, Watched());
    Destroy(Object());
}
