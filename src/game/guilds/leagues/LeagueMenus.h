#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GuildEventPendingPrizeItem;
class GuildGroupSnapshotResponseNode;
class GuildSummary;
class Label;
class LayoutGrid;
class LeagueDescription;
class MenuBase;
class ScrollView;

/// One pip of a league bar: lit for an experience that reaches it.
class LeaguePointEntry : public MenuElement {
public:
    int Point() const { return point; }
    void SetPoint(int value) { point = value; }
    /// A pip of 1 or more is lit at that experience or above; one of 0 or less at that experience or below.
    void ShowPoints(int leagueExp);

    void DeclareFields(Fields& fields) override;

private:
    int point = 0;
    Ref<SceneObject> active;
};

/// After a club event: the club's league bar at the experience it started the event with, and the experience that
/// its rank adds, shown by a tap on the update button. A prize of an older event than the last shows the club's
/// league as it is now, with only the OK button.
class LeagueResultMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Guild/LeagueResultMenu";

    static LeagueResultMenu* Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                    GuildGroupSnapshotResponseNode* snapshot);
    void Show(GuildEventPendingPrizeItem* pendingPrizeItem, GuildGroupSnapshotResponseNode* snapshot);
    /// Whether the prize is of the club event whose latest window started last before the running event's start,
    /// or before now when none runs.
    static bool IsPendingPrizeFromLastActiveGuildEvent(const GuildEventPendingPrizeItem& pendingPrizeItem);
    void SetLeague(int leagueId, int leagueExp);
    void OnUpdateButtonClicked();
    void OnOKButtonClicked();

    LeagueDescription* shownLeague() const { return leagueDescription; }
    int shownLeagueExp() const { return leagueExp; }
    int AddedLeagueExp() const { return addedLeagueExp; }

    void DeclareFields(Fields& fields) override;

private:
    void ShowButtons(bool update);
    LeagueDescription* NewLeague() const;

    Ptr<GuildEventPendingPrizeItem> pendingPrizeItem;
    Ptr<GuildGroupSnapshotResponseNode> snapshot;
    LeagueDescription* leagueDescription = nullptr;
    int leagueExp = 0;
    int addedLeagueExp = 0;
    std::vector<Ref<LeaguePointEntry>> pointEntries;
    Template rightPointPrefab;
    Template leftPointPrefab;
    Template rankUpPointPrefab;
    Template rankDownPointPrefab;
    Ref<LayoutGrid> rightPointGrid;
    Ref<LayoutGrid> leftPointGrid;
    Ref<SceneObject> updateButton;
    Ref<SceneObject> okButton;
    Ref<SceneObject> leagueIconContainer;
    Ref<Label> leagueNameLabel;
    Ref<Label> pointsLabel;
};

/// The trophies of a club, league by league, under the bar of its own league.
class LeagueTrophiesMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Guild/LeagueTrophiesMenu";

    static LeagueTrophiesMenu* Create(MenuBase* prevMenu, const GuildSummary& guild);
    void Show(const GuildSummary& guild);
    /// The league's icon, name and pips; none of them for no league or one that the game data do not know.
    void SetLeague(int leagueId, int leagueExp);

    void DeclareFields(Fields& fields) override;

private:
    Template trophiesEntryPrefab;
    Template rightPointPrefab;
    Template leftPointPrefab;
    Ref<LayoutGrid> rightPointGrid;
    Ref<LayoutGrid> leftPointGrid;
    Ref<SceneObject> leagueIconContainer;
    Ref<Label> leagueNameLabel;
    Ref<ScrollView> scrollView;
    Ref<LayoutGrid> grid;
    std::vector<Ref<LeaguePointEntry>> pointEntries;
};

/// One league's trophies of a club.
class LeagueTrophiesEntry : public MenuElement {
public:
    void Set(const LeagueDescription& league, int gold, int silver, int bronze);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> leagueIconContainer;
    Ref<Label> goldLabel;
    Ref<Label> silverLabel;
    Ref<Label> bronzeLabel;
};

/// Announces the league that a club has moved up to.
class LeagueLevelUpMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Guild/LeagueLevelUpMenu";

    static LeagueLevelUpMenu* Create(const LeagueDescription& league);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
};
