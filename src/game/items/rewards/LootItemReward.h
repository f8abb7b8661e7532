/*
 * Declares the reward for a count of one item, which is also the base of the pet reward. Multiply
 * scales the count, but MergeFrom is not overridden, so MergeToList keeps two rewards of the same
 * item as separate entries.
 */
#pragma once

#include "game/items/rewards/LootReward.h"

class ItemDescription;

/// A number of one item. When a record names an unknown item, the reward grants, shows, reports and writes nothing.
class LootItemReward : public LootReward {
public:
    // Needed by the type id table, which makes an empty reward and lets ReadSaveData fill it.
    LootItemReward() = default;
    LootItemReward(ItemDescription* itemDescription, int count, OptionalText iconText = {});

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override;
    OptionalText GetNameWithoutCount() const override;
    int GetCount() const override { return count; }
    SceneObject* CreateIcon(SceneObject* container) override;

    LootRewards CreateRewardletLootRewards() override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

    bool RewardTypeEquals(const LootReward* other) const override;
    bool Multiply(int factor) override;
    Ptr<LootReward> Clone() const override;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    Ptr<ItemDescription> itemDescription;
    int count = 0;
    /// Lets a menu catch the icon.
    Ref<SceneObject> flyTarget;
    // Passed on to the flying pieces, but neither saved nor cloned.
    OptionalText iconText;
};
