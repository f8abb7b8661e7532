#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Handles.h"

class AdConfigGroupDescription;

/// A full-screen advert between two moments of play. It loads, then waits to be shown, unless it does not support
/// preloading: then it shows itself as soon as it has loaded.
class InterstitialAd : public Managed {
public:
    virtual ~InterstitialAd() = default;

    virtual void Preload() = 0;
    virtual void ShowPreloadedAd() = 0;
    virtual void Remove() = 0;
    virtual bool IsSupported() const = 0;
    virtual bool SupportPreload() const { return true; }

    Event<bool> PreloadCompletedEvent;
    Event<> AdDismissedEvent;

    /// The group that made it.
    Ref<AdConfigGroupDescription> adConfigGroupDescription;

protected:
    void OnPreloadComplete(bool success) { PreloadCompletedEvent.Fire(success); }
    void OnAdDismissed();
};

/// Loads one interstitial of an ad group, trying the group's adverts in order until one loads, and shows it when asked,
/// or at once when the caller asked for that. Nothing in the game shows interstitials yet, and no network makes them.
class InterstitialAdManager {
public:
    static bool preloading();
    static bool IsReadyToShow();
    static bool IsAdConfigGroupPreloading(int groupId);
    static bool IsAdConfigGroupPreloaded(int groupId);
    static bool ArePreloadedAdRequirementsSatisfied();

    static void SetLastDisplayTime(DateTime time);
    /// Very large before any advert was shown.
    static double MinutesSinceLastDisplayedAd();

    static void PreloadInterstitialAd(int groupId, bool showAfterPreload);
    static void PreloadInterstitialAd(AdConfigGroupDescription* group, bool showAfterPreload);
    static void PreloadInterstitialAd(const std::vector<Ptr<InterstitialAd>>& ads, bool showAfterPreload);
    static void Show();
    static void Reset();

    static Event<>& AdDismissedEvent();
    static Event<bool>& PreloadCompletedEvent();
};
