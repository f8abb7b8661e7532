#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/orders/restaurant/menus/OrderEntries.h"
#include "game/ui/menus/MenuElement.h"

class GuildEventItem;
class GuildEventOrderItem;
class Label;
class LayoutGrid;
class LoadingBar;
class ScrollView;
class ServerErrorNode;

/// One club event order on the board: its lines, its points with their mastery bonus, and an express order's time.
class GuildEventOrderEntry : public OrderEntry {
public:
    void SetGuildEventOrderItem(GuildEventOrderItem* order);
    GuildEventOrderItem* guildEventOrderItem() const;
    void Serve() override;
    void Discard() override;

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

    /// "120 (+15)"; the bonus only when there is one.
    static std::string PointsText(int points, int masteryBonus);

private:
    void RefreshTimeLabel();

    Ref<SceneObject> iconContainer;
    Ref<Label> pointsLabel;
    Ref<Label> timeLabel;
    float prevTimeLeft = -1;
    bool expired = false;
};

/// A discarded club event order, waiting for its slot to be free again.
class GuildEventDiscardedOrderEntry : public DiscardedOrderEntry {
protected:
    void Complete() override;
};

/// The club event's board of orders, its line about the prize and the leaderboard, and the leaderboard's button.
class GuildEventOrdersPanel : public MenuElement {
public:
    static constexpr const char* ORDER_APPEAR_ANIMATION = "FoodOrder_appear";
    static constexpr const char* ORDER_DISAPPEAR_ANIMATION = "FoodOrder_disappear";
    static constexpr const char* ORDER_COMPLETE_ANIMATION = "FoodOrder_complete";
    static constexpr const char* GUILD_EVENT_BADGE_UNLOCKED_MENU_PREFAB = "UI/Menu/GuildEventBadgeUnlockedMenu";
    static constexpr int EVENT_POINTS_PER_REWARDLET = 20;

    void ServeOrderEntry(GuildEventOrderEntry* entry);
    void DiscardOrderEntry(GuildEventOrderEntry* entry);
    void ExpireOrderEntry(GuildEventOrderEntry* entry);
    void CompleteDiscardedOrderEntry(BaseOrderEntry* entry);
    void OnLeaderboardButtonClick();
    static bool HasEventBadge();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Open();
    void Refresh();
    void RefreshLeaderboardButtonAndInfo();
    void RefreshInfoLabel();
    void OnGuildInfo(ServerErrorNode* error);
    void CreateEntries();
    BaseOrderEntry* CreateEntry(GuildEventOrderItem& order);
    bool TryServe(GuildEventOrderEntry* entry);
    void FlyPoints(SceneObject* from, GuildEventItem& item, int eventPoints, int masteryBonusPoints);
    Task WaitToReplaceOrderEntry(Ref<BaseOrderEntry> entry, std::string animation);
    Task WaitToDeactivate(Ref<BaseOrderEntry> entry, std::string animation);
    /// What a served order has earned beyond its points: the box of a milestone reached and the event's badge.
    void AfterServe(bool mysteryBox, bool badgeUnlocked, bool menuClosed);

    Template orderEntryPrefab;
    Template expressOrderEntryPrefab;
    Template discardedEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Ref<Label> infoLabel;
    Ref<Label> rankLabel;
    Ref<Label> rankReasonLabel;
    Ref<SceneObject> leaderboardButton;
    Ref<SceneObject> flyIconTarget;
    std::optional<Vec2> scrollPosition;
    bool started = false;
    // Earned by the order whose card is still going, and given once it has gone or the board is closed before.
    bool earnedMysteryBox = false;
    bool earnedBadge = false;
};

/// The player's progress in the club event's level: the points bar, the level, its box and the sub-levels' boxes.
class GuildEventPointsBar : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The share of the level's points, 0 for a level that costs nothing.
    static float Progress(int points, int levelPoints);
    /// Where a sub-level's box stands along the bar.
    static float SubLevelX(int subLevelPoints, int levelPoints, float fullScaleX, float originX);

private:
    void Show();
    void RefreshPoints(bool ease);
    void OnPointsUpdated();
    void RefreshLevel();
    void RefreshLevelBox();
    void RefreshSubLevelBoxes();
    void OnLevelUp();

    Template rewardClaimedIconPrefab;
    Ref<Label> label;
    Ref<Label> levelLabel;
    /// What holds the level's number, put away while it has nothing to count.
    Ref<SceneObject> levelTag;
    Ref<LoadingBar> loadingBar;
    Ref<SceneObject> iconContainer;
    std::vector<Ref<SceneObject>> subLevelIconContainers;
    Ptr<GuildEventItem> shownItem;
    bool isStarted = false;
};
