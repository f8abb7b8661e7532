/*
 * Follows a storage that keeps a running count of the ingredients its player owns and limits them
 * by a capacity that rises with upgrades. The tests change the player's items, pending loot or
 * cash, and then ask the storage how it stands. Count and level are saved with it.
 */
#include "game/items/storage/IngredientStorage.h"

#include "game/items/rewards/LootItemReward.h"
#include "game/production/ProductionRequirements.h"
#include "game/server/records/PlayerItemNodes.h"
#include "tests/game/production/KitchenFixture.h"

namespace {

using Item::IngredientStorage;

class Storages : public KitchenFixture {
protected:
    Storages() {
        // Level 2 names no building and level 3 neither a price nor any room, which the upgrade
        // test relies on.
        GameData::Load(R"(
            <ingredientStorage id="142002" name="Pantry">
              <upgrade level="1" capacity="5" buildingPrefab="Basket"/>
              <upgrade level="2" capacity="8"><costs><cash amount="3"/></costs></upgrade>
              <upgrade level="3" capacity="0" buildingPrefab="Cellar"/>
            </ingredientStorage>)");
    }

    // Dereferences the result unchecked, so the player must own the storage.
    IngredientStorage& Pantry() { return *IngredientStorage::FindStorage(player, kPantry); }

    // The requirement is given no player, only an id, and yet its answer follows the fixture's
    // cash.
    static bool IsUpgradable(int storageId) {
        Requirements::StorageUpgradableRequirement requirement;
        requirement.storageId = storageId;
        return requirement.IsSatisfied();
    }
};

TEST_F(Storages, CountTheirOwnIngredientsAndHoldBackWhatIsPending) {
    Give(kLeek, 2);
    Give(kSoup, 4);
    EXPECT_EQ(Pantry().GetCapacityLeft(), 3);
    int updates = 0;
    // Subscribed after the first gifts, so these are not among the updates counted.
    Pantry().ItemCountUpdatedEvent.Subscribe(this, [&] { ++updates; });

    const auto reward = Make<LootItemReward>(Kind(kLeek), 5);
    player.AddPendingLootRewards({reward});
    EXPECT_EQ(Pantry().GetContainedCount(), 2);
    // 2 owned and 5 pending exceed the capacity of 5, and the room left stops at 0 instead of
    // turning into -2.
    EXPECT_EQ(Pantry().GetCapacityLeft(), 0);
    EXPECT_TRUE(Pantry().HasCapacityLeft(0));
    player.ApplyLootReward(reward);
    player.RemoveItem(kLeek, 1);
    player.RemoveItem(kSoup, 1);
    // 2 + 5 - 1 = 6: granted loot may exceed the capacity, and soup does not count.
    EXPECT_EQ(Pantry().GetContainedCount(), 6);
    EXPECT_EQ(updates, 3);
}

TEST_F(Storages, RiseOneLevelForEachPurchase) {
    LootRewards rewards;
    EXPECT_FALSE(IsUpgradable(kPantry));
    EXPECT_FALSE(Pantry().TryToUpgrade(At(0), rewards));
    player.SetPromoCash(3);
    EXPECT_TRUE(IsUpgradable(kPantry));
    EXPECT_TRUE(Pantry().TryToUpgrade(At(0), rewards));
    EXPECT_EQ(player.Cash(), 0);
    EXPECT_FALSE(rewards.empty());
    EXPECT_EQ(Pantry().GetCapacity(), 8);
    // Level 2 keeps the building of level 1.
    EXPECT_EQ(Pantry().GetBuildingPrefab(), "Basket");

    EXPECT_TRUE(Pantry().TryToUpgrade(At(0), rewards)) << "a level without costs is free";
    EXPECT_EQ(Pantry().GetBuildingPrefab(), "Cellar");
    // A capacity of 0 must not be divided by.
    EXPECT_EQ(Pantry().GetPercentageFull(), 0);
    EXPECT_FALSE(Pantry().TryToUpgrade(At(0), rewards));
    EXPECT_THAT(journal.TakeMethods(), testing::ElementsAre("UpgradeStorage", "UpgradeStorage"));
}

TEST_F(Storages, AskingForAnotherKindOfItemDoesNotGrantIt) {
    EXPECT_FALSE(IsUpgradable(kSoup));
    EXPECT_FALSE(player.OwnsItem(kSoup));
}

TEST_F(Storages, TrustTheirSavedCountButNotAnUnknownLevel) {
    Give(kLeek, 2);
    const auto record = Make<IngredientStorageItemNode>();
    record->id = kPantry;
    record->count = 4;
    record->upgradeLevel = 12;
    Pantry().ReadSaveData(*record);

    const Ptr<LocalPlayer> later = Reloaded();
    later->RemoveItem(kLeek, 1);
    // The saved 4 less 1 is 3, and unknown level 12 falls back to the first level's 5, leaving 2.
    // A recount of the leeks would leave 4.
    EXPECT_EQ(IngredientStorage::FindStorage(*later, kPantry)->GetCapacityLeft(), 2);
}

}  // namespace
