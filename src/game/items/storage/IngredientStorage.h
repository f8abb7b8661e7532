#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"
#include "game/items/storage/StorageInterface.h"

class IngredientItemDescription;
class IngredientStorageDescription;
class IngredientStorageUpgradeDescription;
class LootReward;
class ZarvoAnalyticsEvent;

namespace Item {

/// Counts the player's ingredients of one kind against a capacity that he can raise.
///  - It refuses nothing and may overflow: whoever grants ingredients asks for room first.
///  - The count follows the owner's events, so ingredients are granted with AddItems. A saved count is trusted.
class IngredientStorage : public BaseItem, public StorageInterface {
public:
    explicit IngredientStorage(IngredientStorageDescription* description);

    /// Adds the storage when the player lacks it. Null when the id names no storage.
    static IngredientStorage* FindStorage(LocalPlayer& player, int storageId);
    static std::vector<IngredientStorage*> FindAllStorages(const LocalPlayer& player);
    static bool HasCapacityLeftInStorage(LocalPlayer& player, int storageId, int itemCount);

    int GetCapacity() const override;
    /// Pending rewards take up room.
    int GetCapacityLeft() const;
    bool HasCapacityLeft(int count) const { return GetCapacityLeft() >= count; }
    int GetContainedItemCount(bool excludePendingItems) const;
    int GetContainedCount() const override { return GetContainedItemCount(true); }
    float GetPercentageFull() const;

    std::vector<BaseItem*> GetContainedItems() const;
    std::vector<IngredientItemDescription*> GetContainedItemDescriptions() const;
    /// How many kinds of ingredient belong here.
    int GetPossibleItemCount() const;
    bool MatchItem(const BaseItem& item) const;
    /// Takes null.
    bool MatchIngredientItemDescription(const IngredientItemDescription* ingredient) const;

    /// Null only when the game data lists no level 1.
    IngredientStorageUpgradeDescription* UpgradeDescription() const;
    int Level() const;
    /// Null at the last level.
    IngredientStorageUpgradeDescription* GetNextUpgrade() const;
    /// Null also when the owner cannot pay for it.
    IngredientStorageUpgradeDescription* GetEligibleNextUpgrade() const;
    /// Pays for the next level and journals it. `rewards` receives what was granted, which is pending.
    bool TryToUpgrade(DateTime now, std::vector<Ptr<LootReward>>& rewards);
    std::string GetBuildingPrefab() const;
    /// Adds the level of each of the owner's storages first.
    void SendWithStorageLevels(ZarvoAnalyticsEvent& event);

    void SetOwner(LocalPlayer* player) override;
    void OnAddedToPlayer(LocalPlayer& player) override;

    const Ptr<IngredientStorageDescription> storageDescription;
    Event<IngredientStorage*> UpgradeEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void OnItemAdded(BaseItem* item, int count);
    void OnItemRemoved(BaseItem* item, int count);
    void OnLootRewardApplied(LootReward* reward);
    bool TryPay(const CostGroupDescription& costs, ZarvoAnalyticsEvent& upgradeEvent);

    int itemCount = 0;
    /// Empty stands for level 1.
    Ptr<IngredientStorageUpgradeDescription> upgradeDescription;
};

}  // namespace Item
