/*
 * Runs the job of one challenge slot, from the draw of its target to the rest that follows it. A
 * count and two timers hold the state: Start draws the target and starts the active timer, actions
 * raise the count through SetCount, and a completion, skip or discard starts the cooldown timer,
 * after which the slot can be refilled. The leveled kinds take their counts and time from the
 * level entry that the challenge has reached. A completion grants rewards, writes the journal and
 * then tells the listeners, among them the badge, which recounts the ready tasks.
 */
#include "game/events/chefchallenge/ChefChallengeTask.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/templates/Template.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ProductionLinks.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

// Shared by the completion and discard events. The milestone is one below the item's level, so a
// challenge at level 1 reports 0 and one at level 4 reports 3.
void AddChallengeParameters(AnalyticsEvent& event, const ChefChallengeItem& item, const ChefChallengeTask& task) {
    event.AddParam(AnalyticsEventParameter::challengeIdString, item.ChallengeIdString());
    event.AddParam(AnalyticsEventParameter::challengeMilestone, item.Level() - 1);
    event.AddParam(AnalyticsEventParameter::challengePersonalRank,
                   AnalyticsEventUtils::GetCachedChefChallengeLeaderboardRank(item.Owner()));
    AnalyticsEventUtils::AddChefChallengeTaskNameParameters(event, task);
    AnalyticsEventUtils::AddChefChallengeTaskIngredientParameters(event, task);
}

}  // namespace

namespace AnalyticsEventUtils {

void AddChefChallengeTaskNameParameters(AnalyticsEvent& event, const ChefChallengeTask& task) {
    if (const ChefChallengeTaskDescription* description = task.TaskDescription()) {
        event.AddParam(AnalyticsEventParameter::challengeTaskType, description->Name());
    }
}

// Adds nothing for a task without an ingredient. The amount is what is still missing, not the
// target: with 4 of 10 done it reports 6, and a finished task reports 0.
void AddChefChallengeTaskIngredientParameters(AnalyticsEvent& event, const ChefChallengeTask& task) {
    if (const IngredientItemDescription* ingredient = task.Ingredient()) {
        event.AddParam(AnalyticsEventParameter::collectibleName, ingredient->Name());
        event.AddParam(AnalyticsEventParameter::collectibleAmount, task.countLeft());
    }
}

void AddChefChallengeTaskParameters(AnalyticsEvent& event, const ChefChallengeTask& task) {
    event.AddParam(AnalyticsEventParameter::value, task.GetHeatPoints());
    AddChefChallengeTaskIngredientParameters(event, task);
    AddChefChallengeTaskNameParameters(event, task);
}

// Reported as fractional hours: a timer started 90 minutes before `now` gives 1.5. The start time
// comes from the active timer, so the task must have been started.
void AddChefChallengeTaskTimeSinceStartParameters(AnalyticsEvent& event, const ChefChallengeTask& task, DateTime now) {
    const TimeSpan sinceStart = now - task.ActiveAppointment().StartTime();
    event.AddParam(AnalyticsEventParameter::TimeSinceStart, static_cast<float>(sinceStart.TotalHours()));
}

}  // namespace AnalyticsEventUtils

ChefChallengeTask::ChefChallengeTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item)
    : taskDescription(description),
      item(item),
      activeAppointment(Make<Item::Appointment>()),
      cooldownAppointment(Make<Item::Appointment>()) {}

ChefChallengeTask::~ChefChallengeTask() = default;

// Null when the reference is empty. Owner, cooldownDuration and RunningLevel build on this and
// each has a fallback for that case.
ChefChallengeItem* ChefChallengeTask::chefChallengeItem() const {
    return item ? item.Get() : nullptr;
}

LocalPlayer* ChefChallengeTask::Owner() const {
    return chefChallengeItem() ? chefChallengeItem()->Owner() : nullptr;
}

// The kind creates the node, so that it has the right class and already holds the kind's own data;
// the fields shared by all tasks are then filled in here.
Ptr<ChefChallengeTaskNode> ChefChallengeTask::WriteSaveData() const {
    const Ptr<ChefChallengeTaskNode> node = WriteTaskSaveData();
    node->id = taskDescription->id;
    node->count = count;
    node->targetCount = targetCount;
    node->slotId = slotId;
    node->activeAppointment = activeAppointment->WriteNode();
    node->cooldownAppointment = cooldownAppointment->WriteNode();
    return node;
}

// The node's id is not read here, because the description was given to the constructor. The kind's
// data come last, so a false result leaves the shared fields already overwritten: drop such a task
// rather than go on using it.
bool ChefChallengeTask::ReadSaveData(const ChefChallengeTaskNode& node) {
    count = node.count;
    targetCount = node.targetCount;
    slotId = node.slotId;
    activeAppointment->ReadNode(node.activeAppointment);
    cooldownAppointment->ReadNode(node.cooldownAppointment);
    return ReadTaskSaveData(node);
}

bool ChefChallengeTask::Start(DateTime now) {
    count = 0;
    // The target must be drawn before GetDuration is asked, since leveled tasks multiply their
    // time by it. The max keeps the range valid when the data hold a maximum below the minimum: 5
    // and 3 give the bounds 5 and 6.
    targetCount = Utils::RandomUtils::RangeInt(GetMinCount(), std::max(GetMinCount(), GetMaxCount()) + 1);
    // A missing level entry gives counts and a duration of 0, so such a task ends here before its
    // timer starts.
    if (targetCount <= 0 || GetDuration() <= 0) {
        Log::Warning("Chef challenge task {} asks for {} in {} s: it cannot run", taskDescription->id, targetCount,
                     GetDuration());
        return false;
    }
    activeAppointment->Reset();
    activeAppointment->Start(now, GetDuration(), 0);
    return true;
}

// Takes the new total, not an increment. With a target of 10 and a count of 9, a value of 12 is
// cut to 10: the update event carries 9 and 10, then the ready event fires. Another call with 12
// leaves the count at 10 and returns early, so listeners hear of the finished target once.
void ChefChallengeTask::SetCount(int value) {
    const int old = count;
    count = std::min(value, targetCount);
    if (count == old) {
        return;
    }
    CountUpdatedEvent.Fire(this, old, count);
    if (count >= targetCount) {
        ReadyToCompleteEvent.Fire(this);
    }
}

// In seconds, from the challenge's description. Without an item or a description it is 0.
float ChefChallengeTask::cooldownDuration() const {
    const ChefChallengeItem* item = chefChallengeItem();
    const ChefChallengeItemDescription* description = item ? item->chefChallengeItemDescription() : nullptr;
    return description ? description->taskCooldown : 0;
}

// The timer is running and the slot is not resting. The count plays no part, so a task that has
// reached its target still counts as active until its time runs out.
bool ChefChallengeTask::IsActive(DateTime now) const {
    return activeAppointment->HasStarted() && !activeAppointment->IsCompleted(now) &&
           !cooldownAppointment->HasStarted();
}

// The active timer's end is deliberately not tested: a task that reached its target can still be
// completed after its time is up. Once the cooldown starts this turns false, which prevents a
// second reward for the same task.
bool ChefChallengeTask::CanComplete() const {
    return count >= targetCount && activeAppointment->HasStarted() && !cooldownAppointment->HasStarted();
}

// There are two ways out of the slot: the time ran out short of the target with no cooldown begun,
// or a cooldown has started and finished. A task that waits to be completed fits neither, so the
// player does not lose its reward to the clock.
bool ChefChallengeTask::CanRemove(DateTime now) const {
    if (count < targetCount && activeAppointment->IsCompleted(now) && !cooldownAppointment->HasStarted()) {
        return true;
    }
    return cooldownAppointment->HasStarted() && cooldownAppointment->IsCompleted(now);
}

DateTime ChefChallengeTask::GetExpireTime() const {
    return activeAppointment->GetCompleteTime();
}

// Inclusive: a task is expired at the very moment of its expiry time. It looks at the clock alone,
// so a finished task can be expired and completable at once.
bool ChefChallengeTask::IsExpired(DateTime now) const {
    return now >= GetExpireTime();
}

float ChefChallengeTask::GetTimeLeft(DateTime now) const {
    return activeAppointment->GetTimeLeft(now);
}

std::string ChefChallengeTask::GetDescriptionText() const {
    return fmt::format("{0} ({1}/{2})", Utils::LocalizationUtils::Get(taskDescription->Name()), count, targetCount);
}

Ptr<CashCostDescription> ChefChallengeTask::CreateSkipCashCost() const {
    return Make<CashCostDescription>(GetSkipCash());
}

Ptr<Loots> ChefChallengeTask::CreateLoots() const {
    return Make<Loots>(LootRewards{Make<LootHeatReward>(GetHeatPoints())});
}

// Without an item the search falls back to level 1. The result can be null when no entry fits, and
// the leveled getters then return 0.
ChefChallengeTaskLevelDescription* ChefChallengeTask::RunningLevel(
    const std::vector<Ptr<ChefChallengeTaskLevelDescription>>& levels) const {
    return ChefChallengeTaskLevelDescription::FindRunningLevel(levels,
                                                               chefChallengeItem() ? chefChallengeItem()->Level() : 1);
}

// Shared end of TryComplete and TrySkip. It does not check whether the task may be completed; the
// caller has done so, and the item and its owner must both exist. `rewards` is overwritten with
// the heat rewards first and then extended with those of the quests.
void ChefChallengeTask::Complete(DateTime now, bool withCash, LootRewards& rewards) {
    ChefChallengeItem& item = *chefChallengeItem();
    LocalPlayer& owner = *Owner();
    // Read before the heat is granted, because that heat may be what makes the player eligible.
    // The comparison further down needs the state from before.
    const bool wasEligible = item.IsEligibleForLeaderboard();

    // The preference is set after the first send, so this extra event goes out once for as long as
    // the stored preferences last.
    if (!Prefs::GetBool(ANALYTICS_COMPLETE_FIRST_SENT_PREFS_KEY)) {
        ZarvoAnalyticsEvent first(AnalyticsEventName::challengeTaskCompleteFirst, &owner);
        first.AddParam(AnalyticsEventParameter::challengeIdString, item.ChallengeIdString());
        AnalyticsEventUtils::AddChefChallengeTaskNameParameters(first, *this);
        AnalyticsEventUtils::AddChefChallengeTaskIngredientParameters(first, *this);
        first.Send();
        Prefs::SetValue(ANALYTICS_COMPLETE_FIRST_SENT_PREFS_KEY, true);
    }

    ZarvoAnalyticsEvent completed(AnalyticsEventName::challengeTaskComplete, &owner);
    // Filled before the rewards are added, so the level and rank reported are those from before
    // this task's heat. The event is also passed to the reward step and can therefore be sent only
    // after it.
    AddChallengeParameters(completed, item, *this);
    rewards = CreateLoots()->AddPendingRewardsToPlayer(owner, &completed);
    completed.Send();

    // Starting the cooldown makes CanComplete false. This has to come before CompleteEvent, since
    // the badge recounts on that event and would otherwise still include this task.
    cooldownAppointment->Reset();
    cooldownAppointment->Start(now, cooldownDuration(), 0);

    const LootRewards questRewards = ReportTaskAction(owner, QuestTaskAction::CompleteChefChallengeTask);
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    Ptr<LootsNode> qualifyNode;
    // True only on the completion that crosses the threshold: not eligible before, eligible now.
    // Later completions find `wasEligible` set and skip this, and `qualifyNode` stays null for
    // them.
    if (!wasEligible && item.IsEligibleForLeaderboard()) {
        const LootRewards qualifyRewards = ReportTaskAction(owner, QuestTaskAction::QualifyChefChallenge);
        rewards.insert(rewards.end(), qualifyRewards.begin(), qualifyRewards.end());
        qualifyNode = Loots::WriteLootsNode(qualifyRewards);
    }

    ValidationManager& journal = *ValidationManager::Instance();
    // The journal keeps paid and earned completions apart. The quest and qualifying rewards are
    // written as separate nodes, while the heat rewards are in neither of them.
    if (withCash) {
        journal.CompleteChefChallengeTaskWithCash(slotId, Loots::WriteLootsNode(questRewards), qualifyNode);
    } else {
        journal.CompleteChefChallengeTask(slotId, Loots::WriteLootsNode(questRewards), qualifyNode);
    }
    CompleteEvent.Fire(this);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyChefChallengeTaskCompleted(this);
    }
    // Placed after the journal entry so that the flush comes once the completion has been
    // recorded.
    if (ServerManager* server = ServerManager::Instance(); server && ServerSettings().forceSaveChefChallenge) {
        server->FlushQueues();
    }
}

// The list is cleared before the checks, so a refused completion leaves the caller with an empty
// list rather than the rewards of an earlier call.
bool ChefChallengeTask::TryComplete(DateTime now, LootRewards& rewards) {
    rewards.clear();
    if (!CanComplete() || !chefChallengeItem()) {
        return false;
    }
    Complete(now, false, rewards);
    return true;
}

// Pays to finish a task whose time is still running. The count is not raised to the target, but
// the heat is still that of the whole target, because GetHeatPoints does not look at the count.
bool ChefChallengeTask::TrySkip(DateTime now, LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner || !IsActive(now)) {
        return false;
    }
    GemSpendAnalyticsEvent spend(owner, GemSpendGameAction::WeeklyChallengeTaskComplete, GemSpendType::Task,
                                 GemSpendGameFeature::WeeklyChallenge);
    // Payment comes before any change to the task, so a player who cannot pay keeps it as it was.
    // The spend event is dropped unsent in that case.
    if (!CreateSkipCashCost()->TryDeductFromPlayer(*owner, &spend)) {
        return false;
    }
    spend.AddParam(AnalyticsEventParameter::minsRemaining, GetTimeLeft(now) / 60.0f);
    // The share still to do: 4 of 10 done gives 0.6. The cast avoids integer division, which would
    // give 0 here, and the test avoids dividing by a target of 0.
    const float remaining = targetCount > 0 ? static_cast<float>(targetCount - count) / targetCount : 0.0f;
    spend.AddParam(AnalyticsEventParameter::progressRemainingPerc, remaining);
    AnalyticsEventUtils::AddChefChallengeTaskIngredientParameters(spend, *this);
    AnalyticsEventUtils::AddChefChallengeTaskNameParameters(spend, *this);
    spend.Send();
    Complete(now, true, rewards);
    return true;
}

// A task that is ready to be completed is refused, so its reward cannot be thrown away. A discard
// grants nothing; it starts the same cooldown as a completion.
bool ChefChallengeTask::TryDiscard(DateTime now) {
    ChefChallengeItem* item = chefChallengeItem();
    if (!item || CanComplete()) {
        return false;
    }
    ZarvoAnalyticsEvent discarded(AnalyticsEventName::challengeTaskDiscard, item->Owner());
    AddChallengeParameters(discarded, *item, *this);
    discarded.Send();
    cooldownAppointment->Reset();
    cooldownAppointment->Start(now, cooldownDuration(), 0);
    ValidationManager::Instance()->DiscardChefChallengeTask(slotId);
    DiscardEvent.Fire(this);
    return true;
}

// Works only while the cooldown runs; once it has ended there is nothing left to buy. After the
// payment the skip is journaled, and then the item is asked to put a new task in this slot.
bool ChefChallengeTask::TrySkipCooldown(DateTime now) {
    LocalPlayer* owner = Owner();
    if (!owner || !cooldownAppointment->HasStarted() || cooldownAppointment->IsCompleted(now)) {
        return false;
    }
    GemSpendAnalyticsEvent spend(owner, GemSpendGameAction::WeeklyChallengeSkipTimeAfterDiscard, GemSpendType::SkipTime,
                                 GemSpendGameFeature::WeeklyChallenge);
    if (!cooldownAppointment->TryBuySkip(*owner, now, &spend)) {
        return false;
    }
    ValidationManager::Instance()->SkipChefChallengeTaskCooldown(slotId);
    // The item keeps this task alive while it replaces it.
    const Ptr<ChefChallengeTask> self = this;
    chefChallengeItem()->TryReplaceTask(this, now);
    spend.Send();
    return true;
}

// Leveled tasks.

int ChefChallengeLeveledTask::GetMinCount() const {
    const ChefChallengeTaskLevelDescription* level = Level();
    return level ? level->minCount : 0;
}

int ChefChallengeLeveledTask::GetMaxCount() const {
    const ChefChallengeTaskLevelDescription* level = Level();
    return level ? level->maxCount : 0;
}

// The level's duration is per counted action: 60 s with a target of 5 gives 300 s. Before a target
// is drawn the result is 0.
float ChefChallengeLeveledTask::GetDuration() const {
    const ChefChallengeTaskLevelDescription* level = Level();
    return level ? level->duration * TargetCount() : 0;
}

// Fixed tasks.

ChefChallengeFixedTaskDescription* ChefChallengeFixedTask::fixedTaskDescription() const {
    return As<ChefChallengeFixedTaskDescription>(TaskDescription());
}

ChefChallengeTaskLevelDescription* ChefChallengeFixedTask::Level() const {
    return RunningLevel(fixedTaskDescription()->levels);
}

SceneObject* ChefChallengeFixedTask::CreateIcon(SceneObject* container) {
    const std::string& prefab = fixedTaskDescription()->iconPrefab;
    if (prefab.empty() || !container) {
        return nullptr;
    }
    return Utils::SceneObjectUtils::InstantiateSceneObject(Template(prefab), container);
}

// Priced by what is left, so the skip gets cheaper with progress: a price of 2 with 4 of 10 done
// costs 12.
int ChefChallengeFixedTask::GetSkipCash() const {
    return fixedTaskDescription()->skipCash * countLeft();
}

// Worth the whole target, whatever the count: a heat of 3 with a target of 10 gives 30.
int ChefChallengeFixedTask::GetHeatPoints() const {
    return fixedTaskDescription()->heat * TargetCount();
}

// Ingredient tasks.

ChefChallengeIngredientTask::ChefChallengeIngredientTask(ChefChallengeTaskDescription* description,
                                                         ChefChallengeItem* item, ChefChallengeTaskAction taskAction)
    : ChefChallengeLeveledTask(description, item), taskAction(taskAction) {}

IngredientChefChallengeDescription* ChefChallengeIngredientTask::ingredientChefChallengeDescription() const {
    return ingredientItemDescription ? ingredientItemDescription->ingredientChefChallengeDescription.Get() : nullptr;
}

// The levels belong to the ingredient, not to the task's description, so there is none until an
// ingredient has been drawn or loaded.
ChefChallengeTaskLevelDescription* ChefChallengeIngredientTask::Level() const {
    const IngredientChefChallengeDescription* component = ingredientChefChallengeDescription();
    return component ? RunningLevel(component->levels) : nullptr;
}

bool ChefChallengeIngredientTask::IsValidIngredient(IngredientItemDescription& ingredient) const {
    const IngredientChefChallengeDescription* component = ingredient.ingredientChefChallengeDescription;
    return component && !component->levels.empty() && ingredient.AreRequirementsSatisfied();
}

// Only tasks with this same description block an ingredient; a task of another description may ask
// for the same one. The item's whole list is searched, so if this task is already in it, its own
// ingredient is left out too.
std::vector<IngredientItemDescription*> ChefChallengeIngredientTask::GetValidIngredients() const {
    std::vector<const IngredientItemDescription*> exclude;
    if (const ChefChallengeItem* item = chefChallengeItem()) {
        for (const ChefChallengeTask* task : item->Tasks()) {
            if (task->TaskDescription() == TaskDescription() && task->Ingredient()) {
                exclude.push_back(task->Ingredient());
            }
        }
    }
    std::vector<IngredientItemDescription*> valid;
    for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        if (std::ranges::find(exclude, ingredient) == exclude.end() && IsValidIngredient(*ingredient)) {
            valid.push_back(ingredient);
        }
    }
    return valid;
}

// The ingredient must be drawn first, because the base Start reads the counts and the duration
// from its levels. If none is found, the count, target and timer stay untouched.
bool ChefChallengeIngredientTask::Start(DateTime now) {
    ingredientItemDescription = Utils::RandomUtils::PickRandom(GetValidIngredients());
    if (!ingredientItemDescription) {
        return false;
    }
    return ChefChallengeTask::Start(now);
}

Ptr<ToolTipLink> ChefChallengeIngredientTask::CreateToolTipLink() const {
    return ingredientItemDescription ? Make<ToolTipOpenIngredientProducer>(ingredientItemDescription->id) : nullptr;
}

SceneObject* ChefChallengeIngredientTask::CreateIcon(SceneObject* container) {
    return ingredientItemDescription && container ? ingredientItemDescription->CreateIcon(container) : nullptr;
}

int ChefChallengeIngredientTask::GetSkipCash() const {
    const IngredientChefChallengeDescription* component = ingredientChefChallengeDescription();
    return component ? component->skipCash * (TargetCount() - Count()) : 0;
}

int ChefChallengeIngredientTask::GetHeatPoints() const {
    const IngredientChefChallengeDescription* component = ingredientChefChallengeDescription();
    return component ? component->heat * TargetCount() : 0;
}

std::vector<IngredientItemDescription*> ChefChallengeIngredientTask::GetTargetIngredients(
    LocalPlayer& /*player*/) const {
    if (!ingredientItemDescription) {
        return {};
    }
    return {ingredientItemDescription.Get()};
}

// Counts one per call, when the action is this task's own and the first argument is its
// ingredient, compared by id. Empty arguments or a null first one are ignored, and SetCount stops
// the count at the target.
void ChefChallengeIngredientTask::NotifyTaskAction(ChefChallengeTaskAction action,
                                                   const ChefChallengeTaskArguments& args) {
    if (action == taskAction && !args.empty() && args.front() && ingredientItemDescription &&
        args.front()->id == ingredientItemDescription->id) {
        SetCount(Count() + 1);
    }
}

Ptr<ChefChallengeTaskNode> ChefChallengeIngredientTask::WriteTaskSaveData() const {
    const Ptr<ChefChallengeIngredientTaskNode> node = WriteIngredientTaskSaveData();
    // An id of 0 is written for a task that has no ingredient.
    node->ingredientId = ingredientItemDescription ? ingredientItemDescription->id : 0;
    return node;
}

// Fails when the saved id leads to no ingredient in the game data, since the task would then have
// no levels, heat or price.
bool ChefChallengeIngredientTask::ReadTaskSaveData(const ChefChallengeTaskNode& node) {
    const auto* ingredientNode = As<ChefChallengeIngredientTaskNode>(&node);
    const int ingredientId = ingredientNode ? ingredientNode->ingredientId : 0;
    ingredientItemDescription = DescriptionDatabase::FindDescription<IngredientItemDescription>(ingredientId);
    if (!ingredientItemDescription) {
        return false;
    }
    ReadIngredientTaskSaveData(*ingredientNode);
    return true;
}

// The badge.

void ChefChallengeTaskCompletedCounter::Refresh() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    int ready = 0;
    if (item) {
        ready = static_cast<int>(std::ranges::count_if(item->Tasks(), &ChefChallengeTask::CanComplete));
    }
    SetCount(ready);
}

void ChefChallengeTaskCompletedCounter::OnEnableAfterStart() {
    Refresh();
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    if (!item) {
        return;
    }
    item->TaskCreatedEvent.Subscribe(this, &ChefChallengeTaskCompletedCounter::OnTaskCreated);
    item->TaskReplacedEvent.Subscribe(this, &ChefChallengeTaskCompletedCounter::OnTaskReplaced);
    // Tasks that already exist raised their creation event before this subscription, so they are
    // hooked up by hand through the same handler.
    for (ChefChallengeTask* task : item->Tasks()) {
        OnTaskCreated(task);
    }
}

// Mirrors OnEnableAfterStart on the item's current tasks. Tasks replaced in the meantime are no
// longer in that list; OnTaskReplaced has already let go of them.
void ChefChallengeTaskCompletedCounter::OnDisabled() {
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    if (!item) {
        return;
    }
    item->TaskCreatedEvent.UnsubscribeAll(this);
    item->TaskReplacedEvent.UnsubscribeAll(this);
    for (ChefChallengeTask* task : item->Tasks()) {
        Unsubscribe(*task);
    }
}

// Being ready and being completed are the changes that move the number. Discards need no handler,
// because TryDiscard refuses ready tasks and so the number stays the same.
void ChefChallengeTaskCompletedCounter::OnTaskCreated(ChefChallengeTask* task) {
    task->CompleteEvent.Subscribe(this, &ChefChallengeTaskCompletedCounter::OnTaskChanged);
    task->ReadyToCompleteEvent.Subscribe(this, &ChefChallengeTaskCompletedCounter::OnTaskChanged);
}

void ChefChallengeTaskCompletedCounter::OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* /*newTask*/) {
    Unsubscribe(*oldTask);
    Refresh();
}

void ChefChallengeTaskCompletedCounter::OnTaskChanged(ChefChallengeTask* /*task*/) {
    Refresh();
}

void ChefChallengeTaskCompletedCounter::Unsubscribe(ChefChallengeTask& task) {
    task.CompleteEvent.UnsubscribeAll(this);
    task.ReadyToCompleteEvent.UnsubscribeAll(this);
}
