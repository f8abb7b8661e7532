#pragma once

// Who is in a club: the member list, a member's card and what the leader and managers may change about him.

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/accounts/StalePlayers.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;
class LayoutGrid;
class MyGuildDetailPanel;
class ScrollView;
class ServerErrorNode;
class ServerRequest;
class UserBadge;
class GuildInfo;

/// A club with its members, highest rank first. While it is shown, a member whose record goes stale is asked for
/// again, and fresh records of its members from anywhere show at once. A club of one member says, under him, how
/// others may come in, when the template gives it a note for that.
class GuildDetailPanel : public MenuElement {
public:
    /// How often a shown list looks for members whom it knows too little of.
    static constexpr float MEMBERS_CHECK_SECONDS = 1;
    /// With the club's type after it, the text that says how others come into a club of one.
    static constexpr const char* ALONE_NOTE_TOKEN_PREFIX = "GuildAlone_";

    void SetGuild(GuildSummary* guild);
    /// Loads the members again.
    void Refresh();
    GuildSummary* Guild() const { return guild; }

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    /// Closes the menu, and shows the club's trophies until the player goes back to it.
    void OnLeaguesButtonClicked();
    void LoadMembers();
    void ShowMembers(const std::vector<Ptr<FriendNode>>& infos);
    /// What the cache now holds of the members, where the player had scrolled to; the same records keep their entries.
    void ShowCachedMembers();
    void BuildEntries(const std::vector<Ptr<FriendNode>>& infos);
    void ShowAloneNote(std::size_t memberCount);
    /// Those of the records whom the club counts among its members.
    std::vector<Ptr<FriendNode>> OnlyMembers(const std::vector<Ptr<FriendNode>>& infos) const;
    std::vector<std::string> MemberIds() const;
    /// While the list is shown.
    void StartKeepingFresh();
    Task KeepMembersFresh();
    void OnMembersRefreshed(const std::vector<Ptr<FriendNode>>& infos);
    void OnPlayersUpdated(const std::vector<Ptr<FriendNode>>& players);
    void CancelRequest();

    Template memberEntryPrefab;
    Ref<LayoutGrid> entryGrid;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> loadingMembersPanel;
    Ref<Label> aloneNote;
    Ptr<GuildSummary> guild;
    Ptr<ServerRequest> getPlayersInfoRequest;
    StalePlayers stalePlayers;
    TaskHandle keepMembersFresh;
};

/// One member of a club, and the way to his town.
class GuildMemberEntry : public MenuElement {
public:
    virtual void SetMember(FriendNode* friendNode, std::optional<GuildMembershipRankType> rank);
    FriendNode* Member() const { return friendNode; }
    std::optional<GuildMembershipRankType> RankType() const { return rankType; }

    void DeclareFields(Fields& fields) override;

protected:
    virtual VisitFriendSource VisitSource() const;

private:
    void OnVisitClicked();

    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<UserBadge> playerPortrait;
    Ref<Label> membershipRankLabel;
    Ref<SceneObject> helpRequestGroup;
    Ref<SceneObject> shipHelpRequestGroup;
    Ref<SceneObject> visitButton;
    Ptr<FriendNode> friendNode;
    std::optional<GuildMembershipRankType> rankType;
};

/// A member of the player's own club, with an edit button for those whom the player may change.
class MyGuildMemberEntry : public GuildMemberEntry {
public:
    void SetMember(FriendNode* friendNode, std::optional<GuildMembershipRankType> rank) override;
    /// Whether the local player may open the edit menu for a member of that rank.
    static bool CanEdit(const GuildSummary& guild, const std::string& memberUserId);

    void DeclareFields(Fields& fields) override;

private:
    void OnEditClicked();

    Template editGuildMemberMenuPrefab;
    Ref<SceneObject> editButton;
};

/// A member's card, opened from the chat.
class GuildMemberProfileMenu : public MenuElement {
public:
    static GuildMemberProfileMenu* Create(FriendNode* friendNode, std::optional<GuildMembershipRankType> rank);
    void SetMember(FriendNode* friendNode, std::optional<GuildMembershipRankType> rank);

    void DeclareFields(Fields& fields) override;

private:
    void OnVisitClicked();

    Ptr<FriendNode> friendNode;
};

class EditGuildMemberTypeButton;

/// Changes a member's rank, or kicks him.
class EditGuildMemberMenu : public MenuElement {
public:
    void Show(FriendNode* member, MyGuildDetailPanel* detailPanel);
    void SetRankType(GuildMembershipRankType rank);
    /// Whether the editor may move the member from his rank to that one.
    static bool IsChangeAllowed(const GuildSummary& guild, const std::string& memberUserId,
                                GuildMembershipRankType target);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnSaveClicked();
    void OnKickClicked();
    void OnChangeMembershipRank(ServerErrorNode* error);

    Ref<SceneObject> kickButton;
    Ptr<FriendNode> friendNode;
    std::vector<Ref<SceneObject>> rankTypeContainers;
    GuildMembershipRankType selectedRankType = GuildMembershipRankType::MEMBER;
    GuildMembershipRankType prevRankType = GuildMembershipRankType::MEMBER;
    Ref<MyGuildDetailPanel> myGuildDetailPanel;
};

/// One rank in the edit menu.
class EditGuildMemberTypeButton : public MenuElement {
public:
    GuildMembershipRankType RankType() const { return rankType; }
    void SetSelected(bool selected);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void OnClick();

    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    Ref<Label> textLabel;
    GuildMembershipRankType rankType = GuildMembershipRankType::MEMBER;
};
