#pragma once

#include "game/items/rewards/LootReward.h"

class LootValueRewardNode;
enum class DeltaDnaVirtualResourceName;

/// A reward that is an amount of something. It merges with its own class only.
class LootValueReward : public LootReward {
public:
    int GetCount() const override { return amount; }
    /// Pieces of at most the kind's value for one icon. Nothing gives none.
    LootRewards CreateRewardletLootRewards() override;
    bool MergeFrom(const LootReward& other) override;
    bool Multiply(int factor) override;
    Ptr<LootReward> Clone() const override { return CreateLootReward(amount); }

    /// A reward of the same kind.
    virtual Ptr<LootReward> CreateLootReward(int newAmount) const = 0;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    int amount;

protected:
    explicit LootValueReward(int amount, int valuePerRewardlet = 1);

    /// The kind's empty record, if it has one.
    virtual Ptr<LootValueRewardNode> WriteLootValueRewardNode() const { return nullptr; }
    virtual void ReadLootValueRewardNode(const LootValueRewardNode& /*node*/) {}

    /// A text with the amount, or nothing, in place of its "amount".
    std::string TextWithAmount(const char* textId) const;
    static std::string TextWithoutAmount(const char* textId);
    void AddEarnedCurrency(AnalyticsEvent* event, DeltaDnaVirtualResourceName currency) const;

private:
    int valuePerRewardlet;
};
