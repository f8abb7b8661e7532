#pragma once

#include <vector>

#include "game/items/rewards/LootItemReward.h"

class PetPartItemDescription;

namespace Item {
class BuildingItem;
}

/// A pet in its house, wearing the parts it comes with, bonded as far as they need. It goes to the stash.
class LootPetReward : public LootItemReward {
public:
    LootPetReward() = default;
    LootPetReward(ItemDescription* petItem, std::vector<Ptr<PetPartItemDescription>> parts);

    void AddToPlayer(LocalPlayer& player) override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return GetNameWithoutCount(); }
    SceneObject* CreateIcon(SceneObject* container) override;
    LootRewards CreateRewardletLootRewards() override;

    bool RewardTypeEquals(const LootReward* other) const override;
    Ptr<LootReward> Clone() const override;

    /// It has a record, and no binary form.
    void WriteSaveData(BinaryWriter& writer) override { LootReward::WriteSaveData(writer); }
    void ReadSaveData(BinaryReader& reader) override { LootReward::ReadSaveData(reader); }
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    std::vector<Ptr<PetPartItemDescription>> petPartItemDescriptions;
    /// Made with the reward; null for an item that is no pet house.
    Ptr<Item::BuildingItem> buildingItem;

private:
    void CreateBuildingItem();
    std::vector<int> SortedPartIds() const;
};
