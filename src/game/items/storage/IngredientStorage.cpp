/*
 * Keeps a running count of the owner's ingredients that belong to one storage, and from it tells
 * the room left and how full the storage is. The count is taken when the storage joins a player
 * and then follows the item events subscribed in SetOwner. An upgrade pays, raises the level,
 * grants loot, journals, sends analytics and then informs listeners, in that order. Both save
 * forms hold the count and the level, and reading looks the level up again in the storage
 * description.
 */
#include "game/items/storage/IngredientStorage.h"
#include "game/guilds/events/GuildEventManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/saves/SerializerUtils.h"

namespace Item {

namespace {

using Parameter = AnalyticsEventParameter;

constexpr int kFirstLevel = 1;
constexpr float kPercent = 100;
// Storages whose level is sent with an event, each with the parameter that carries it. The names
// do not always correspond: the raw storage reports as storageLevelMind.
constexpr std::pair<int, Parameter> kReportedLevels[] = {
    {ZarvoConstants::PRODUCT_STORAGE_ID, Parameter::storageLevelStoreroom},
    {ZarvoConstants::RAW_STORAGE_ID, Parameter::storageLevelMind},
    {ZarvoConstants::EVENT_STORAGE_ID, Parameter::storageLevelEvent},
    {ZarvoConstants::STICKER_STORAGE_ID, Parameter::storageLevelTokens},
};

/// A saved count can be any number.
int ToInt(std::int64_t count) {
    using Limits = std::numeric_limits<int>;
    // Callers calculate in 64 bits and clamp here, so 2147483647 plus 1 stays 2147483647 instead
    // of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
}

}  // namespace

IngredientStorage::IngredientStorage(IngredientStorageDescription* description)
    : BaseItem(description), storageDescription(description) {}

IngredientStorage* IngredientStorage::FindStorage(LocalPlayer& player, int storageId) {
    // The id is checked first, so one that names no storage does not reach the call that adds
    // items.
    if (!DescriptionDatabase::FindDescription<IngredientStorageDescription>(storageId)) {
        return nullptr;
    }
    return As<IngredientStorage>(player.FindOrAddItem(storageId));
}

std::vector<IngredientStorage*> IngredientStorage::FindAllStorages(const LocalPlayer& player) {
    return player.FindAllItemsWithType<IngredientStorage>();
}

bool IngredientStorage::HasCapacityLeftInStorage(LocalPlayer& player, int storageId, int itemCount) {
    // Asking can change the player, since FindStorage adds a storage that he lacks. An unknown id
    // counts as no room.
    const IngredientStorage* storage = FindStorage(player, storageId);
    return storage && storage->HasCapacityLeft(itemCount);
}

int IngredientStorage::GetCapacity() const {
    const IngredientStorageUpgradeDescription* upgrade = UpgradeDescription();
    // Without an upgrade description there is no capacity, so no positive count fits.
    return upgrade ? upgrade->capacity : 0;
}

int IngredientStorage::GetCapacityLeft() const {
    // An overfull storage has no room rather than negative room: capacity 50 with 53 items gives
    // 0.
    return std::max(ToInt(std::int64_t{GetCapacity()} - itemCount), 0);
}

int IngredientStorage::GetContainedItemCount(bool excludePendingItems) const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!excludePendingItems || !player) {
        return itemCount;
    }
    const int pending = player->GetItemCountFromPendingLootRewards(
        [this](ItemDescription& item) { return MatchIngredientItemDescription(As<IngredientItemDescription>(&item)); });
    // Pending items are already in `itemCount`, so they are subtracted here: 12 items with 5
    // pending give 7. Without a local player the full count is returned.
    return ToInt(std::int64_t{itemCount} - pending);
}

float IngredientStorage::GetPercentageFull() const {
    const int capacity = GetCapacity();
    // The zero test avoids a division by zero. Pending items are left out, so 30 shown items of 40
    // give 75, and an overfull storage gives more than 100.
    return capacity == 0 ? 0 : static_cast<float>(GetContainedCount()) * kPercent / static_cast<float>(capacity);
}

std::vector<BaseItem*> IngredientStorage::GetContainedItems() const {
    return Owner() ? Owner()->FindAllItems([this](BaseItem& item) { return MatchItem(item); })
                   : std::vector<BaseItem*>();
}

std::vector<IngredientItemDescription*> IngredientStorage::GetContainedItemDescriptions() const {
    std::vector<IngredientItemDescription*> ingredients;
    for (const BaseItem* item : GetContainedItems()) {
        // This cast cannot give null, because MatchItem made the same one and accepted the item.
        ingredients.push_back(As<IngredientItemDescription>(item->description));
    }
    return ingredients;
}

int IngredientStorage::GetPossibleItemCount() const {
    return static_cast<int>(
        std::ranges::count_if(IngredientDatabase::Instance().ingredientItemDescriptions,
                              [this](const auto& ingredient) { return MatchIngredientItemDescription(ingredient); }));
}

bool IngredientStorage::MatchItem(const BaseItem& item) const {
    return MatchIngredientItemDescription(As<IngredientItemDescription>(item.description));
}

bool IngredientStorage::MatchIngredientItemDescription(const IngredientItemDescription* ingredient) const {
    // An ingredient names its storage by id, and that id is compared with the id of this item's
    // own description.
    return ingredient && ingredient->storageId == description->id;
}

IngredientStorageUpgradeDescription* IngredientStorage::UpgradeDescription() const {
    return upgradeDescription ? upgradeDescription.Get() : storageDescription->GetUpgradeDescription(kFirstLevel);
}

int IngredientStorage::Level() const {
    // A new storage has no upgrade description and counts as level 1, so its next upgrade is level
    // 2.
    return upgradeDescription ? upgradeDescription->level : kFirstLevel;
}

IngredientStorageUpgradeDescription* IngredientStorage::GetNextUpgrade() const {
    return storageDescription->GetUpgradeDescription(Level() + 1);
}

IngredientStorageUpgradeDescription* IngredientStorage::GetEligibleNextUpgrade() const {
    IngredientStorageUpgradeDescription* next = GetNextUpgrade();
    // A level without costs is free and therefore eligible, but an owner is needed in either case.
    return next && Owner() && (!next->costs || next->costs->CanAfford(*Owner())) ? next : nullptr;
}

bool IngredientStorage::TryToUpgrade(DateTime /*now*/, LootRewards& rewards) {
    // Cleared before the first check, so the caller gets an empty list when the upgrade fails.
    rewards.clear();
    IngredientStorageUpgradeDescription* next = GetEligibleNextUpgrade();
    if (!next) {
        return false;
    }
    ZarvoAnalyticsEvent upgradeEvent(AnalyticsEventName::upgradeStorage, Owner());
    upgradeEvent.AddParam(Parameter::storageName, description->Name());
    // Payment comes before any change. If it fails, the level stays, nothing is journaled and the
    // upgrade event is not sent.
    if (next->costs && !TryPay(*next->costs, upgradeEvent)) {
        return false;
    }
    // The level is raised before the analytics and the listeners below, which read it through
    // Level().
    upgradeDescription = next;
    if (auto* loot = DescriptionDatabase::FindDescription<LootDescription>(ZarvoConstants::UPGRADE_STORAGE_LOOT_ID)) {
        // The loot is credited as pending and gets `upgradeEvent` as its event source, which is
        // why the event is sent only afterwards. Without the loot description, `rewards` stays
        // empty.
        rewards = loot->CreateLoots()->CreateRewardletRewards(*Owner(), &upgradeEvent);
    }
    ValidationManager::Instance()->UpgradeStorage(description->id);
    SendWithStorageLevels(upgradeEvent);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyIngredientStorageUpgraded(this);
    }
    // Listeners come last and find the new level, the loot and the journal entry in place.
    UpgradeEvent.Fire(this);
    return true;
}

bool IngredientStorage::TryPay(const CostGroupDescription& costs, ZarvoAnalyticsEvent& upgradeEvent) {
    // A price without cash is recorded straight in the upgrade event. One with cash is deducted
    // against a gem event of its own, which is sent only if the deduction succeeds.
    if (costs.GetCashCost() < 1) {
        return costs.TryDeductFromPlayer(*Owner(), &upgradeEvent);
    }
    GemSpendAnalyticsEvent gemEvent(Owner(), GemSpendGameAction::StorageUpgradePurchaseDirectSpend,
                                    GemSpendType::ProductionCapacity, GemSpendGameFeature::CoreLoop_Storage,
                                    GuildEventManager::GetActiveGuildEventLevel());
    gemEvent.AddParam(Parameter::storageName, description->Name());
    if (!costs.TryDeductFromPlayer(*Owner(), &gemEvent)) {
        return false;
    }
    // The deduction was recorded in `gemEvent`, so the upgrade event takes the gems and products
    // spent from there.
    upgradeEvent.CopyParamFrom(Parameter::spentEarnedGems, gemEvent);
    upgradeEvent.CopyParamFrom(Parameter::spentPurchasedGems, gemEvent);
    upgradeEvent.CopyProductsSpentFrom(gemEvent);
    gemEvent.Send();
    return true;
}

void IngredientStorage::SendWithStorageLevels(ZarvoAnalyticsEvent& event) {
    for (const auto& [storageId, parameter] : kReportedLevels) {
        // Needs an owner. FindStorage adds a reported storage that the owner lacks, and a newly
        // added one reports level 1.
        if (const IngredientStorage* storage = FindStorage(*Owner(), storageId)) {
            event.AddParam(parameter, storage->Level());
        }
    }
    event.Send();
}

std::string IngredientStorage::GetBuildingPrefab() const {
    std::string prefab;
    for (const IngredientStorageUpgradeDescription* upgrade : storageDescription->upgrades) {
        // Stopping here relies on upgrades sorted by rising level. The last prefab named at or
        // below the current level wins: with A at level 1, none at 2 and C at 3, level 2 gives A.
        // If none is named, the result is empty.
        if (upgrade->level > Level()) {
            break;
        }
        if (!upgrade->buildingPrefab.empty()) {
            prefab = upgrade->buildingPrefab;
        }
    }
    return prefab;
}

void IngredientStorage::SetOwner(LocalPlayer* player) {
    // Setting the same owner again must not subscribe a second time, or each item would count
    // twice.
    if (player == Owner()) {
        return;
    }
    if (LocalPlayer* previous = Owner()) {
        previous->ItemAddedEvent.UnsubscribeAll(this);
        previous->ItemRemovedEvent.UnsubscribeAll(this);
        previous->LootRewardAppliedEvent.UnsubscribeAll(this);
    }
    // Owner() returns the previous player until this call, so the unsubscribing has to come before
    // it.
    BaseItem::SetOwner(player);
    if (player) {
        player->ItemAddedEvent.Subscribe(this, &IngredientStorage::OnItemAdded);
        player->ItemRemovedEvent.Subscribe(this, &IngredientStorage::OnItemRemoved);
        player->LootRewardAppliedEvent.Subscribe(this, &IngredientStorage::OnLootRewardApplied);
    }
}

void IngredientStorage::OnAddedToPlayer(LocalPlayer& player) {
    BaseItem::OnAddedToPlayer(player);
    // Items that the player already holds are counted from scratch here, replacing the old count;
    // later changes arrive through the events.
    itemCount = player.GetItemCount([this](BaseItem& item) { return MatchItem(item); });
}

void IngredientStorage::OnItemAdded(BaseItem* item, int count) {
    if (MatchItem(*item)) {
        itemCount = ToInt(std::int64_t{itemCount} + count);
        ItemCountUpdatedEvent.Fire();
    }
}

void IngredientStorage::OnItemRemoved(BaseItem* item, int count) {
    // A removal is an addition with the sign turned: taking 3 from 10 adds -3 and gives 7. It
    // fires the same update event.
    OnItemAdded(item, -count);
}

void IngredientStorage::OnLootRewardApplied(LootReward* reward) {
    const auto* itemReward = As<LootItemReward>(reward);
    if (itemReward && MatchIngredientItemDescription(As<IngredientItemDescription>(itemReward->itemDescription))) {
        // `itemCount` stays as it is, but the shown count rises as the reward stops being pending:
        // 12 items with 5 pending read 7 before and 12 after.
        ItemCountUpdatedEvent.Fire();
    }
}

void IngredientStorage::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(itemCount);
    writer.WriteInt32(Level());
}

void IngredientStorage::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    // The order must match the writer: header, count, level.
    itemCount = reader.ReadInt32();
    // A saved level that the game data does not list leaves the description empty, which reads as
    // level 1.
    upgradeDescription = storageDescription->GetUpgradeDescription(reader.ReadInt32());
}

Ptr<ItemNode> IngredientStorage::WriteSaveDataImpl() {
    const auto node = Make<IngredientStorageItemNode>();
    node->count = itemCount;
    node->upgradeLevel = Level();
    return node;
}

void IngredientStorage::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<IngredientStorageItemNode>(record);
    // The number is taken without a range check, which is why the arithmetic on it goes through
    // ToInt.
    itemCount = node.count;
    upgradeDescription = storageDescription->GetUpgradeDescription(node.upgradeLevel);
}

}  // namespace Item
