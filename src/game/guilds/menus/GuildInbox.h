#pragma once

// The club's messages to the player, and invitations: sending one, answering one, and refusing them all.

#include <functional>
#include <vector>

#include "game/ui/menus/MenuElement.h"

class FriendNode;
class GuildManager;
class GuildMessageNode;
class Label;
class LayoutGrid;
class ScrollView;
class ServerErrorNode;
class UserBadge;

/// The club's messages, newest first. Closing it marks them read, and lets the read ones expire.
class GuildMessageInboxPanel : public MenuElement {
public:
    static constexpr const char* DEFAULT_ENTRY = "UI/Chat/InboxEntry";
    static constexpr const char* INVITE_ENTRY = "UI/Chat/InboxInviteEntry";

    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<ScrollView> scrollView;
    Ref<LayoutGrid> grid;
    Ref<SceneObject> noMessagesPanel;
    float panelOffset = 600;
    std::vector<Ptr<GuildMessageNode>> guildMessageNodes;
};

/// One message of the inbox.
class InboxEntry : public MenuElement {
public:
    void SetGuildMessage(GuildMessageNode* message);

    void DeclareFields(Fields& fields) override;

protected:
    /// Empty for a kind of message that has no text.
    virtual std::string GetMessage() const;
    GuildMessageNode* Message() const { return messageNode; }

private:
    Ref<Label> timeLabel;
    Ref<Label> messageLabel;
    Ptr<GuildMessageNode> messageNode;
};

/// An invitation, which the player accepts or declines here.
class InboxInviteEntry : public InboxEntry {
public:
    static constexpr const char* MESSAGE_TOKEN = "GuildInboxInviteMessage";

    void DeclareFields(Fields& fields) override;

protected:
    std::string GetMessage() const override;

private:
    void OnAcceptClicked();
    void OnDeclineClicked();
    void OnAccepted(ServerErrorNode* error);
    void OnDeclined(ServerErrorNode* error);
    void RemoveThisMessage();

    bool awaitingServerResponse = false;
};

/// Invites the player whose town is shown into the player's club, where only invitations let one in.
class GuildInviteButton : public MenuElement {
public:
    void SetFriendNode(FriendNode* node);
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void ListenToGuilds();
    bool IsOtherPlayerInvited() const;
    bool IsOtherPlayerInOtherGuild() const;
    void OnClick();
    void OnInviteConfirmed(bool confirmed);
    void OnInvited(ServerErrorNode* error);
    /// The player left his club, or the server said which club he is in.
    void OnPlayerGuildChanged(ServerErrorNode* error);
    void SetNameReplacements() const;

    Ref<SceneObject> button;
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> disabledBackground;
    Ptr<FriendNode> friendNode;
    bool isInvited = false;
    /// The guild manager whose answers refresh the button.
    Ref<GuildManager> listenedGuilds;
};

/// Asks before an invitation goes out.
class GuildInviteMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Guild/GuildInviteMenu";

    static GuildInviteMenu* Create(FriendNode* node, bool isInOtherGuild, std::function<void(bool)> callback);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnConfirm();
    void OnClosed();

    Ref<UserBadge> playerPortrait;
    Ref<Label> playerName;
    Ref<Label> inGuildNode;
    bool confirmed = false;
    std::function<void(bool)> callback;
};

/// Lets the player refuse every club invitation, and take them again.
class DisableGuildInvitesButton : public MenuElement {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void OnClick();
    void OnConfirmed(bool confirmed);
    void ToggleDisableGuildInvites();

    Ref<SceneObject> enabledState;
    Ref<SceneObject> disabledState;
};

/// Opens the inbox.
class OpenGuildInboxButton : public MenuElement {
public:
    static constexpr const char* INBOX_MENU = "UI/Guild/GuildInboxMenu";

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Asks before invitations are switched off.
class DisableGuildInvitesMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Chat/DisableGuildInvitesMenu";

    static DisableGuildInvitesMenu* Create(std::function<void(bool)> callback);
    /// Only replaces the callback.
    void Show(std::function<void(bool)> newCallback);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnConfirm();
    void OnClosed();

    bool confirmed = false;
    std::function<void(bool)> callback;
};
