#pragma once

// The hall of fame: clubs that the server lists across the whole game, each with the club event it won a place in.

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GridScroller;
class HallOfFameResponseNode;
class Label;
class LayoutGrid;
class ScrollView;
class TopGuildNode;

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
