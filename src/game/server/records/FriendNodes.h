#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ResponseNodes.h"

#include <cstdint>

class GameActorItemNode;

/// What anybody may know of another player.
class FriendNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText facebookId;
    OptionalText socialIdGameCenter;
    OptionalText socialIdGoogle;
    OptionalText userId;
    int level = 0;
    OptionalText gameVersion;
    /// Buildings that can be helped now.
    int helpRequests = 0;
    /// Food-truck order lines that can be helped now.
    int shipHelpRequests = 0;
    int guildEventPoints = 0;
    int guildEventOrders = 0;
    int guildEventId = 0;
    std::int64_t guildEventStartTime = 0;
    int communityEventId = 0;
    int communityEventPoints = 0;
    /// The avatar, whose staff component holds the player's name.
    Ptr<GameActorItemNode> gameActor;
    std::int64_t guildGiftStartTime = 0;
    int guildGiftItemId = 0;
    int guildGiftsReceived = 0;
    int guildGiftsReceivedFromMe = 0;
    int challengePoints = 0;
    bool useAvatarPortrait = false;
    bool disableGuildInvites = false;
};

class FriendsInfoServerResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FriendNode>> friends;
};

class FriendBarInfoServerResponseNode : public FriendsInfoServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<std::string> randomFriendIds;
};

void RegisterFriendNodes();
