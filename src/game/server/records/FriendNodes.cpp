/*
 * Maps another player's public data, and the two responses that carry lists of such players, to
 * named fields. The responses build on each other: the friend bar response extends the friends
 * response, which extends the general server response. RegisterFriendNodes makes all three records
 * known by name.
 */
#include "game/server/records/FriendNodes.h"

#include "game/server/records/ActorNodes.h"
#include "game/server/records/RecordFields.h"

void FriendNode::DeclareFields(RecordFields& fields) {
    fields.Add("facebookId", facebookId);
    fields.Add("socialIdGameCenter", socialIdGameCenter);
    fields.Add("socialIdGoogle", socialIdGoogle);
    fields.Add("userId", userId);
    fields.Add("level", level);
    fields.Add("gameVersion", gameVersion);
    fields.Add("helpRequests", helpRequests);
    fields.Add("shipHelpRequests", shipHelpRequests);
    fields.Add("guildEventPoints", guildEventPoints);
    fields.Add("guildEventOrders", guildEventOrders);
    fields.Add("guildEventId", guildEventId);
    fields.Add("guildEventStartTime", guildEventStartTime);
    fields.Add("communityEventId", communityEventId);
    fields.Add("communityEventPoints", communityEventPoints);
    // A nested record, not a plain value, so its class must be complete here; the header only
    // forward declares it.
    fields.Add("gameActor", gameActor);
    fields.Add("guildGiftStartTime", guildGiftStartTime);
    fields.Add("guildGiftItemId", guildGiftItemId);
    fields.Add("guildGiftsReceived", guildGiftsReceived);
    fields.Add("guildGiftsReceivedFromMe", guildGiftsReceivedFromMe);
    fields.Add("challengePoints", challengePoints);
    fields.Add("useAvatarPortrait", useAvatarPortrait);
    fields.Add("disableGuildInvites", disableGuildInvites);
}

void FriendsInfoServerResponseNode::DeclareFields(RecordFields& fields) {
    // Declares the fields common to server responses, which would otherwise be left out.
    ServerResponseNode::DeclareFields(fields);
    fields.Add("friends", friends);
}

void FriendBarInfoServerResponseNode::DeclareFields(RecordFields& fields) {
    // Brings in the friends list and, through it, the general response fields.
    FriendsInfoServerResponseNode::DeclareFields(fields);
    fields.Add("randomFriendIds", randomFriendIds);
}

void RegisterFriendNodes() {
    RegisterRecord<FriendNode>("FriendNode");
    RegisterRecord<FriendsInfoServerResponseNode, ServerResponseNode>("FriendsInfoServerResponseNode");
    RegisterRecord<FriendBarInfoServerResponseNode, FriendsInfoServerResponseNode>("FriendBarInfoServerResponseNode");
}
