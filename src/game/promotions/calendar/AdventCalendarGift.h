#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/ui/menus/MenuElement.h"

class AdventCalendarGiftDescription;
class AdventCalendarItem;
class ClipPlayer;
class Label;
class ZarvoAnalyticsEvent;
class LootReward;
class Sign;
struct OnClickResult;

/// One numbered box of the calendar in the world: closed while upcoming, bouncing while open, frozen once its time
/// has passed, and gone once it is taken. A tap opens its menu.
class AdventCalendarGift : public Component {
public:
    static constexpr const char* ANIMATION_ACTIVE = "AdventboxAttract";
    static constexpr const char* NUMBER_SPRITE = "advent_number_";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    void SetGift(AdventCalendarItem* item, AdventCalendarGiftDescription* gift);
    void Refresh();
    void OnClickThrough(OnClickResult* result);

    AdventCalendarItem* Item() const { return adventCalendarItem; }
    AdventCalendarGiftDescription* GiftDescription() const { return giftDescription; }

    int giftId = 0;

private:
    Task WaitUntilChange(DateTime time);

    Ref<SceneObject> giftBox;
    Ref<SceneObject> frozenGiftBox;
    /// The box's number, painted on each of its looks.
    Ref<Sign> label;
    Ref<Sign> frozenLabel;
    Ptr<AdventCalendarItem> adventCalendarItem;
    Ptr<AdventCalendarGiftDescription> giftDescription;
};

/// A gift of the calendar up close: the date it opens, a tap to open it, or the price of a frozen one.
class AdventCalendarGiftMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/AdventCalendarGiftMenu";
    static constexpr const char* TEXT_UPCOMING = "AdventCalendarGiftMenuUpcoming";

    static AdventCalendarGiftMenu* Create(AdventCalendarGift* gift);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

    void ShowGift(AdventCalendarGift* value);
    void OnClick();
    void OnBuyClick();
    void OnCollectClick();

private:
    static std::string DateText(DateTime utc);
    void Buy();
    void OnMissingBought(ZarvoAnalyticsEvent* event);
    void ShowRewards(const std::vector<Ptr<LootReward>>& rewards);
    /// Once: the HUD counters then show every reward of the gift, not only the one that flies.
    void ApplyGrantedRewards();
    void Play(const char* clip, const char* then = nullptr);
    Task CloseAt(DateTime time);
    Task CloseWhenStopped();
    void Close();

    Ref<Label> giftNumberLabel;
    Ref<SceneObject> frozenBox;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> expiredPanel;
    Ref<SceneObject> upcomingPanel;
    Ref<Label> upcomingLabel;
    Ref<Label> costLabel;
    Ref<SceneObject> costIconContainer;
    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardCountLabel;
    Ref<Label> rewardNameLabel;
    Ref<ClipPlayer> giftAnimation;
    Ref<SceneObject> clickLayer;
    float flyIconScale = 0.5f;

    Ref<AdventCalendarGift> gift;
    Ref<SceneObject> rewardIcon;
    Ptr<LootReward> reward;
    /// Everything the gift granted, which is marked applied when the player collects.
    std::vector<Ptr<LootReward>> appliedOnCollect;
};
