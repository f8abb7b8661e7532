/*
 * Ties the names that data uses for the invitation features to the C++ types behind them, all in
 * one call: an XML name to its item description, then a ground manager, then the components of the
 * menus, buttons, entries and the notification.
 */
#include "game/social/invites/RegisterInvites.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/social/invites/InviteFriendsButton.h"
#include "game/social/invites/InviteFriendsCampaign.h"
#include "game/social/invites/InviteFriendsCampaignMenu.h"
#include "game/social/invites/InviteFriendsMenu.h"
#include "game/world/ground/GroundManagers.h"

void RegisterInvites() {
    // The key is a plain string, independent of the class name, so renaming the class does not
    // change it.
    XmlToTypeMappings::AddMapping<InviteFriendsItemDescription>("inviteFriends");
    RegisterGroundManager<InviteFriendsManager>("InviteFriendsManager");
    RegisterComponent<InviteFriendsButton>("InviteFriendsButton");
    RegisterComponent<InviteFriendsCampaignMenu>("InviteFriendsCampaignMenu");
    RegisterComponent<InviteFriendsSlot>("InviteFriendsSlot");
    RegisterComponent<InviteFriendsClaimButton>("InviteFriendsClaimButton");
    RegisterComponent<InviteFriendsMenu>("InviteFriendsMenu");
    RegisterComponent<OpenInviteFriendMenuButton>("OpenInviteFriendMenuButton");
    RegisterComponent<InviteFriendsInviteButton>("InviteFriendsInviteButton");
    RegisterComponent<InviteFacebookFriendEntry>("InviteFacebookFriendEntry");
    RegisterComponent<InvitationsSentNotification>("InvitationsSentNotification");
}
