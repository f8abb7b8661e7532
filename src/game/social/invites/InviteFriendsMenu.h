#pragma once

#include "game/ui/menus/MenuElement.h"
#include "game/ui/notifications/SlidingNotification.h"

class ConnectToFacebookWidget;
class FacebookRequestDialogResponseNode;
class Label;

/// The social network's dialog that offers the game to the friends who do not play it yet.
namespace FacebookInviteDialog {

void Open();
void OnShowRequestDialogComplete(Ptr<FacebookRequestDialogResponseNode> response);

}  // namespace FacebookInviteDialog

/// Says that the invitations of the social network's dialog have gone, and to whom: the friend by his name when there
/// is one, else how many.
class InvitationsSentNotification : public SlidingNotification {
public:
    static constexpr const char* TEMPLATE = "UI/Social/Invites/InvitationsSentNotification";

    void DeclareFields(Fields& fields) override;
    /// The dialog's answer.
    void SetNotificationData(Managed* data) override;

private:
    Ref<Label> label;
};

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
