#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/events/EventLeaderboardPanels.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/EventPrizeMenu.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/menus/MenuElement.h"

class BaseLoadingBar;
class ChefChallengeLeaderboardEntry;
class FriendNode;
class GridScroller;
class Label;
class LayoutGrid;
class LeaderboardScoreNode;
class ScrollView;
class UserBadge;

/// The ranked list of a group: live during a challenge, where the player's row follows his heat and climbs, or the
/// final standings after it.
///  - No scores leave placeholders only; a top of no points draws empty bars.
class ChefChallengeLeaderboard : public Component {
public:
    static constexpr int MIN_ENTRIES = 10;
    static constexpr float ENTRY_MOVE_DURATION = 0.8f;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetLeaderboard(const ChallengeGroupResponseNode* answer, bool shouldBeUpdatedByLocalScore);
    int RowCount() const;

private:
    void RefreshScores(LeaderboardScores scores);
    const Template& TemplateForRank(int rank) const;
    ChefChallengeLeaderboardEntry* AddRow(int rank, LeaderboardScoreNode* score, FriendNode* node, int topPoints);
    void OnHeatPointsUpdated();
    void StopListening();

    std::vector<Template> entryTemplates;
    Template emptyEntryTemplate;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> scrollDefaultAnchor;
    Ref<GridScroller> gridScroller;
    Ref<ChefChallengeLeaderboardEntry> playerEntry;
    bool shouldBeUpdatedByLocalScore = false;
};

/// One row of the list.
class ChefChallengeLeaderboardEntry : public MenuElement {
public:
    static constexpr const char* REWARDS_TOOLTIP = "UI/ToolTips/ChefChallengeLeaderboardEntryRewardsToolTip";

    void DeclareFields(Fields& fields) override;
    void SetContent(LeaderboardScoreNode* score, FriendNode* node, int newRank, int topPoints);
    void SetPoints(int newPoints) { points = newPoints; }
    void SetRank(int newRank);
    void ShowBar(int topPoints, bool ease);

    int Points() const { return points; }
    int Rank() const { return rank; }
    LeaderboardScoreNode* Score() const { return scoreNode; }
    FriendNode* Friend() const { return friendNode; }

private:
    Ref<UserBadge> playerPortrait;
    Ref<SceneObject> toolTipContainer;
    Ref<SceneObject> playerBackground;
    Ref<Label> rankLabel;
    Ref<Label> pointLabel;
    Ref<Label> nameLabel;
    Ref<BaseLoadingBar> loadingBar;
    int points = 0;
    int rank = 0;
    Ptr<LeaderboardScoreNode> scoreNode;
    Ptr<FriendNode> friendNode;
};

/// Switches between the locked, loading, matching-up and active panels of the live leaderboard.
class ChefChallengeLeaderboardPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    EventLeaderboardPanels panels;
};

/// The active panel: its list shows the cache's last answer, following the player's heat.
class ChefChallengeLeaderboardActivePanel : public Component {
public:
    void OnStarted() override;
    void OnEnabled() override;

private:
    void Show();

    bool isStarted = false;
};

/// Below the threshold: a host or hostess tells how much heat is still missing.
class ChefChallengeLeaderboardLockedPanel : public Component {
public:
    static constexpr int HOST_ACTOR_ID = 1513;
    static constexpr int HOSTESS_ACTOR_ID = 1514;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void DrawText();

    Ref<Label> textLabel;
    Template hostTemplate;
    Template hostessTemplate;
    Ref<SceneObject> avatarContainer;
    std::string textId;
};

/// The final standings of an ended challenge; closing it opens the prize.
class ChefChallengeEndLeaderboardMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/ChefChallenge/ChefChallengeEndLeaderboardMenu";

    /// Takes the next qualified prize; none when none waits.
    static ChefChallengeEndLeaderboardMenu* TryCreate();

    class ChefChallengeLeaderboardPrizeMenu* CreateChefChallengeLeaderboardPrizeMenu();

private:
    Ptr<ChefChallengePendingPrizeItem> pendingPrizeItem;
    Ptr<ChallengeGroupResponseNode> snapshotNode;
};

/// The prize box of the player's final rank; opening it claims the prize.
class ChefChallengeLeaderboardPrizeMenu
    : public EventRankPrizeMenu<ChefChallengePendingPrizeItem, ChallengeGroupResponseNode> {
public:
    static constexpr const char* TEMPLATE = "UI/ChefChallenge/ChefChallengeLeaderboardPrizeMenu";

    static ChefChallengeLeaderboardPrizeMenu* Create(Ptr<ChefChallengePendingPrizeItem> prize,
                                                     Ptr<ChallengeGroupResponseNode> snapshot);
};
