/*
 * Declares the fields of the loot rewards and registers their class tree. A LootsNode holds
 * handles to LootRewardNode, and the "_t" of each reward tells the reader which subclass to
 * create. Each DeclareFields calls its direct base first, so shared fields such as count are
 * declared in one place.
 */
#include "game/server/records/LootNodes.h"

#include "game/server/records/RecordFields.h"

void LootsNode::DeclareFields(RecordFields& fields) {
    fields.Add("rewards", rewards);
}

void LootValueRewardNode::DeclareFields(RecordFields& fields) {
    // LootRewardNode has no fields of its own, so this reaches the empty JsonNode version. The
    // call keeps the chain whole if the base gains a field.
    LootRewardNode::DeclareFields(fields);
    fields.Add("count", count);
}

void LootItemRewardNode::DeclareFields(RecordFields& fields) {
    // Calls the direct base and not LootRewardNode, which would drop count. Three pieces of item
    // 12 are stored as {"_t":"LootItemRewardNode","count":3,"id":12}.
    LootValueRewardNode::DeclareFields(fields);
    fields.Add("id", id);
}

void LootMultiplierRewardNode::DeclareFields(RecordFields& fields) {
    LootRewardNode::DeclareFields(fields);
    fields.Add("factor", factor);
}

void LootPetRewardNode::DeclareFields(RecordFields& fields) {
    LootRewardNode::DeclareFields(fields);
    fields.Add("id", id);
    fields.Add("equippedItemIds", equippedItemIds);
}

void LootQuestTaskRewardNode::DeclareFields(RecordFields& fields) {
    LootRewardNode::DeclareFields(fields);
    fields.Add("questId", questId);
    fields.Add("taskId", taskId);
    fields.Add("count", count);
}

void LootChatStickerBoxRewardNode::DeclareFields(RecordFields& fields) {
    LootRewardNode::DeclareFields(fields);
    fields.Add("typeCount", typeCount);
    fields.Add("countPerType", countPerType);
}

// The order of these lines is free, because a base is looked up only when a class is compared or
// read. The base named here must match the C++ base: it decides whether "_t" is accepted in a list
// of LootRewardNode.
void RegisterLootNodes() {
    RegisterRecord<LootRewardNode>("LootRewardNode");
    RegisterRecord<LootsNode>("LootsNode");
    RegisterRecord<LootValueRewardNode, LootRewardNode>("LootValueRewardNode");
    RegisterRecord<LootCoinRewardNode, LootValueRewardNode>("LootCoinRewardNode");
    RegisterRecord<LootExpRewardNode, LootValueRewardNode>("LootExpRewardNode");
    RegisterRecord<LootHeatRewardNode, LootValueRewardNode>("LootHeatRewardNode");
    RegisterRecord<LootHelpExpRewardNode, LootValueRewardNode>("LootHelpExpRewardNode");
    RegisterRecord<LootPaidCashRewardNode, LootValueRewardNode>("LootPaidCashRewardNode");
    RegisterRecord<LootPromoCashRewardNode, LootValueRewardNode>("LootPromoCashRewardNode");
    RegisterRecord<LootItemRewardNode, LootValueRewardNode>("LootItemRewardNode");
    RegisterRecord<LootMultiplierRewardNode, LootRewardNode>("LootMultiplierRewardNode");
    RegisterRecord<LootPetRewardNode, LootRewardNode>("LootPetRewardNode");
    RegisterRecord<LootQuestTaskRewardNode, LootRewardNode>("LootQuestTaskRewardNode");
    RegisterRecord<LootChatStickerBoxRewardNode, LootRewardNode>("LootChatStickerBoxRewardNode");
}
