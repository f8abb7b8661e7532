/*
 * Loads and shows one interstitial at a time, with the rest of a list as fallbacks.
 * PreloadInterstitialAd queues the supported ads, TryPreloadNextAd starts the first, and
 * OnPreloadCompleted keeps it as preloadedAd or moves on to the next. Show displays the kept ad,
 * and its dismissal clears the state and fires the public event. All this works on one shared
 * InterstitialState, so a new list discards the round before it.
 */
#include "game/monetization/ads/InterstitialAds.h"

#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/PerRun.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/monetization/ads/AdConfig.h"

namespace {

struct InterstitialState {
    Event<> adDismissedEvent;
    Event<bool> preloadCompletedEvent;
    // Candidates not yet tried in this round; unset after a Reset.
    std::optional<std::vector<Ptr<InterstitialAd>>> queuedAds;
    Ptr<InterstitialAd> preloadingAd;
    // Stays set while the ad is on screen, until OnDismissed resets it.
    Ptr<InterstitialAd> preloadedAd;
    bool showAfterPreload = false;
    // The minimum makes the time since the last ad very long before one has been shown.
    DateTime lastDisplayTime = DateTime::Min();
};

InterstitialState& State() {
    return PerRun<InterstitialState>();
}

/// The manager has no object of its own to listen with: this one stands in for it.
class InterstitialListener : public Managed {
public:
    void OnPreloadCompleted(bool success);
    void OnDismissed();
};

InterstitialListener& Listener() {
    return PerRun<InterstitialListener>();
}

// Compares ids, not pointers, so an ad still matches after a download has replaced its group.
bool BelongsTo(const InterstitialAd* ad, int groupId) {
    return ad && ad->adConfigGroupDescription && ad->adConfigGroupDescription->id == groupId;
}

// Needs preloadedAd to be set; both callers make sure of that first.
void HandleAsShown() {
    InterstitialState& state = State();
    state.lastDisplayTime = Clock::LocalNow();
    state.preloadedAd->AdDismissedEvent.Subscribe(&Listener(), &InterstitialListener::OnDismissed);
}

// With A, B and C queued, a failed A leads to B; if B loads, C stays queued until Reset removes
// it. Once none is left, the round ends with a false event.
void TryPreloadNextAd() {
    InterstitialState& state = State();
    if (!state.queuedAds || state.queuedAds->empty()) {
        InterstitialAdManager::Reset();
        state.preloadCompletedEvent.Fire(false);
        return;
    }
    state.preloadingAd = state.queuedAds->front();
    state.queuedAds->erase(state.queuedAds->begin());
    // Subscribed before Preload, so that an ad which completes during the call is still heard.
    state.preloadingAd->PreloadCompletedEvent.Subscribe(&Listener(), &InterstitialListener::OnPreloadCompleted);
    state.preloadingAd->Preload();
}

void InterstitialListener::OnPreloadCompleted(bool success) {
    InterstitialState& state = State();
    // Emptying the slot first makes a repeated completion return below, while the local pointer
    // keeps the ad for the rest of the method.
    const Ptr<InterstitialAd> ad = std::exchange(state.preloadingAd, nullptr);
    if (!ad) {
        return;
    }
    ad->PreloadCompletedEvent.UnsubscribeAll(this);
    if (!success) {
        TryPreloadNextAd();
        return;
    }
    state.preloadedAd = ad;
    // Such an ad counts as shown once it reports success, so there is no ready event and no Show.
    if (!ad->SupportPreload()) {
        HandleAsShown();
        return;
    }
    state.preloadCompletedEvent.Fire(true);
    if (state.showAfterPreload) {
        InterstitialAdManager::Show();
    }
}

void InterstitialListener::OnDismissed() {
    InterstitialState& state = State();
    if (state.preloadedAd) {
        state.preloadedAd->AdDismissedEvent.UnsubscribeAll(this);
    }
    // Cleared before the event fires, so a handler can start the next preload without it being
    // wiped afterwards.
    InterstitialAdManager::Reset();
    state.adDismissedEvent.Fire();
}

}  // namespace

void InterstitialAd::OnAdDismissed() {
    Remove();
    AdDismissedEvent.Fire();
}

bool InterstitialAdManager::preloading() {
    return State().preloadingAd != nullptr;
}

bool InterstitialAdManager::IsReadyToShow() {
    return State().preloadedAd != nullptr;
}

bool InterstitialAdManager::IsAdConfigGroupPreloading(int groupId) {
    return BelongsTo(State().preloadingAd.Get(), groupId);
}

bool InterstitialAdManager::IsAdConfigGroupPreloaded(int groupId) {
    return BelongsTo(State().preloadedAd.Get(), groupId);
}

// False without a loaded ad; an ad that has no group has no requirements to fail.
bool InterstitialAdManager::ArePreloadedAdRequirementsSatisfied() {
    const InterstitialAd* ad = State().preloadedAd.Get();
    if (!ad) {
        return false;
    }
    return !ad->adConfigGroupDescription || ad->adConfigGroupDescription->AreRequirementsSatisfied();
}

void InterstitialAdManager::SetLastDisplayTime(DateTime time) {
    State().lastDisplayTime = time;
}

double InterstitialAdManager::MinutesSinceLastDisplayedAd() {
    return (Clock::LocalNow() - State().lastDisplayTime).TotalMinutes();
}

void InterstitialAdManager::PreloadInterstitialAd(int groupId, bool showAfterPreload) {
    AdConfigGroupDescription* group = DescriptionDatabase::FindDescription<AdConfigGroupDescription>(groupId);
    if (!group) {
        State().preloadCompletedEvent.Fire(false);
        return;
    }
    PreloadInterstitialAd(group, showAfterPreload);
}

// A group already loaded answers at once, and one still loading answers when it finishes, so
// neither restarts the round.
void InterstitialAdManager::PreloadInterstitialAd(AdConfigGroupDescription* group, bool showAfterPreload) {
    InterstitialState& state = State();
    if (BelongsTo(state.preloadedAd.Get(), group->id)) {
        state.preloadCompletedEvent.Fire(true);
        return;
    }
    if (BelongsTo(state.preloadingAd.Get(), group->id)) {
        return;
    }
    if (group->AreRequirementsSatisfied()) {
        if (std::optional<std::vector<Ptr<InterstitialAd>>> ads = group->CreateInterstitialAds()) {
            PreloadInterstitialAd(*ads, showAfterPreload);
            return;
        }
    }
    state.preloadCompletedEvent.Fire(false);
}

void InterstitialAdManager::PreloadInterstitialAd(const std::vector<Ptr<InterstitialAd>>& ads, bool showAfterPreload) {
    InterstitialState& state = State();
    state.showAfterPreload = showAfterPreload;
    // Must come before the queue is filled, since it discards the queue. It leaves
    // showAfterPreload as just set.
    Reset();
    state.queuedAds.emplace();
    for (const Ptr<InterstitialAd>& ad : ads) {
        if (ad && ad->IsSupported()) {
            state.queuedAds->push_back(ad);
        }
    }
    TryPreloadNextAd();
}

void InterstitialAdManager::Show() {
    InterstitialState& state = State();
    if (!state.preloadedAd) {
        // Remembers the request, so an ad still loading is shown as soon as it is ready.
        state.showAfterPreload = true;
        return;
    }
    state.preloadedAd->ShowPreloadedAd();
    HandleAsShown();
}

void InterstitialAdManager::Reset() {
    InterstitialState& state = State();
    if (state.preloadingAd) {
        // Keeps a late completion of the abandoned ad from reaching the next round.
        state.preloadingAd->PreloadCompletedEvent.UnsubscribeAll(&Listener());
        state.preloadingAd = nullptr;
    }
    state.preloadedAd = nullptr;
    if (state.queuedAds) {
        for (const Ptr<InterstitialAd>& ad : *state.queuedAds) {
            ad->PreloadCompletedEvent.UnsubscribeAll(&Listener());
            ad->Remove();
        }
    }
    state.queuedAds.reset();
}

Event<>& InterstitialAdManager::AdDismissedEvent() {
    return State().adDismissedEvent;
}

Event<bool>& InterstitialAdManager::PreloadCompletedEvent() {
    return State().preloadCompletedEvent;
}
