/*
 * Declares the records of the social features, from relationships and invited friends to
 * workstation help and news. Records based on ItemNode are items in their own right, while those
 * based on Utils::JsonNode are smaller parts, such as the RelationshipNode entries that
 * RelationshipItemNode lists. A type with fields of its own overrides DeclareFields to name them,
 * so a new member also needs a line in that override.
 */
#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"

#include <cstdint>

// Declared without its definition, because SocialProductNode refers to it through Ptr alone; code
// that reads the loot's members needs the full type.
class LootsNode;

// Has no fields beyond those of ItemNode and inherits its DeclareFields; the type alone tells the
// record apart.
class FacebookIncentiveItemNode : public ItemNode {};

class InviteFriendsItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
    RecordList<std::string> friendsAtStart;
    RecordList<std::string> newFriends;
};

class RelationshipNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Another player's user id, or a character's id.
    OptionalText userId;
    int level = 0;
    int socialExp = 0;
    bool npc = false;
};

class RelationshipItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<RelationshipNode>> relationships;
    RecordList<std::string> randomFriendIds;
    RecordList<std::string> hiddenIds;
};

class HelpExpItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> cooldown;
    int points = 0;
};

class SocialProductNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> appointment;
    /// The helping friend.
    OptionalText userId;
    int productId = 0;
    Ptr<LootsNode> loot;
    bool completed = false;
};

/// A friend, and the social product that they can help with.
class SocialProductHelperNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText userId;
    int productId = 0;
};

class HelperPoolNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<SocialProductHelperNode>> helperNode;
};

// Two nested records look alike here: a helper pairs a friend with a product id, while a queue
// entry also carries an appointment, loot and a completed flag.
class SocialWorkstationItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int purchasedSlots = 0;
    /// Until the helpers may be refreshed.
    Ptr<AppointmentNode> cooldown;
    RecordList<Ptr<SocialProductHelperNode>> helpers;
    RecordList<Ptr<SocialProductNode>> queue;
    int dailyHelpPointsCollected = 0;
    Ptr<AppointmentNode> helpCooldown;
};

class NewsStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int newsId = 0;
    int clickCount = 0;
    // Held in 64 bits, so a time above 2,147,483,647, the limit of a 32-bit int, still fits.
    std::int64_t lastReadTime = 0;
    int autoShowCount = 0;
    std::int64_t lastAutoShowTime = 0;
};

class NewsStatesItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<NewsStateNode>> newsStates;
};

class ChatStickerBoxItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int typeCount = 0;
    int countPerType = 0;
};

void RegisterSocialNodes();
