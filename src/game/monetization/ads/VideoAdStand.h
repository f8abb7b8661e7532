#pragma once

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class ConfirmMenu;
class LayoutGrid;
class RewardEntry;
class VideoAd;
class VideoAdItem;
struct OnClickResult;

/// The video stand in the player's own town. It lights up while a rewarded video may be played: a tap asks whether to
/// watch one, and the reward menu shows what it gave. What may be played, and when, the player's video-ad item decides.
class VideoAdStand : public Utils::SingletonBehaviour<VideoAdStand> {
public:
    static constexpr int PRELOAD_RETRY_COUNT = 3;
    static constexpr int ADS_INTRODUCTION_SCRIPT_ID = 301056;

    /// The debug tools set a wait, in seconds, before a test advert becomes available.
    static float& adDelay();
    /// The stand of the shown world, or null.
    static VideoAdStand* instance() { return Instance(); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnDisabled() override;

    void OnClick();
    void OnClickThrough(OnClickResult* result);
    bool CanPlayVideoAd();
    /// Lit or dark.
    void SetActive(bool active);
    bool IsLit() const { return isLit; }

    VideoAdItem* videoAdItem() const { return item.Get(); }
    VideoAd* videoAd() const { return video.Get(); }
    VideoAd* surveyAd() const { return survey.Get(); }

private:
    void StartWaiting();
    Task WaitForNextVideo();
    Task DelayVideoAd();
    void OnLevelUpdated();
    void PreloadAd();
    void PreloadVideo();
    void OnSurveyPreloadFinished(VideoAd* ad, bool success);
    void OnVideoPreloadFinished(VideoAd* ad, bool success);
    void OnPreloadSucceeded();
    void OnVideoAdMenuFinished(bool confirmed);
    void ShowAd();
    void OnVideoAdCompletedEvent(VideoAd* ad, bool success);
    void Unsubscribe();

    Ref<SceneObject> activeContent;
    Ref<SceneObject> inactiveContent;
    Ref<SceneObject> skipVideoDisplay;
    Ref<SceneObject> normalVideoDisplay;

    Ptr<VideoAdItem> item;
    Ptr<VideoAd> video;
    Ptr<VideoAd> survey;
    int preloadRetryCount = 0;
    bool isLit = false;
    bool registered = false;
    bool listensToLevel = false;
};

/// Shows what a watched video gave. Closing it lets the reward fly to its counter.
class VideoAdRewardMenu : public MenuElement {
public:
    void Show(Ptr<LootReward> reward);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template rewardEntryPrefab;
    Ref<LayoutGrid> rewardGrid;
    Ref<RewardEntry> rewardEntry;
};

namespace Menus {
inline constexpr Resident<ConfirmMenu> videoAdMenu{"VideoAdMenu"};
inline constexpr Resident<VideoAdRewardMenu> videoAdRewardMenu{"VideoAdRewardMenu"};
}  // namespace Menus

void RegisterVideoAdStand();
