#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/templates/Template.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/menus/MenuElement.h"

class CommunityEventBuilding;
class CommunityEventDescription;
class CommunityEventScores;
class CommunityEventScoresPanel;
class Label;
class LayoutGrid;
class LoadingBar;
class LootReward;
class ServerErrorNode;

/// A countdown as the community event's menus show it: at most three one-letter units, seconds included.
std::string FormatCommunityEventTime(double seconds);

/// The event is over: the town's final score and, with the badge, the global rewards it reached. Collecting stops
/// the event and grants them.
class CommunityEventEndMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventEndMenu";

    static CommunityEventEndMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCollectButtonClick();

private:
    void OnScores(CommunityEventScores* scores, ServerErrorNode* error);
    void ShowFailure();

    Template rewardEntryTemplate;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> successPanel;
    Ref<SceneObject> failPanel;
    Ref<Label> successLabel;
    Ref<Label> failLabel;
    Ref<LayoutGrid> rewardGrid;
    long long globalScore = 0;
};

/// The result of the last event, for a player who comes to the board between events.
class CommunityEventPrevEventMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventPrevEventMenu";

    static CommunityEventPrevEventMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void OnScores(CommunityEventScores* scores, ServerErrorNode* error);
    void ShowScores(const CommunityEventScores& scores);

    Template rewardEntryTemplate;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> contentPanel;
    Ref<SceneObject> successPanel;
    Ref<SceneObject> failPanel;
    Ref<LayoutGrid> rewardGrid;
    Ref<Label> titleLabel;
    Ref<Label> scoreLabel;
    Ref<CommunityEventScoresPanel> scoresPanel;
    Ptr<CommunityEventDescription> prevCommunityEventDescription;
};

/// When the next event comes, counted down in its last two days.
class CommunityEventUpcomingMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventUpcomingMenu";
    static constexpr int COUNTDOWN_SECONDS = 172'800;

    static CommunityEventUpcomingMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Refresh();

    Ref<Label> textLabel;
    DateTime nextEventTime;
};

/// Says from which level the board opens.
class CommunityEventLockedMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventLockedMenu";
    static constexpr const char* ID_UNLOCK_AT_LEVEL = "LockedUntilLevel";
    static constexpr const char* ID_LEVEL = "level";

    static CommunityEventLockedMenu* Create(CommunityEventBuilding* building);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void Show(CommunityEventBuilding* building);

    Ref<Label> levelLabel;
};

/// The box of a personal level, which climbs the level when the player opens it.
class CommunityEventRewardMenu : public MysteryBoxBaseMenu {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventRewardMenu";

    static CommunityEventRewardMenu* Create();

protected:
    LootRewards CreateRewards() override;
};

/// One reward on a bar or in a grid, with its count and a tick once it is won.
class CommunityEventRewardIcon : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void SetReward(LootReward* value);
    void SetCompleteTick(bool active);
    void CreateFlyIcon();

private:
    Ref<Label> countLabel;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> tick;
    Ptr<LootReward> reward;
};

/// The player's own climb: his levels' rewards along the bar, and the badge where its points lie.
class CommunityEventProgressBar : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();
    void RefreshPoints(bool ease);
    void RefreshPointsEased() { RefreshPoints(true); }
    void RefreshRewards();
    float SegmentCount() const;

    Template badgeTemplate;
    Template claimedBadgeTemplate;
    Template rewardTemplate;
    Template claimedRewardTemplate;
    Ref<SceneObject> iconContainer;
    Ref<Label> milestoneLabel;
    Ref<SceneObject> milestonePanel;
    Ref<Label> pointsLabel;
    Ref<LoadingBar> loadingBar;
    float barWidth = 400;
    bool isStarted = false;
};

/// The town's climb: the global levels' rewards along the bar, ticked once the global score has reached them.
class CommunityEventGlobalProgressBar : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();
    void RefreshRewards();
    void RefreshPoints(bool ease);
    void OnScores(CommunityEventScores* scores, ServerErrorNode* error);

    Template rewardIconTemplate;
    Ref<SceneObject> iconContainer;
    Ref<Label> textLabel;
    Ref<LoadingBar> loadingBar;
    float barWidth = 400;
    bool isStarted = false;
    std::vector<Ref<CommunityEventRewardIcon>> rewardIcons;
};

void RegisterCommunityEventResultMenus();
