#pragma once

#include "game/server/records/ItemNodes.h"

#include <cstdint>

class BuildingItemNode;

class CurrencyItemNode : public ItemNode {};
class IngredientItemNode : public ItemNode {};
class BodyPartItemNode : public ItemNode {};

/// The plain copies of one item in the stash.
class StashContainedItemNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int count = 0;
};

class StashItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<StashContainedItemNode>> items;
    /// Stored buildings that keep state of their own.
    RecordList<Ptr<BuildingItemNode>> statefulItems;
};

class IngredientStorageItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int count = 0;
    int upgradeLevel = 0;
};

/// The "new" badges of items, by item id.
class BadgeStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> unviewed;
    RecordList<int> viewed;
};

class PlayerPropertiesItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int levelId = 0;
    bool spentPaidCash = false;
    /// Seconds added to the game clock.
    float timeOffset = 0;
    std::int64_t lastReadChatMessageTime = 0;
    std::int64_t lastReadGuildMessageTime = 0;
    int ordersComplete = 0;
    Ptr<BadgeStateNode> badgeState;
    bool useAvatarPortrait = false;
    bool disableGuildInvites = false;
    /// The data migrations already applied.
    RecordList<std::string> migrations;
};

class UidsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> uids;
};

void RegisterPlayerItemNodes();
