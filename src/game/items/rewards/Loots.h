#pragma once

#include <functional>

#include "game/items/rewards/LootReward.h"

class LootsNode;

/// The rewards of one action. Each way of granting them credits at once, skips those that are not valid and empties the
/// list, so write the record for the journal first. `eventSource` may be null; the caller sends it.
class Loots : public Managed, public Savable, public JsonSavable {
public:
    Loots() = default;
    explicit Loots(LootRewards rewards) : rewards(std::move(rewards)) {}

    /// Kinds without a record are left out. No rewards give a record without a list.
    static Ptr<LootsNode> WriteLootsNode(const LootRewards& lootRewards);
    /// The binary form of a list, a count and the rewards. Kinds that could not be read back are left out.
    static void WriteRewards(const LootRewards& lootRewards, BinaryWriter& writer);
    static LootRewards ReadRewards(BinaryReader& reader);

    /// Nothing stays pending.
    void AddToPlayer(LocalPlayer& player, AnalyticsEvent* eventSource);
    /// Grants and removes only those that match.
    void AddRewardsToPlayer(const std::function<bool(LootReward&)>& matchReward, LocalPlayer& player,
                            AnalyticsEvent* eventSource);
    /// Returns the rewards, which stay pending until the caller has shown and applied them.
    LootRewards AddPendingRewardsToPlayer(LocalPlayer& player, AnalyticsEvent* eventSource,
                                          LootContext* lootContext = nullptr);
    /// The same, with the rewards split into one piece for each flying icon.
    LootRewards CreateRewardletRewards(LocalPlayer& player, AnalyticsEvent* eventSource);
    LootRewards CreateRewardletRewards(LootContext& context, AnalyticsEvent* eventSource);

    /// A reward that cannot grow is repeated instead.
    void Multiply(int factor);

    template <class T>
    T* GetReward() const {
        for (const Ptr<LootReward>& reward : rewards) {
            if (T* found = As<T>(reward)) {
                return found;
            }
        }
        return nullptr;
    }

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    LootRewards rewards;
};
