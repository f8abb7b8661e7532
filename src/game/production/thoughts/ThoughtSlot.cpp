/*
 * Runs one slot through its cycle: planting sets a thought and a timer, time or a paid skip
 * completes the timer, and the harvest clears both. The state is worked out from these two fields
 * alone, so there is no flag to keep in step with them. Planting, skipping and harvesting each
 * make a journal entry, while SetProgress and loading make none. The price of planting is not
 * looked at here: ThoughtSlotsItem takes it before it calls StartProduction, and tells its
 * listeners once a step has succeeded.
 */
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/guilds/events/GuildEventManager.h"

#include <algorithm>

#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootUtils.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ProductionNodes.h"

ThoughtSlot::ThoughtSlot(ThoughtSlotsItem* item, ThoughtSlotDescription* description, int slotId)
    : thoughtSlotsItem(item), thoughtSlotDescription(description), slotId(slotId) {}

// A missing timer counts as complete, which is what makes a thought without one ready. Callers
// that must tell ready from empty also have to check for a thought, as IsGrowing and
// IsReadyToBeCollected do.
bool ThoughtSlot::IsComplete(DateTime now) const {
    return !appointment || appointment->IsCompleted(now);
}

// The description of an initial slot is made empty by ThoughtSlotsItem and has no requirement
// group, hence the null-checked call.
bool ThoughtSlot::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(thoughtSlotDescription->requirements);
}

// The check on `item` matters: a thought whose loot has no item gives null, which would otherwise
// equal a null argument.
bool ThoughtSlot::ContainsItem(const ItemDescription* item) const {
    return item && thoughtDescription && thoughtDescription->GetContainedItemDescription() == item;
}

std::optional<float> ThoughtSlot::GetTimeLeft(DateTime now) const {
    return appointment ? std::optional(appointment->GetTimeLeft(now)) : std::nullopt;
}

std::optional<DateTime> ThoughtSlot::GetCompleteTime() const {
    return appointment ? std::optional(appointment->GetCompleteTime()) : std::nullopt;
}

float ThoughtSlot::GetAppointmentDuration() const {
    return appointment ? appointment->DurationSeconds() : 0;
}

double ThoughtSlot::GetAppointmentElapsedTime(DateTime now) const {
    return appointment ? appointment->GetElapsedTime(now) : 0;
}

CostDescription* ThoughtSlot::GetThoughtSkipCost(DateTime now) const {
    return appointment ? appointment->GetSkipCost(now) : nullptr;
}

CostGroupDescription* ThoughtSlot::GetSlotCost() const {
    return thoughtSlotDescription->cost;
}

int ThoughtSlot::GetLootItemCount() const {
    return thoughtDescription ? LootDescriptionHelper::GetItemCount(thoughtDescription->GetLootDescription()) : 0;
}

// Asks for room for the whole loot count at once, in the storage of the grown ingredient. An empty
// slot, or a thought that grows no ingredient, needs no room and passes.
bool ThoughtSlot::HasEnoughStorageRoom() const {
    const IngredientItemDescription* ingredient =
        thoughtDescription ? thoughtDescription->GetContainedIngredientItemDescription() : nullptr;
    return !ingredient || Item::IngredientStorage::HasCapacityLeftInStorage(*thoughtSlotsItem->Owner(),
                                                                            ingredient->storageId, GetLootItemCount());
}

// Overwrites whatever the slot holds, so the caller must pick an empty one, as TryAddThought does
// through GetFirstEmptyThoughtSlot.
void ThoughtSlot::StartProduction(DateTime now, ThoughtDescription* thought) {
    SetProgress(now, thought, 0);
    // The quests are told before the journal, because the journal entry carries the rewards that
    // they give.
    const LootRewards questRewards =
        ReportTaskAction(*thoughtSlotsItem->Owner(), QuestTaskAction::StartThought, {thought->id});
    ValidationManager::Instance()->StartThought(thought->id, slotId, thoughtSlotsItem->description->id,
                                                Loots::WriteLootsNode(questRewards));
    StartProductionEvent.Fire(thought);
}

// Makes a new timer each time instead of reusing the old one. Progress is a fraction of the
// duration and is clamped, so 1.4 counts as 1 and -0.2 as 0.
void ThoughtSlot::SetProgress(DateTime now, ThoughtDescription* thought, float progress) {
    thoughtDescription = thought;
    appointment = Make<Item::Appointment>();
    appointment->Start(now, static_cast<float>(thought->durationSeconds), std::clamp(progress, 0.0f, 1.0f));
}

// Finishes the timer but leaves the thought in the slot, so a harvest must still follow.
bool ThoughtSlot::TryBuySkipThought(DateTime now) {
    // A growing slot has both a thought and a timer, since IsComplete is true without a timer. The
    // unchecked uses of both below rely on this.
    if (!IsGrowing(now)) {
        return false;
    }
    LocalPlayer& owner = *thoughtSlotsItem->Owner();
    // Built before the payment because the purchase takes it along, but sent only once that has
    // succeeded. A refused purchase drops it unsent.
    GemSpendAnalyticsEvent event(&owner, GemSpendGameAction::SkipTimeThoughtUI, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CoreLoop_Production_Thoughts,
                                 GuildEventManager::GetActiveGuildEventLevel());
    event.AddParam(AnalyticsEventParameter::collectibleName, thoughtDescription->Name());
    const IngredientItemDescription* ingredient = thoughtDescription->GetContainedIngredientItemDescription();
    if (ingredient && ingredient->IsEventIngredient()) {
        event.AddParam(AnalyticsEventParameter::eventFlag, true);
    }
    if (!appointment->TryBuySkip(owner, now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipThought(slotId, thoughtSlotsItem->description->id);
    event.Send();
    return true;
}

// The list is emptied first, so a refusal leaves no rewards of an earlier harvest in it. A full
// storage refuses the harvest and the thought stays ready.
bool ThoughtSlot::TryCollectingRewards(DateTime now, LootRewards& rewards) {
    rewards.clear();
    if (!IsReadyToBeCollected(now) || !HasEnoughStorageRoom()) {
        return false;
    }
    LocalPlayer& owner = *thoughtSlotsItem->Owner();
    const LootRewards questRewards = ReportTaskAction(owner, QuestTaskAction::CollectThought, {thoughtDescription->id});
    if (ChefChallengeItem* challenge = owner.GetChefChallengeItem()) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::HarvestCrop, now,
                                    {thoughtDescription->GetContainedIngredientItemDescription()});
    }
    // The entry names the slot and holds the quest rewards only. The harvest is created further
    // down and is not part of it.
    ValidationManager::Instance()->CollectThought(slotId, Loots::WriteLootsNode(questRewards),
                                                  thoughtSlotsItem->description->id);

    ZarvoAnalyticsEvent event(AnalyticsEventName::collectThought, &owner);
    if (const IngredientItemDescription* ingredient = thoughtDescription->GetContainedIngredientItemDescription()) {
        event.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
    }
    if (thoughtDescription->GetLootDescription()) {
        rewards = thoughtDescription->lootable->CreateLoots()->CreateRewardletRewards(owner, &event);
    }
    // The quest rewards come after the harvest in the list.
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    // Cleared only now, because the quest report, the challenge, the event and the loot above all
    // read the thought. Both fields must go together for the slot to be empty again.
    thoughtDescription = nullptr;
    appointment = nullptr;
    event.Send();
    return true;
}

Ptr<Utils::JsonNode> ThoughtSlot::WriteSaveData() {
    const auto node = Make<ThoughtSlotNode>();
    node->thoughtId = thoughtDescription ? thoughtDescription->id : 0;
    node->slotId = slotId;
    node->appointment = appointment ? appointment->WriteNode() : nullptr;
    return node;
}

// Replaces the slot's whole state. The old timer is dropped before anything can return, so it
// cannot end up attached to the loaded thought.
void ThoughtSlot::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<ThoughtSlotNode>(record);
    thoughtDescription = DescriptionDatabase::FindDescription<ThoughtDescription>(node.thoughtId);
    appointment = nullptr;
    // An id that finds no thought leaves the slot empty, even if a timer was saved with it. A
    // known thought without a saved timer stays, and counts as ready.
    if (!thoughtDescription || !node.appointment) {
        return;
    }
    const auto timer = Make<Item::Appointment>();
    timer->ReadNode(node.appointment);
    // One that never started would never complete either.
    appointment = timer->HasStarted() ? timer : nullptr;
}
