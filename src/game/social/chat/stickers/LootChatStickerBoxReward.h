#pragma once

#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/rewards/LootReward.h"

namespace Item {
class ChatStickerBoxItem;
}

/// A box of stickers, which the player opens when it arrives.
class LootChatStickerBoxReward : public LootReward {
public:
    LootChatStickerBoxReward() = default;
    LootChatStickerBoxReward(int types, int countPerType) : types(types), countPerType(countPerType) {}

    /// Made from the game data's one box the first time it is asked for; null when there is none.
    Item::ChatStickerBoxItem* ChatStickerBoxItem();

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* /*event*/) const override {}
    void NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* /*event*/) const override {}

    OptionalText GetName() const override { return std::nullopt; }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;

    Ptr<LootReward> Clone() const override { return Make<LootChatStickerBoxReward>(types, countPerType); }
    /// Written, and never read back.
    Ptr<Utils::JsonNode> WriteSaveData() override;

    int types = 1;
    int countPerType = 1;

private:
    Ptr<Item::ChatStickerBoxItem> chatStickerBoxItem;
};

/// <chatStickerBox types="3" countPerType="2"/> in a loot table.
class LootSubEntryChatStickerBoxDescription : public LootSubEntryDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<LootReward> CreateLootReward() const override;
    bool IsIdenticalToReward(const LootReward* reward) const override;
    bool RewardTypeEquals(const LootReward* reward) const override;

    int types = 1;
    int countPerType = 1;
};
