/*
 * Describes a prepared player by plain values for level, money and stocks, and by a callback for
 * what those cannot express. The callback finishes quests, adds buildings and plots, and raises
 * storages on the LocalPlayer it is given. State that is changed through records goes out as save
 * data, is edited and is read back in. The tables of ids must match the game data, since
 * descriptions are looked up by them.
 */
#include "tests/support/LevelTwelvePlayer.h"

#include <functional>
#include <iterator>
#include <utility>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/model/QuestItem.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/expansions/ExpansionDescription.h"

namespace {

constexpr int kLevel = 12;
constexpr int kFirstQuest = 310001;
/// The last quest of level 11.
constexpr int kLastQuestDone = 310020;

constexpr int kPantry = 142002;
constexpr int kFridge = 142003;
constexpr int kStorageLevel = 4;
// The item whose supply shed component RaiseStorages edits.
constexpr int kShed = 204018;
/// The shed's third level, of four crates.
constexpr int kShedLevelIndex = 2;
constexpr int kBoughtThoughtSlots = 3;

// The id of a BuildingItemDescription and the cell it is put on; Build turns each of them to face
// LEFT.
struct Placed {
    int kind;
    GridPosition cell;
};

/// Where the busy player put what he bought, the griddle of the start aside.
constexpr Placed kBought[] = {
    {200002, {10, 6}}, {200003, {7, 2}},  {200004, {7, 9}},  {200005, {4, 2}}, {200006, {14, 5}},
    {200007, {19, 5}}, {200008, {23, 5}}, {200009, {6, 18}}, {250001, {5, 8}}, {250001, {6, 8}},
    {250001, {7, 8}},  {250015, {21, 2}}, {250010, {4, 11}},
};

constexpr int kLands[] = {15002, 15003};

/// His stocks: thoughts, supplies, dishes, the building materials that orders dropped, and the truck's vouchers.
constexpr std::pair<int, int> kStocks[] = {
    {41001, 1}, {41003, 2}, {41004, 5}, {41005, 5},  {41006, 4}, {41101, 7},  {41102, 6},  {41103, 5}, {41104, 3},
    {41105, 4}, {41106, 6}, {41107, 4}, {41108, 12}, {41109, 2}, {41110, 2},  {42001, 2},  {42002, 1}, {42003, 2},
    {42011, 1}, {42012, 2}, {42021, 3}, {42022, 5},  {42031, 3}, {42032, 2},  {42041, 1},  {42042, 3}, {42043, 1},
    {42051, 2}, {42061, 1}, {42062, 1}, {42071, 1},  {49001, 3}, {49002, 5},  {49009, 4},  {49003, 2}, {49004, 3},
    {49010, 3}, {49005, 9}, {49006, 9}, {49007, 10}, {45006, 4}, {145003, 1}, {145004, 1},
};

// Changes an item through its own save format: the record is written, edited and read back whole,
// so fields that the change leaves alone return as they were written. Node must be the record type
// that this item writes, as the cast is followed unchecked. Callers name it, because it cannot be
// deduced from a lambda.
template <class Node>
void Rewrite(Item::BaseItem& item, const std::function<void(Node&)>& change) {
    const Ptr<Node> record = As<Node>(item.WriteSaveData());
    change(*record);
    item.ReadSaveData(*record);
}

void FinishStoryUpTo(LocalPlayer& player, int lastQuest) {
    Rewrite<QuestItemNode>(*player.GetQuestItem(), [&](QuestItemNode& quests) {
        // Quest ids are taken as consecutive and the last is included: 310001 to 310020 makes 20
        // quests. Each is marked both completed and viewed.
        for (int quest = kFirstQuest; quest <= lastQuest; ++quest) {
            quests.completeQuestIds.push_back(quest);
            quests.viewedQuestIds.push_back(quest);
        }
    });
}

void Build(LocalPlayer& player) {
    for (const Placed& placed : kBought) {
        const Ptr<Item::BuildingItem> building =
            DescriptionDatabase::FindDescription<BuildingItemDescription>(placed.kind)->CreateBuildingItem();
        // The place is set before the player gets the building, so it is never his without one.
        building->SetDefaultLayout(placed.cell, BuildingFacing::LEFT);
        player.AddItem(building);
    }
    for (const int land : kLands) {
        player.AddItems(DescriptionDatabase::FindDescription<ExpansionDescription>(land), 1);
    }
    // The truck too, which he built at level 7 and has not sent off yet.
    for (Item::BuildableBuildingComponent* works : player.FindItemComponents<Item::BuildableBuildingComponent>()) {
        works->SetBuilt();
    }
}

void RaiseStorages(LocalPlayer& player) {
    // The storages and the shed are not added here; the player must own them before this runs,
    // since the results of the lookups are followed directly.
    for (const int storage : {kPantry, kFridge}) {
        Rewrite<IngredientStorageItemNode>(
            *Item::IngredientStorage::FindStorage(player, storage),
            [](IngredientStorageItemNode& record) { record.upgradeLevel = kStorageLevel; });
    }
    Rewrite<ItemNode>(*player.FindItem(kShed), [](ItemNode& record) {
        for (ComponentNode* component : record.components) {
            // The shed's level is kept in the record of one component, not in that of the item, so
            // the other components are passed over.
            if (auto* shed = As<SupplyShedComponentNode>(component)) {
                shed->levelIndex = kShedLevelIndex;
            }
        }
    });
    Rewrite<ThoughtSlotsItemNode>(*player.FindItemWithType<ThoughtSlotsItem>(),
                                  [](ThoughtSlotsItemNode& record) { record.purchasedSlots = kBoughtThoughtSlots; });
}

}  // namespace

PreparedPlayer LevelTwelvePlayer() {
    return {.level = kLevel,
            .coins = 3000,
            .cash = 60,
            .items = {std::begin(kStocks), std::end(kStocks)},
            .isStoryDone = false,
            .prepare = [](LocalPlayer& player) {
                FinishStoryUpTo(player, kLastQuestDone);
                Build(player);
                RaiseStorages(player);
            }};
}
