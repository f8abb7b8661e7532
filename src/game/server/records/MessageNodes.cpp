/*
 * Declares the fields of the player's messages, registers their class tree, and clears lists of
 * entries that could not be read. Help, guild and customer service messages each have a common
 * base that declares the shared fields, and the concrete kinds add theirs after it. The "_t" of a
 * message selects its class on reading. An entry of an unknown kind can come back as null, which
 * is what WithoutUnknownMessages removes.
 */
#include "game/server/records/MessageNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/RecordFields.h"

void HelpMessageNode::DeclareFields(RecordFields& fields) {
    MessageNode::DeclareFields(fields);
    fields.Add("helperId", helperId);
}

void FoodTruckHelpMessageNode::DeclareFields(RecordFields& fields) {
    // The chain runs through HelpMessageNode to MessageNode, so helperId is declared before
    // orderId and index.
    HelpMessageNode::DeclareFields(fields);
    fields.Add("orderId", orderId);
    fields.Add("index", index);
}

void FunctionalBuildingHelpMessageNode::DeclareFields(RecordFields& fields) {
    HelpMessageNode::DeclareFields(fields);
    fields.Add("uid", uid);
}

void GuildGiftHelpMessageNode::DeclareFields(RecordFields& fields) {
    HelpMessageNode::DeclareFields(fields);
    fields.Add("itemId", itemId);
    fields.Add("count", count);
}

// A wrapper and no message itself, so it has no message fields and is written without "_t".
void GuildGiftHelpMessagesNode::DeclareFields(RecordFields& fields) {
    fields.Add("helpMessages", helpMessages);
}

void GuildMessageNode::DeclareFields(RecordFields& fields) {
    MessageNode::DeclareFields(fields);
    fields.Add("guildId", guildId);
    fields.Add("guildName", guildName);
    fields.Add("guildLogo", guildLogo);
    fields.Add("guildLogoBg", guildLogoBg);
    fields.Add("time", time);
}

void GuildPromoteMessageNode::DeclareFields(RecordFields& fields) {
    GuildMessageNode::DeclareFields(fields);
    fields.Add("rank", rank);
}

void GuildEventPrizeMessageNode::DeclareFields(RecordFields& fields) {
    // Extends MessageNode directly although it has guildId and time, so a cast to GuildMessageNode
    // does not match it, and the guild's name and logo are not part of it.
    MessageNode::DeclareFields(fields);
    fields.Add("eventId", eventId);
    fields.Add("groupId", groupId);
    fields.Add("guildId", guildId);
    fields.Add("rank", rank);
    fields.Add("prizeRank", prizeRank);
    fields.Add("time", time);
}

void CustomerServiceMessageNode::DeclareFields(RecordFields& fields) {
    MessageNode::DeclareFields(fields);
    fields.Add("csId", csId);
}

void CustomerServiceAddItemMessageNode::DeclareFields(RecordFields& fields) {
    CustomerServiceMessageNode::DeclareFields(fields);
    fields.Add("vip", vip);
    fields.Add("text", text);
    // The entries are loot rewards, so the loot classes must be registered before such a message
    // is read.
    fields.Add("rewards", rewards);
}

// Takes the list by value and returns the shortened copy, but the records are shared through their
// handles, so the rewards are removed from the caller's message too. A list of a help message, a
// null and a gift with the rewards coin and null comes back as the help message and the gift with
// the coin alone.
std::vector<Ptr<MessageNode>> WithoutUnknownMessages(std::vector<Ptr<MessageNode>> messages) {
    const auto isUnknown = [](const auto& record) { return !record; };
    // Must come before the loop, which then meets only existing records.
    std::erase_if(messages, isUnknown);
    for (MessageNode* message : messages) {
        if (auto* gift = As<CustomerServiceAddItemMessageNode>(message)) {
            // A gift whose rewards were all unknown stays in the list with no rewards left.
            std::erase_if(gift->rewards, isUnknown);
        }
    }
    return messages;
}

void RegisterMessageNodes() {
    RegisterRecord<MessageNode>("MessageNode");
    RegisterRecord<HelpMessageNode, MessageNode>("HelpMessageNode");
    RegisterRecord<FoodTruckHelpMessageNode, HelpMessageNode>("FoodTruckHelpMessageNode");
    RegisterRecord<FunctionalBuildingHelpMessageNode, HelpMessageNode>("FunctionalBuildingHelpMessageNode");
    // Registered under the building message, so it is also accepted where a
    // FunctionalBuildingHelpMessageNode is expected.
    RegisterRecord<PetHelpMessageNode, FunctionalBuildingHelpMessageNode>("PetHelpMessageNode");
    RegisterRecord<SocialProductHelpMessageNode, HelpMessageNode>("SocialProductHelpMessageNode");
    RegisterRecord<GuildGiftHelpMessageNode, HelpMessageNode>("GuildGiftHelpMessageNode");
    RegisterRecord<GuildGiftHelpMessagesNode>("GuildGiftHelpMessagesNode");
    RegisterRecord<GuildMessageNode, MessageNode>("GuildMessageNode");
    RegisterRecord<GuildPromoteMessageNode, GuildMessageNode>("GuildPromoteMessageNode");
    RegisterRecord<GuildAcceptMessageNode, GuildMessageNode>("GuildAcceptMessageNode");
    RegisterRecord<GuildDeclineMessageNode, GuildMessageNode>("GuildDeclineMessageNode");
    RegisterRecord<GuildInviteMessageNode, GuildMessageNode>("GuildInviteMessageNode");
    RegisterRecord<GuildKickMessageNode, GuildMessageNode>("GuildKickMessageNode");
    RegisterRecord<GuildEventPrizeMessageNode, MessageNode>("GuildEventPrizeMessageNode");
    RegisterRecord<CustomerServiceMessageNode, MessageNode>("CustomerServiceMessageNode");
    RegisterRecord<CustomerServiceAddItemMessageNode, CustomerServiceMessageNode>("CustomerServiceAddItemMessageNode");
    RegisterRecord<CustomerServiceConfirmVipMessageNode, CustomerServiceMessageNode>(
        "CustomerServiceConfirmVipMessageNode");
}
