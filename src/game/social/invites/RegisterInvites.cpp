#include "game/social/invites/RegisterInvites.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/social/invites/InviteFriendsMenu.h"

void RegisterInvites() {
    RegisterComponent<InviteFriendsMenu>("InviteFriendsMenu");
    RegisterComponent<OpenInviteFriendMenuButton>("OpenInviteFriendMenuButton");
    RegisterComponent<InviteFriendsInviteButton>("InviteFriendsInviteButton");
    RegisterComponent<InviteFacebookFriendEntry>("InviteFacebookFriendEntry");
}
