#pragma once

#include "game/ui/menus/MenuElement.h"

class ConnectToFacebookWidget;
class FacebookRequestDialogResponseNode;

/// The social network's dialog that offers the game to the friends who do not play it yet.
namespace FacebookInviteDialog {

void Open();
void OnShowRequestDialogComplete(Ptr<FacebookRequestDialogResponseNode> response);

}  // namespace FacebookInviteDialog

/// Invites friends by the social network, by mail or by text message, with the player's friend code.
class InviteFriendsMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/InviteFriendsMenu";

    static InviteFriendsMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnFacebookButtonClicked();
    void OnEmailButtonClicked();
    void OnMessageButtonClicked();
};

/// Opens the invite-friends menu.
class OpenInviteFriendMenuButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
};

/// Opens the social network's invitation dialog.
class InviteFriendsInviteButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
};

/// An entry of a friend list that invites through the social network.
class InviteFacebookFriendEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void SetWidget(ConnectToFacebookWidget* widget);
    /// Without a session, a set widget connects to the social network first.
    void OnClick();

private:
    Ref<ConnectToFacebookWidget> facebookWidget;
};
