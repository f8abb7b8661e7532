#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class BoxCollider;
class GridScroller;
class GuildEventDescription;
class GuildEventLeaderboardEventGroupPanel;
class GuildEventPendingPrizeItem;
class GuildGroupSnapshotResponseNode;
class GuildInfo;
class GuildScoreSnapshotNode;
class FriendNode;
class Label;
class LayoutGrid;
class LeagueDescription;
class PlayerScoreSnapshotNode;
class ScrollView;
class ServerErrorNode;
class ServerRequest;
class UserBadge;

/// The running club event's standings: the clubs of the player's club's group, and his club's members.
class GuildEventLeaderboardMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/GuildEventLeaderboardMenu";

    static void Show();
    void ShowEventGroup();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> eventGroupTab;
};

/// A button that picks the clubs' or the members' list of the event group.
class GuildEventTabButton : public Component {
public:
    void SetSelected(bool selected);

    void DeclareFields(Fields& fields) override;

protected:
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    Ref<BoxCollider> buttonCollider;
    Ref<GuildEventLeaderboardEventGroupPanel> eventGroupPanel;
};

class GuildEventClubsButton : public GuildEventTabButton {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class GuildEventMembersButton : public GuildEventTabButton {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// The event group's tab: a wait, an invitation to join a club, the two lists, or when the next event comes.
class GuildEventLeaderboardEventGroupPanel : public MenuElement {
public:
    void Refresh();
    void ShowClubs();
    void ShowMembers();
    void OnSearchGuildButtonClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGuildInfo(ServerErrorNode* error);

    Ref<SceneObject> membersSubPanel;
    Ref<SceneObject> clubsSubPanel;
    Ref<GuildEventClubsButton> clubsButton;
    Ref<GuildEventMembersButton> membersButton;
    Ref<SceneObject> noActiveEventPanel;
    Ref<SceneObject> activeEventPanel;
    Ref<SceneObject> joinClubPanel;
    Ref<SceneObject> loadingPanel;
};

class GuildEventLeaderboardEventGroupNoEventPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Refresh();

    Ref<Label> textLabel;
};

/// One club of a group: its rank, name, points, and the prizes of its band.
///  - A club that is not ranked, or has no league, or whose band pays nothing, leaves those parts out.
class GuildEventLeaderboardClubEntry : public MenuElement {
public:
    static constexpr const char* TOOLTIP_PREFAB = "UI/ToolTips/GuildEventLeaderboardEntryRewardsToolTip";

    /// The index of the band that pays the rank, within `containers`; -1 without bands.
    static int BandIndex(const std::vector<int>& bandStartRanks, int rank, int containers);

    void SetGuild(const std::string& name, bool isPlayerGuild, int logo, int logoBg, int points, int rank, int leagueId,
                  GuildEventDescription* event);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> toolTipContainer;
    Ref<SceneObject> playerBackground;
    Ref<Label> rankLabel;
    Ref<Label> pointLabel;
    Ref<SceneObject> iconContainer;
    std::vector<Ref<SceneObject>> rankContainers;
    Ref<Label> leagueExpLabel;
    Ref<SceneObject> leagueExpContainer;
    Ref<SceneObject> unqualifiedIcon;
    Ref<GuildInfo> guildInfo;
};

class GuildEventLeaderboardClubsPanelBase : public MenuElement {
public:
    /// Unranked, every club shows "..." for its rank.
    void RefreshGuilds(const std::vector<Ptr<GuildScoreSnapshotNode>>& scores, const std::string& playerGuildId,
                       int leagueId, GuildEventDescription* event, bool ranked = true);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Template entryPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
};

/// The clubs of the player's club's group, or his club alone while it is short of points or has no group yet.
class GuildEventLeaderboardClubsPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    void OnGuildInfo(ServerErrorNode* error);
    void OnCacheRefreshed();
    void ListPlayerGuildAlone(int rank, int leagueId);

    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> UnavailablePanel;
    Ref<Label> UnavailableLabel;
    bool isStarted = false;
};

/// One member: his rank, name, points, portrait, and the event's badge once he has served enough orders.
class GuildEventLeaderboardMemberEntry : public MenuElement {
public:
    void SetMember(int rank, const FriendNode* info, int points, int orders, GuildEventDescription* event,
                   const LeagueDescription* league);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> rankLabel;
    Ref<Label> nameLabel;
    Ref<Label> pointLabel;
    Ref<SceneObject> eventBadge;
    Ref<SceneObject> iconContainer;
    Ref<UserBadge> playerPortrait;
};

/// The members of the player's club, best first, scrolled to the player. A club of one has, where the template
/// gives it, a word under him on why he stands alone.
class GuildEventLeaderboardMembersPanelBase : public MenuElement {
public:
    void RefreshMembers(std::vector<Ptr<PlayerScoreSnapshotNode>> scores, GuildEventDescription* event,
                        const LeagueDescription* league);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Template memberEntryPrefab;
    Template playerEntryPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Ref<SceneObject> aloneNote;
};

/// The members of the player's club with their points in this run of the event.
class GuildEventLeaderboardMembersPanel : public MenuElement {
public:
    /// Points and orders only from infos of this very run of the event.
    static std::vector<Ptr<PlayerScoreSnapshotNode>> CreateScoreNodes(const std::vector<Ptr<FriendNode>>& infos);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Load();
    void Show(const std::vector<Ptr<FriendNode>>& infos);

    Ref<SceneObject> loadingMembersPanel;
    Ptr<ServerRequest> getPlayersInfoRequest;
    bool isStarted = false;
};

/// The frozen standings of a finished event, after its prize.
class GuildEventResultLeaderboardMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/GuildEventResultLeaderboardMenu";

    static GuildEventResultLeaderboardMenu* Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                                   GuildGroupSnapshotResponseNode* snapshot);
    void OnOKButtonClick();

    void DeclareFields(Fields& fields) override;

    Ptr<GuildGroupSnapshotResponseNode> snapshot;
    Ptr<GuildEventPendingPrizeItem> pendingPrizeItem;
    Ptr<GuildEventDescription> guildEventDescription;

private:
    Ref<Label> titleLabel;
};

class GuildEventResultLeaderboardMembersPanel : public MenuElement {
public:
    void OnStarted() override;
    void OnEnabled() override;

private:
    void Show();
    bool isStarted = false;
};

class GuildEventResultLeaderboardClubsPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;

private:
    void Show();
    bool isStarted = false;
    /// Says why the club stands alone in its standings: no other club of its league played the event.
    Ref<SceneObject> aloneNote;
};
