#pragma once

#include <optional>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class ServerErrorNode;
class SideSlideMenu;
class TabbedPanelMenuTab;
class Widget;

/// The side menu of the club's chat, its gifts and its inbox. The HUD's buttons step aside while it is open.
class ChatMenu : public MenuElement {
public:
    static constexpr const char* HUD_GROUP_NAME = "ChatMenu";

    /// The inbox for a player in no club who has unread club messages, else the chat.
    void Show();
    void ShowChat();
    void ShowGifts();
    void ShowInbox();
    void Close();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    SideSlideMenu* SideMenu();
    /// On a screen so narrow that the counters at the top would stand over the board, the board's top comes down
    /// below them, so that the player keeps his coins in sight.
    void KeepBoardBelowCounters();

    Ref<SideSlideMenu> sideSlideMenu;
    Ref<Widget> board;
    std::optional<Vec2> boardRestingSize;
    std::optional<Vec3> boardRestingPosition;
    Ref<TabbedPanelMenuTab> chatTab;
    Ref<TabbedPanelMenuTab> giftsTab;
    Ref<TabbedPanelMenuTab> inboxTab;
};

namespace Menus {
inline constexpr Resident<ChatMenu> chatMenu{"ChatMenu"};
}

/// The chat's tab: the live chat once the channel is held, a way to the clubs for a player in none, and a wait in
/// between.
class ChatPanel : public MenuElement {
public:
    static constexpr float PANEL_OFFSET_DEFAULT = 600;

    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(SceneObject* panel);
    void OnSubscribed();
    void OnGuildInfo(ServerErrorNode* error);
    void StopListening();

    Ref<SceneObject> chatActivePanel;
    Ref<SceneObject> chatNoGuildPanel;
    Ref<SceneObject> loadingPanel;
    float panelOffset = PANEL_OFFSET_DEFAULT;
};

/// On the panel for a player in no club: takes him to the search for one.
class ChatJoinGuildButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// The send button beside the field, which the template wires to the live chat.
class ChatClickSubmitMessage : public MenuElement {};

class Label;
class MessageCounter;

/// The badge that sums the counters wired into it.
class ChatNotificationLabel : public Component {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Ref<SceneObject> notificationContainer;
    Ref<Label> notificationLabel;
    std::vector<Ref<MessageCounter>> messageCounters;
};
