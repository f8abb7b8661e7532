/*
 * Defines the reward records as a class tree in which the class itself carries the kind of reward.
 * Rewards that are a plain amount share LootValueRewardNode, and the others add their own fields
 * directly below LootRewardNode. A LootsNode gathers rewards of mixed kinds through base handles.
 */
#pragma once

#include "game/server/records/JsonNode.h"

/// One reward. The class of the record tells its kind.
class LootRewardNode : public Utils::JsonNode {
protected:
    // Protected, so that only a concrete kind can be created.
    LootRewardNode() = default;
};

/// The rewards of one action.
class LootsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Can hold null after reading, when an entry's "_t" names no registered reward class.
    RecordList<Ptr<LootRewardNode>> rewards;
};

class LootValueRewardNode : public LootRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int count = 0;

protected:
    LootValueRewardNode() = default;
};

// These kinds add no fields. Only the class name under "_t" tells them apart, so renaming the
// registration changes what saved rewards mean.
class LootCoinRewardNode : public LootValueRewardNode {};
class LootExpRewardNode : public LootValueRewardNode {};
class LootHeatRewardNode : public LootValueRewardNode {};
class LootHelpExpRewardNode : public LootValueRewardNode {};
class LootPaidCashRewardNode : public LootValueRewardNode {};
class LootPromoCashRewardNode : public LootValueRewardNode {};

class LootItemRewardNode : public LootValueRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
};

class LootMultiplierRewardNode : public LootRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int factor = 0;
};

class LootPetRewardNode : public LootRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    // Null until something is added or assigned, and then left out of the JSON.
    RecordList<int> equippedItemIds;
};

// Has a count of its own but is no LootValueRewardNode, so code that casts to that class to read
// an amount passes it by.
class LootQuestTaskRewardNode : public LootRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int questId = 0;
    int taskId = 0;
    int count = 0;
};

class LootChatStickerBoxRewardNode : public LootRewardNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int typeCount = 0;
    int countPerType = 0;
};

void RegisterLootNodes();
