#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class ServerErrorNode;

/// The club event's board: the running event with its orders, or when the next one comes.
class GuildEventBoardMenu : public MenuElement {
public:
    static void Show();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<SceneObject> noEventPanel;
    Ref<SceneObject> activeEventPanel;
};

/// The running event: its title, icon and time left, and, by the player's club, a wait, an invitation to join one, or
/// the orders.
class GuildEventBoardActiveEventPanel : public MenuElement {
public:
    void OnInfoButtonClick();
    void OnSearchGuildButtonClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Refresh();
    void RefreshTime();
    void OnGuildInfo(ServerErrorNode* error);

    Template infoMenuPrefab;
    Ref<SceneObject> joinGuildPanel;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> ordersPanel;
    Ref<Label> titleLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> iconContainer;
};

/// When the next event starts, counted down once it is near.
class GuildEventBoardNoEventPanel : public MenuElement {
public:
    /// The text, and a count down once the event is near.
    static std::string Text(double secondsUntilNext, bool comingSoon, std::string_view noEventTextId);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Refresh();

    Ref<Label> textLabel;
};

/// How the club event works, a text for each of its labels.
class GuildEventInfoMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    std::vector<Ref<Label>> textLabels;
};

namespace Menus {
inline constexpr Resident<GuildEventBoardMenu> guildEventBoardMenu{"GuildEventBoardMenu"};
}
