#pragma once

#include "engine/base/Text.h"
#include "game/server/records/GuildMembershipRankType.h"
#include "game/server/records/JsonNode.h"

#include <cstdint>

class LootRewardNode;

/// Something that the server or another player has left for the player.
class MessageNode : public Utils::JsonNode {
protected:
    MessageNode() = default;
};

class HelpMessageNode : public MessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText helperId;
};

class FoodTruckHelpMessageNode : public HelpMessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int orderId = 0;
    /// The helped line of the order.
    int index = 0;
};

class FunctionalBuildingHelpMessageNode : public HelpMessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int uid = 0;
};

class PetHelpMessageNode : public FunctionalBuildingHelpMessageNode {};
class SocialProductHelpMessageNode : public HelpMessageNode {};

class GuildGiftHelpMessageNode : public HelpMessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int itemId = 0;
    int count = 0;
};

/// The guild gifts being claimed.
class GuildGiftHelpMessagesNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<GuildGiftHelpMessageNode>> helpMessages;
};

/// A message in the guild inbox.
class GuildMessageNode : public MessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText guildId;
    OptionalText guildName;
    int guildLogo = 0;
    int guildLogoBg = 0;
    std::int64_t time = 0;

protected:
    GuildMessageNode() = default;
};

class GuildPromoteMessageNode : public GuildMessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    GuildMembershipRankType rank = {};
};

class GuildAcceptMessageNode : public GuildMessageNode {};
class GuildDeclineMessageNode : public GuildMessageNode {};
class GuildInviteMessageNode : public GuildMessageNode {};
class GuildKickMessageNode : public GuildMessageNode {};

class GuildEventPrizeMessageNode : public MessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int eventId = 0;
    OptionalText groupId;
    OptionalText guildId;
    int rank = 0;
    int prizeRank = 0;
    std::int64_t time = 0;
};

class CustomerServiceMessageNode : public MessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The case, which is acted on once.
    std::int64_t csId = 0;
};

/// A gift from customer service.
class CustomerServiceAddItemMessageNode : public CustomerServiceMessageNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool vip = false;
    OptionalText text;
    RecordList<Ptr<LootRewardNode>> rewards;
};

class CustomerServiceConfirmVipMessageNode : public CustomerServiceMessageNode {};

/// A message of a class that this version does not know is read as null, and must not be kept: written back, it would
/// make the player's record unreadable. The same goes for the rewards of a gift.
std::vector<Ptr<MessageNode>> WithoutUnknownMessages(std::vector<Ptr<MessageNode>> messages);

void RegisterMessageNodes();
