#pragma once

#include "game/guilds/records/GuildSummary.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class GuildDetailPanel;
class Label;
class MenuTab;
class SearchGuildPanel;
class ServerErrorNode;
class TabbedPanelMenu;
class TabbedPanelMenuTab;

/// The door to the clubs: the player's own club, and the search.
class GuildMenu : public MenuElement {
public:
    void ShowMyGuildPanel();
    void ShowSearchGuildPanel();
    SearchGuildPanel* GetSearchGuildPanel() const { return searchGuildPanel; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<TabbedPanelMenuTab> myGuildTab;
    Ref<TabbedPanelMenuTab> searchGuildTab;
    Ref<SearchGuildPanel> searchGuildPanel;
    Ref<TabbedPanelMenu> tabbedPanelMenu;
};

/// The own-club tab: a loading view, the founding button, or the club with its members.
class MyGuildPanel : public MenuElement {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGetPlayerGuildInfo(ServerErrorNode* error);
    void ShowView(SceneObject* view);

    Ref<SceneObject> createGuildButton;
    Ref<SceneObject> currentGuildPanel;
    Ref<SceneObject> noGuildPanel;
    Ref<SceneObject> loadingGuildPanel;
    Ref<SceneObject> lockedCreateGuildButton;
    Ref<Label> levelLockedLabel;
};

/// The player's own club, with what its leader may edit and what anyone may leave.
class MyGuildDetailPanel : public MenuElement {
public:
    void Refresh();
    /// Asks first.
    void KickMember(std::string userId);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnEditButtonClicked();
    void OnLeaveButtonClicked();
    void OnLeaveConfirmed(bool confirmed);
    void OnLeaveGuild(ServerErrorNode* error);
    void OnKickConfirmed(bool confirmed);
    void OnKickMember(ServerErrorNode* error);
    void OnChangeMembershipRank(ServerErrorNode* error);
    void OnGetPlayerGuildInfo(ServerErrorNode* error);
    void RefreshOwningPanel();
    void ShowErrorThenRefresh(ServerErrorNode* error);

    Ref<SceneObject> editButton;
    Ref<GuildDetailPanel> guildDetailPanel;
    std::string kickeeUserId;
};

namespace Menus {
inline constexpr Resident<GuildMenu> guildMenu{"GuildMenu"};
}
