/*
 * Builds, grants, shows and saves a pet house whose pet already wears its parts. The filling
 * constructor and the JSON read both end in CreateBuildingItem, which makes the actual building;
 * the icon and the grant then use that one object. Code that changes the item or the parts later
 * must build again, or the building keeps the old look.
 */
#include "game/items/rewards/LootPetReward.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

LootPetReward::LootPetReward(ItemDescription* petItem, std::vector<Ptr<PetPartItemDescription>> parts)
    : LootItemReward(petItem, 1), petPartItemDescriptions(std::move(parts)) {
    CreateBuildingItem();
}

// An item that is no building leaves buildingItem null. A building without a pet house is kept,
// but gets no parts and no bond level.
void LootPetReward::CreateBuildingItem() {
    auto* building = As<BuildingItemDescription>(itemDescription.Get());
    buildingItem = building ? building->CreateBuildingItem() : nullptr;
    auto* pet = buildingItem ? buildingItem->FindComponent<PetHouseBuildingComponent>() : nullptr;
    if (!pet) {
        return;
    }
    // The level ends at the highest that any part requires, and at least 1: parts that need 3, 7
    // and 5 give 7.
    int bondLevel = 1;
    for (PetPartItemDescription* part : petPartItemDescriptions) {
        pet->TryEquipItem(part);
        bondLevel = std::max(bondLevel, part->bondLevelRequired);
    }
    pet->SetBondLevel(bondLevel);
}

void LootPetReward::AddToPlayer(LocalPlayer& player) {
    if (buildingItem) {
        // The stash receives this very building; a clone makes one of its own.
        player.StashNewItem(buildingItem);
    }
}

void LootPetReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    if (GameEventManager* events = GameEventManager::Instance(); events && itemDescription) {
        events->NotifyItemEarned(itemDescription, 1);
    }
}

SceneObject* LootPetReward::CreateIcon(SceneObject* container) {
    if (buildingItem) {
        return buildingItem->CreateIcon(container);
    }
    SceneObject* icon = itemDescription ? itemDescription->CreateIcon(container) : nullptr;
    if (icon) {
        // With no building to draw, the item's own icon is dressed instead, including body parts
        // that are inactive at the moment.
        const PuppetUtils::AvatarItems worn(petPartItemDescriptions.begin(), petPartItemDescriptions.end());
        for (BodyParts* bodyParts : icon->GetAllInChildren<BodyParts>(Inactive::Include)) {
            PuppetUtils::ApplyAvatarItems(bodyParts, worn);
        }
    }
    return icon;
}

// The inherited version would split into plain item rewards and lose the parts.
LootRewards LootPetReward::CreateRewardletLootRewards() {
    return {Clone()};
}

std::vector<int> LootPetReward::SortedPartIds() const {
    std::vector<int> ids;
    for (const PetPartItemDescription* part : petPartItemDescriptions) {
        ids.push_back(part->id);
    }
    // Sorting makes the order of the parts irrelevant: 12, 7 and 7, 12 compare equal. Repeated ids
    // stay, so 7, 7 differs from 7.
    std::ranges::sort(ids);
    return ids;
}

bool LootPetReward::RewardTypeEquals(const LootReward* other) const {
    const auto* pet = As<LootPetReward>(other);
    return pet && LootItemReward::RewardTypeEquals(other) && pet->SortedPartIds() == SortedPartIds();
}

Ptr<LootReward> LootPetReward::Clone() const {
    return Make<LootPetReward>(itemDescription, petPartItemDescriptions);
}

Ptr<Utils::JsonNode> LootPetReward::WriteSaveData() {
    if (!itemDescription) {
        return nullptr;
    }
    const auto node = Make<LootPetRewardNode>();
    node->id = itemDescription->id;
    // Written in the order worn, unsorted, so that a read equips the parts in that same order.
    std::vector<int> ids;
    for (const PetPartItemDescription* part : petPartItemDescriptions) {
        ids.push_back(part->id);
    }
    node->equippedItemIds = ids;
    return node;
}

void LootPetReward::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<LootPetRewardNode>(record);
    // The pet's record has no count to read, and a default-made reward starts at 0.
    count = 1;
    itemDescription = DescriptionDatabase::FindDescription<ItemDescription>(node.id);
    petPartItemDescriptions.clear();
    for (const int id : node.equippedItemIds) {
        // A part that is no longer known is skipped, and the pet comes without it.
        if (auto* part = DescriptionDatabase::FindDescription<PetPartItemDescription>(id)) {
            petPartItemDescriptions.emplace_back(part);
        }
    }
    // Comes last because it reads the item and the parts set above.
    CreateBuildingItem();
}
