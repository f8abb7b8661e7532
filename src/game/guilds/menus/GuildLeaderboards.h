#pragma once

// The clubs across the whole game: the top clubs of the running club event, or else of the last one, with their
// points; and the hall of fame, each club with the club event it won a place in.

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GridScroller;
class GuildEventDescription;
class HallOfFameResponseNode;
class Label;
class LayoutGrid;
class ScrollView;
class TopGuildNode;

/// Builds the rows of the top clubs, the player's own club in a row of its own and scrolled into view; the grid is
/// emptied whenever the panel goes away.
class GuildLeaderboardTopGuildsPanelBase : public MenuElement {
public:
    void RefreshTopGuilds(const std::vector<Ptr<TopGuildNode>>& entries, GuildEventDescription* guildEventDescription);
    void ClearTopGuilds();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Template entryPrefab;
    /// May be left out: then the player's club has a plain row.
    Template playerEntryPrefab;
    /// May be left out. After the rows of a list that the player's own club is not in, a row that says how it gets
    /// there.
    Template ownClubAbsentPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
};

/// Shows the top clubs that the club events' cache holds, and asks it again once its poll period is over.
///  - Without a running or past club event the panel keeps what it showed.
class GuildLeaderboardTopGuildsPanel : public MenuElement {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnRefreshed();
    void StopListening();

    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> unavailablePanel;
    bool isStarted = false;
    Ptr<GuildEventDescription> topGuildsEventDescription;
};

/// One of the top clubs.
class GuildLeaderboardTopGuildsEntry : public MenuElement {
public:
    void SetGuild(const std::string& guildName, int logoIndex, int logoBgIndex, int points, int rank,
                  GuildEventDescription* guildEventDescription);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> rankLabel;
    Ref<Label> pointsLabel;
    Ref<SceneObject> iconContainer;
};

/// Builds the rows of the hall of fame; the grid is emptied whenever the panel goes away.
class GuildLeaderboardHallOfFamePanelBase : public MenuElement {
public:
    void RefreshHallOfFame(const std::vector<Ptr<TopGuildNode>>& entries);
    void ClearHallOfFameGrid();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Template entryPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
};

/// Fetches the hall of fame from the club manager once, and then shows what it holds.
///  - A failed answer leaves the loading view up until the panel is shown again.
class GuildLeaderboardHallOfFamePanel : public MenuElement {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowList();
    void OnHallOfFame(HallOfFameResponseNode* answer);
    void StopListening();

    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> unavailablePanel;
    bool isStarted = false;
};

/// One club of the hall of fame.
class GuildLeaderboardHallOfFameClubEntry : public MenuElement {
public:
    /// The event name is a text key; without one the label stays empty.
    void SetGuild(const std::string& guildName, int logoIndex, int logoBgIndex, const std::string& eventNameKey);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> eventNameLabel;
};
