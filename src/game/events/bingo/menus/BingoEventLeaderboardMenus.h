#pragma once

#include <optional>
#include <vector>

#include "engine/templates/Template.h"
#include "game/events/EventLeaderboardPanels.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/EventPrizeMenu.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/menus/MenuElement.h"

class BingoEventItemDescription;
class FriendNode;
class GridScroller;
class Label;
class LayoutGrid;
class LeaderboardScoreNode;
class ScrollView;
class UserBadge;

/// The scrolling standings: a row per player, ranked densely, with a header before the first row of each prize.
class BingoEventLeaderboard : public Component {
public:
    static constexpr int MIN_ENTRIES = 100;
    static constexpr float ENTRY_MOVE_DURATION = 0.8f;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

    void SetLeaderboard(BingoEventItemDescription* description, LeaderboardScores scores);
    void RefreshScores(LeaderboardScores scores);
    /// Lets the player's row climb from where those points stood.
    void MovePlayerEntry(int fromPoints);

private:
    Template entryTemplate;
    Template emptyEntryTemplate;
    Template prizeEntryTemplate;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Ptr<BingoEventItemDescription> bingoEventItemDescription;
    Ref<GridScroller> gridScroller;
};

/// One player's row.
class BingoEventLeaderboardEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void SetContent(int newPoints, FriendNode* node, int newRank);
    int Points() const { return points; }
    FriendNode* Friend() const { return friendNode; }

private:
    Ref<UserBadge> portrait;
    Ref<SceneObject> highlight;
    Ref<Label> rankLabel;
    Ref<Label> pointsLabel;
    Ref<Label> nameLabel;
    int points = 0;
    int rank = 0;
    Ptr<FriendNode> friendNode;
};

/// The header of one prize, with what it pays.
class BingoEventLeaderboardRewardEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void SetRewards(const std::vector<Ptr<LootReward>>& rewards, int prizeNumber);

private:
    Template rewardTemplate;
    Ref<Label> label;
    Ref<LayoutGrid> grid;
};

/// The standings of the running event: locked below the threshold, then matching up, loading or shown.
class BingoEventLeaderboardMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventLeaderboardMenu";

    static BingoEventLeaderboardMenu* Create(std::optional<int> startPoints);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Show(std::optional<int> points);
    void ShowActivePanel();

    EventLeaderboardPanels panels;
    Ref<Label> titleLabel;
    Ref<Label> lockedLabel;
    std::optional<int> startPoints;
};

/// The final standings of a finished event; closing it opens the prize.
class BingoEventLeaderboardSnapshotMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventLeaderboardSnapshotMenu";

    /// Takes the next qualified prize, if any.
    static void TryCreate();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void Show(Ptr<BingoEventPendingPrizeItem> prize, Ptr<BingoGroupResponseNode> snapshot);

    Ref<Label> titleLabel;
    Ptr<BingoEventPendingPrizeItem> pendingPrizeItem;
    Ptr<BingoGroupResponseNode> snapshotNode;
};

/// The prize box of the player's rank; opening it claims the prize.
class BingoEventLeaderboardPrizeMenu : public EventRankPrizeMenu<BingoEventPendingPrizeItem, BingoGroupResponseNode> {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventLeaderboardPrizeMenu";

    static BingoEventLeaderboardPrizeMenu* Create(Ptr<BingoEventPendingPrizeItem> prize,
                                                  Ptr<BingoGroupResponseNode> snapshot);
};
