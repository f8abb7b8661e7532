/*
 * Runs one supply box from its order to its last unit: StartOrder sets the appointment going, time
 * or a paid skip completes it, and TryCollectSupply hands out the units one by one. The
 * appointment holds the timing and itemCount the units left, and these two are what ReadSaveData
 * restores. Two events tell the shed's code of the delivery and of the last unit taken.
 */
#include "game/production/supplyshed/ResourcesBox.h"
#include "game/guilds/events/GuildEventManager.h"

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ProductionNodes.h"

ResourcesBox::ResourcesBox(ResourcesBoxDescription* description, SupplyShedComponent* shed, int slotId)
    : resourcesBoxDescription(description),
      supplyShedComponent(shed),
      slotId(slotId),
      appointment(Make<Item::Appointment>()),
      itemCount(description->itemCount) {}

bool ResourcesBox::IsBlank() const {
    // Item id 0 marks a blank box. Ingredient() still returns an object for it, so a null test
    // there doesn't detect a blank one.
    return resourcesBoxDescription->IngredientItemId() == 0;
}

IngredientItemDescription* ResourcesBox::Ingredient() const {
    return resourcesBoxDescription->GetIngredientItemDescription();
}

int ResourcesBox::GetResourcesStorageId() const {
    return Ingredient() ? Ingredient()->storageId : 0;
}

void ResourcesBox::StartOrder(DateTime now) {
    // A second call leaves a started appointment alone, so the delivery time doesn't move.
    if (!appointment->HasStarted()) {
        appointment->Start(now, resourcesBoxDescription->orderDuration);
    }
}

bool ResourcesBox::IsCompleted(DateTime now) const {
    return appointment->IsCompleted(now);
}

float ResourcesBox::GetOrderTimeLeft(DateTime now) const {
    return appointment->GetTimeLeft(now);
}

DateTime ResourcesBox::GetCompleteOrderTime() const {
    return appointment->GetCompleteTime();
}

CostDescription* ResourcesBox::GetSkipCost(DateTime now) const {
    return appointment->GetSkipCost(now);
}

int ResourcesBox::GetCashSkipCost(DateTime now) const {
    const auto* cash = As<CashCostDescription>(GetSkipCost(now));
    // A skip cost that isn't cash also gives 0, so 0 doesn't prove that the skip is free.
    return cash ? cash->amount : 0;
}

void ResourcesBox::TriggerOrderCompleted(DateTime now) {
    // Nothing here records that the delivery was announced, so each call after it fires again; a
    // listener that wants it once must unsubscribe, as SupplyShedLocal does.
    if (IsCompleted(now)) {
        OrderCompletedEvent.Fire(this);
    }
}

bool ResourcesBox::TryCollectSupply(LocalPlayer& player, DateTime now, LootRewards& rewards) {
    rewards.clear();
    // Room for one unit is enough, since a call takes just one: a box of 5 needs five calls.
    if (itemCount < 1 || !Item::IngredientStorage::HasCapacityLeftInStorage(player, GetResourcesStorageId(), 1)) {
        return false;
    }
    --itemCount;
    rewards = Make<LootItemReward>(Ingredient(), 1)->CreateRewardletLootRewards();
    player.AddPendingLootRewards(rewards);
    if (ChefChallengeItem* challenge = player.GetChefChallengeItem()) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::CollectDish, now, {Ingredient()});
    }
    // Kept apart from the unit's own loot because the journal entry below records the quest
    // rewards alone, while the caller gets both.
    const LootRewards questRewards = ReportTaskAction(player, QuestTaskAction::CollectBox);
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    ValidationManager::Instance()->CollectBox(supplyShedComponent->GetItem()->Uid(), slotId,
                                              Loots::WriteLootsNode(questRewards));
    // Fired after the journal entry, because the shed answers by replacing this box in its slot
    // with a blank one.
    if (itemCount == 0) {
        AllSuppliesCollectedEvent.Fire(this);
    }
    return true;
}

bool ResourcesBox::TrySkipOrderCooldown(LocalPlayer& player, DateTime now) {
    GemSpendAnalyticsEvent event(&player, GemSpendGameAction::SkipTimeForItemSupplyShed, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CoreLoop_Production_SupplyShed,
                                 GuildEventManager::GetActiveGuildEventLevel());
    // Payment is tried last, so a blank or delivered box costs nothing. The analytics event has to
    // exist by then, as the purchase takes it, but it is sent just when the skip succeeds.
    if (IsBlank() || IsCompleted(now) || !appointment->TryBuySkip(player, now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipBox(supplyShedComponent->GetItem()->Uid(), slotId);
    event.AddParam(AnalyticsEventParameter::collectibleName, Ingredient()->Name());
    event.Send();
    OrderCompletedEvent.Fire(this);
    return true;
}

Ptr<Utils::JsonNode> ResourcesBox::WriteSaveData() {
    const auto node = Make<ResourcesBoxNode>();
    node->appointment = appointment->WriteNode();
    node->itemId = resourcesBoxDescription->IngredientItemId();
    node->itemCount = itemCount;
    node->slotId = slotId;
    return node;
}

void ResourcesBox::ReadSaveData(const Utils::JsonNode& record) {
    // The item and slot are not read here: SupplyShedComponent::ReadBox has already used them to
    // find the description and build this box.
    const auto& node = RecordAs<ResourcesBoxNode>(record);
    appointment->ReadNode(node.appointment);
    itemCount = node.itemCount;
}
