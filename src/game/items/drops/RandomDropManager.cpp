/*
 * Turns the local player's experience into random drop rewards. Each round moves on from an empty
 * drop, asks the current one which buckets are due and draws once from each, until nothing is due.
 * The current drop and the bags are items of the player, which is how OnCreated finds the drop
 * again. OnCreated must run first, as it sets the player and the sorted descriptions that the
 * other methods use.
 */
#include "game/items/drops/RandomDropManager.h"

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/RandomDrop.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"

void RandomDropManager::OnCreated() {
    RegisterInstance();
    player = MainController::GetLocalPlayer();
    currentRandomDrop = player ? player->FindItemWithType<RandomDrop>() : nullptr;
    randomDropDescriptions = DescriptionDatabase::FindDescriptions<RandomDropDescription>();
    std::ranges::stable_sort(randomDropDescriptions, {}, [](const RandomDropDescription* drop) { return drop->level; });
}

LootRewards RandomDropManager::CreateNextRandomDropRewardletRewards() {
    LootRewards drawn;
    // Goes round again because a drop that was just emptied may make way for the next. A player
    // who gained several levels at once can so pass through several drops in one call.
    while (player) {
        UpdateCurrentRandomDrop();
        const RandomDrop::Buckets due =
            currentRandomDrop ? currentRandomDrop->PickValidBuckets() : RandomDrop::Buckets();
        if (due.empty()) {
            break;
        }
        for (RandomDropBucketDescription* bucket : due) {
            const LootRewards rewards = DrawFrom(*bucket);
            drawn.insert(drawn.end(), rewards.begin(), rewards.end());
        }
    }
    return drawn;
}

LootRewards RandomDropManager::DrawFrom(RandomDropBucketDescription& bucket) {
    const Ptr<RandomDropBucket> bag = As<RandomDropBucket>(player->FindOrAddItem(&bucket));
    const Ptr<Loots> loots = bag->NextRandomDropLoots();
    // The next draw from this bucket then adds a new bag, which fills itself.
    if (bag->IsEmpty()) {
        player->RemoveItem(bag);
    }
    if (!loots) {
        return {};
    }
    const auto* items = loots->GetReward<LootItemReward>();
    // A reward that is not an item is journaled with id 0.
    const int rewardId = items && items->itemDescription ? items->itemDescription->id : 0;

    ZarvoAnalyticsEvent event(AnalyticsEventName::collectRandomDrop, player);
    const LootRewards rewards = loots->CreateRewardletRewards(*player, &event);
    ValidationManager::Instance()->PickRandomDropReward(currentRandomDrop->description->id, bucket.id, rewardId);
    event.Send();
    return rewards;
}

void RandomDropManager::UpdateCurrentRandomDrop() {
    if (randomDropDescriptions.empty() || (currentRandomDrop && !currentRandomDrop->IsEmpty())) {
        return;
    }
    // Without a current drop, or with one whose description is not in the list, this starts at the
    // lowest level.
    auto next = randomDropDescriptions.begin();
    if (currentRandomDrop) {
        const auto current = std::ranges::find(randomDropDescriptions, currentRandomDrop->description->id,
                                               [](const RandomDropDescription* drop) { return drop->id; });
        if (current != randomDropDescriptions.end()) {
            next = current + 1;
        }
        // The last drop stays with the player even when empty. If it were removed, the next start
        // would find none and begin again with the first.
        if (next == randomDropDescriptions.end()) {
            return;
        }
        player->RemoveItem(currentRandomDrop);
    }
    CreateCurrentRandomDrop(*next);
}

void RandomDropManager::CreateCurrentRandomDrop(RandomDropDescription* description) {
    currentRandomDrop = Make<RandomDrop>(description);
    player->AddItem(currentRandomDrop);
    ValidationManager::Instance()->CreateRandomDrop(description->id);
    // Fills the id list. Until then the drop counts as empty, and UpdateCurrentRandomDrop would
    // pass over it.
    currentRandomDrop->Start();
}
