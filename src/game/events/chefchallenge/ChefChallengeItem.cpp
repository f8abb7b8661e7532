/*
 * Runs one player's chef challenge from start to end: its tasks, heat points, levels, mystery
 * boxes and saved state. `Start` sets level and start time and fills the slots; actions then reach
 * the tasks through `NotifyTaskAction`, and `TryLevelUp` trades points for rewards and the next
 * level. `End` leaves a pending prize behind and clears the start time, whose epoch value means
 * that no challenge is running. Starting, ending, levelling up and creating a task are also passed
 * to ValidationManager, so the order of these calls matters.
 */
#include "game/events/chefchallenge/ChefChallengeItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/EventRun.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/KeptMysteryBoxes.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/TimedEventNodes.h"

ChefChallengeItem::ChefChallengeItem(ItemDescription* description)
    : BaseItem(description), startTime(Utils::TimeUtils::EPOCH) {}

ChefChallengeItemDescription* ChefChallengeItem::chefChallengeItemDescription() const {
    return As<ChefChallengeItemDescription>(description);
}

// Derived from the start time, so the id is right only between Start setting that time and End
// clearing it. ISO weeks can cross the year: 30 December 2024 lies in week 1 of 2025.
std::string ChefChallengeItem::ChallengeIdString() const {
    return Utils::TimeUtils::GetIso8601YearWeek(startTime);
}

void ChefChallengeItem::SetHeatPoints(int value) {
    if (value == heatPoints) {
        return;
    }
    // Taken before the assignment, since the crossing below needs the total from both sides of it.
    const int before = GetCumulativeHeatPoints();
    heatPoints = value;
    HeatPointsUpdatedEvent.Fire();
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    const int threshold = challenge ? challenge->leaderboardPointsThreshold : 0;
    // True only on the step that crosses the threshold. With 300 points from passed levels and a
    // threshold of 500, going from 150 to 220 lifts the total from 450 to 520 and fires; a later
    // 230 does not, as the total was already 520.
    if (before < threshold && GetCumulativeHeatPoints() >= threshold) {
        LeaderboardQualifiedEvent.Fire();
        if (GameEventManager* events = GameEventManager::Instance()) {
            events->NotifyChefChallengeLeaderboardQualified(this);
        }
    }
}

int ChefChallengeItem::GetCumulativeHeatPoints() const {
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    if (!levelDescription || !challenge) {
        return 0;
    }
    // `heatPoints` counts within the current level only, so the cost of each passed level is added
    // back. If levels 1 and 2 cost 100 and 150, level 3 with 40 points totals 290. Past the last
    // level GetLevelDescription repeats the highest one, whose cost then counts once for each time
    // it was passed.
    int points = heatPoints;
    for (int lower = 1; lower < level; ++lower) {
        const EventLevelDescription* passed = challenge->GetLevelDescription(lower);
        points += passed ? passed->points : 0;
    }
    return points;
}

bool ChefChallengeItem::IsEligibleForLeaderboard() const {
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    return challenge && GetCumulativeHeatPoints() >= challenge->leaderboardPointsThreshold;
}

bool ChefChallengeItem::CanLevelUp() const {
    // Past the last level `levelDescription` is still the highest one, so a player can go on
    // levelling up at that level's cost.
    return levelDescription && heatPoints >= levelDescription->points;
}

bool ChefChallengeItem::HasStarted() const {
    return startTime > Utils::TimeUtils::EPOCH;
}

std::optional<DateTime> ChefChallengeItem::GetExpireTime() const {
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    return EventRun::End(challenge ? challenge->times.Get() : nullptr, startTime);
}

bool ChefChallengeItem::IsExpired(DateTime now) const {
    return EventRun::IsOver(GetExpireTime(), now);
}

bool ChefChallengeItem::IsActive(DateTime now) const {
    return HasStarted() && !IsExpired(now);
}

std::optional<TimeSpan> ChefChallengeItem::GetTimeLeftInTimeSpan(DateTime now) const {
    const std::optional<DateTime> end = GetExpireTime();
    if (!end) {
        return std::nullopt;
    }
    // Negative once the end has passed; callers that show it must allow for that.
    return *end - now;
}

float ChefChallengeItem::GetTimeLeft(DateTime now) const {
    const std::optional<TimeSpan> left = GetTimeLeftInTimeSpan(now);
    // Zero also stands for a challenge without a known end, so it does not prove that time has run
    // out; IsExpired answers that.
    return left ? static_cast<float>(left->TotalSeconds()) : 0.0f;
}

float ChefChallengeItem::GetTimeLeftInHours(DateTime now) const {
    const std::optional<TimeSpan> left = GetTimeLeftInTimeSpan(now);
    return left ? static_cast<float>(left->TotalHours()) : 0.0f;
}

std::optional<float> ChefChallengeItem::GetTimeLeftBeforeNextChallenge(DateTime now) const {
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    const std::optional<DateTime> next =
        challenge && challenge->times ? challenge->times->GetUpcomingStartDateTime(now) : std::nullopt;
    if (!next) {
        return std::nullopt;
    }
    return static_cast<float>((*next - now).TotalSeconds());
}

ChefChallengeTask* ChefChallengeItem::GetTaskBySlotId(int slotId) const {
    const auto found = std::ranges::find(tasks, slotId, &ChefChallengeTask::SlotId);
    return found == tasks.end() ? nullptr : found->Get();
}

// Needs a description, an owner and a ValidationManager, none of which is checked. Level and level
// description are set before the points, because SetHeatPoints works out the total from them.
void ChefChallengeItem::Start(DateTime now) {
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    Prefs::SetValue(ChefChallengeTask::ANALYTICS_COMPLETE_FIRST_SENT_PREFS_KEY, false);
    mysteryBoxItems.clear();
    level = 1;
    levelDescription = challenge->GetLevelDescription(1);
    SetHeatPoints(0);
    // Takes the start of the window, not the moment of joining: a player who comes two days into
    // it has those two days already used up. `now` serves only when no window is active.
    startTime = challenge->times ? challenge->times->GetActiveStartDateTime(now).value_or(now) : now;

    ZarvoAnalyticsEvent started(AnalyticsEventName::challengeStart, Owner());
    started.AddParam(AnalyticsEventParameter::challengeIdString, ChallengeIdString());
    started.Send();
    // Comes before the initial tasks, since each of them is reported to ValidationManager as well
    // and belongs to a challenge already started.
    ValidationManager::Instance()->StartChefChallenge();
    CreateInitialTasks(now);
    StartEvent.Fire();
}

void ChefChallengeItem::End() {
    ValidationManager::Instance()->EndChefChallenge();
    // Must run before the start time is cleared, because the prize copies it.
    CreatePendingPrizeItem();
    startTime = Utils::TimeUtils::EPOCH;
    EndEvent.Fire();
}

void ChefChallengeItem::CreatePendingPrizeItem() {
    auto* prizeDescription = DescriptionDatabase::FindDescription<ChefChallengePendingPrizeItemDescription>(
        ZarvoConstants::CHEF_CHALLENGE_PENDING_PRIZE_ID);
    if (!prizeDescription || !Owner()) {
        // Only the prize is lost here: End carries on and still closes the challenge.
        Log::Warning("The game data have no chef challenge prize {}: the challenge of {} pays none",
                     ZarvoConstants::CHEF_CHALLENGE_PENDING_PRIZE_ID, ChallengeIdString());
        return;
    }
    const Ptr<ChefChallengePendingPrizeItem> prize = prizeDescription->CreateChefChallengePrizeItem();
    prize->startTime = startTime;
    Owner()->AddItem(prize);
}

void ChefChallengeItem::CreateInitialTasks(DateTime now) {
    tasks.clear();
    const int slots = chefChallengeItemDescription()->maxTasks;
    for (int slotId = 0; slotId < slots; ++slotId) {
        // Each new task joins `tasks` before the next draw, so a fixed task given to slot 0 is not
        // offered to slot 1. A slot that gets nothing stays empty and the loop goes on.
        CreateTask(slotId, now, nullptr);
    }
}

ChefChallengeTaskDescription* ChefChallengeItem::PickRandomAvailableTaskDescription(DateTime now) {
    std::vector<ChefChallengeTaskDescription*> candidates;
    for (ChefChallengeTaskDescription* task : chefChallengeItemDescription()->tasks) {
        // The order matters for cost and for the log: CanCreateTask may build a probe task or
        // write a warning, so it is asked only about entries that are available.
        if (task->IsTaskAvailable(*Owner(), now, tasks) && task->CanCreateTask(*this)) {
            candidates.push_back(task);
        }
    }
    return Utils::RandomUtils::PickRandomWeightable(candidates);
}

ChefChallengeTask* ChefChallengeItem::CreateTask(int slotId, DateTime now, ChefChallengeTask* taskToReplace) {
    ChefChallengeTaskDescription* description = PickRandomAvailableTaskDescription(now);
    if (!description) {
        Log::Warning("The chef challenge has no task to offer for slot {}", slotId);
        return nullptr;
    }
    const Ptr<ChefChallengeTask> task = description->CreateTask(this);
    task->SetSlotId(slotId);
    tasks.push_back(task);
    // The task is already listed when it starts, and a failed start takes it out again, so `tasks`
    // keeps no task that could not start.
    if (!task->Start(now)) {
        Log::Warning("Chef challenge task {} found nothing to ask for: slot {} stays empty", description->id, slotId);
        std::erase(tasks, task);
        return nullptr;
    }
    // Written after Start, so the saved data include what the task drew. The second argument is
    // null when a slot is filled for the first time.
    ValidationManager::Instance()->CreateChefChallengeTask(task->WriteSaveData(),
                                                           taskToReplace ? taskToReplace->WriteSaveData() : nullptr);

    ZarvoAnalyticsEvent generated(AnalyticsEventName::challengeTaskGenerate, Owner());
    generated.AddParam(AnalyticsEventParameter::challengeIdString, ChallengeIdString());
    generated.AddParam(AnalyticsEventParameter::challengeMilestone, level - 1);
    generated.AddParam(AnalyticsEventParameter::challengePersonalRank,
                       AnalyticsEventUtils::GetCachedChefChallengeLeaderboardRank(Owner()));
    AnalyticsEventUtils::AddChefChallengeTaskNameParameters(generated, *task);
    AnalyticsEventUtils::AddChefChallengeTaskIngredientParameters(generated, *task);
    generated.Send();
    TaskCreatedEvent.Fire(task);
    return task;
}

bool ChefChallengeItem::TryReplaceTask(ChefChallengeTask* taskToReplace, DateTime now) {
    if (!taskToReplace || !taskToReplace->CanRemove(now) || !IsActive(now)) {
        return false;
    }
    // Holds the old task alive: erasing it from `tasks` may drop the last other reference, yet its
    // slot, its saved data and the event below still need it.
    const Ptr<ChefChallengeTask> old = taskToReplace;
    const auto position = std::ranges::find(tasks, old);
    if (position == tasks.end()) {
        return false;
    }
    // Removed before the draw, or a fixed task would count as running and rule out its own
    // description.
    tasks.erase(position);
    ChefChallengeTask* replacement = CreateTask(old->SlotId(), now, old);
    if (!replacement) {
        // Nothing can take the slot now: the old task keeps it, and the timers try again later.
        tasks.push_back(old);
        // The old task now stands last in `tasks`. Slots are found by id and not by position, so
        // GetTaskBySlotId still returns it.
        return false;
    }
    // CreateTask has already fired TaskCreatedEvent for the replacement, so listeners to both
    // events hear of the creation first.
    TaskReplacedEvent.Fire(old, replacement);
    return true;
}

void ChefChallengeItem::NotifyTaskAction(ChefChallengeTaskAction action, DateTime now,
                                         const ChefChallengeTaskArguments& args) {
    if (!IsActive(now)) {
        return;
    }
    // A task that reaches its target may be replaced by a listener, so the walk keeps the tasks alive.
    const ChefChallengeTasks current = tasks;
    // Tasks created during the walk are not in the copy, so the action that completed one task
    // does not count towards its replacement.
    for (ChefChallengeTask* task : current) {
        if (task->IsActive(now)) {
            task->NotifyTaskAction(action, args);
        }
    }
}

MysteryBoxItem* ChefChallengeItem::GetOrCreateMysteryBoxItem(int itemId) {
    return KeptMysteryBoxes::FindOrCreate(mysteryBoxItems, itemId);
}

LootRewards ChefChallengeItem::ClaimNextMysteryBoxRewards(int mysteryBoxId, DateTime /*now*/,
                                                          BucketLootDescription*& bucket) {
    ZarvoAnalyticsEvent milestone(AnalyticsEventName::challengeReachMilestone, Owner());
    milestone.AddParam(AnalyticsEventParameter::challengeIdString, ChallengeIdString());
    // TryLevelUp calls this before it raises `level`, so the level being completed is the
    // milestone's own number: completing level 1 reaches milestone 1.
    milestone.AddParam(AnalyticsEventParameter::challengeMilestoneReached, level);
    milestone.AddParam(AnalyticsEventParameter::challengeMilestone, level);
    milestone.AddParam(AnalyticsEventParameter::challengePersonalRank,
                       AnalyticsEventUtils::GetCachedChefChallengeLeaderboardRank(Owner()));
    bucket = KeptMysteryBoxes::DrawNextBucket(GetOrCreateMysteryBoxItem(mysteryBoxId), mysteryBoxId, "Chef challenge");
    LootRewards rewards;
    if (bucket) {
        // The event is handed over along with the rewards, so it must not be sent until they have
        // been added. Without a bucket it still goes out and the rewards stay empty.
        rewards = bucket->CreateLoots()->AddPendingRewardsToPlayer(*Owner(), &milestone);
    }
    milestone.Send();
    return rewards;
}

// Climbs one level per call. With 250 points and levels of 100 each, two calls succeed, leaving
// 150 and then 50, and a third returns false. The list passed in is emptied even on failure.
bool ChefChallengeItem::TryLevelUp(DateTime now, LootRewards& lootRewards) {
    lootRewards.clear();
    if (!CanLevelUp()) {
        return false;
    }
    // Keeps hold of the level being left, whose box and cost are used until `levelDescription`
    // moves on.
    const Ptr<EventLevelDescription> current = levelDescription;
    BucketLootDescription* bucket = nullptr;
    lootRewards = ClaimNextMysteryBoxRewards(current->mysteryBoxId, now, bucket);
    const LootRewards questRewards = ReportTaskAction(*Owner(), QuestTaskAction::LevelUpChefChallenge);
    lootRewards.insert(lootRewards.end(), questRewards.begin(), questRewards.end());
    // The drawn bucket goes by its id, 0 for none, while the quest rewards are written out in
    // full.
    ValidationManager::Instance()->LevelUpChefChallenge(current->mysteryBoxId, bucket ? bucket->id : 0,
                                                        Loots::WriteLootsNode(questRewards));
    // The surplus carries over: 130 points at a cost of 100 leave 30. The cumulative total does
    // not change, as the cost moves to the passed levels, so no threshold can be crossed and
    // SetHeatPoints is not needed.
    heatPoints -= current->points;
    ++level;
    levelDescription = chefChallengeItemDescription()->GetLevelDescription(level);
    LevelUpEvent.Fire();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyChefChallengeLevelUp(this);
    }
    return true;
}

// The level's description is not saved; reading finds it again from the number.
Ptr<ItemNode> ChefChallengeItem::WriteSaveDataImpl() {
    const auto node = Make<ChefChallengeItemNode>();
    node->points = heatPoints;
    node->level = level;
    node->mysteryBoxItems = KeptMysteryBoxes::Write(mysteryBoxItems);
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    std::vector<Ptr<ChefChallengeTaskNode>> saved;
    for (const ChefChallengeTask* task : tasks) {
        saved.push_back(task->WriteSaveData());
    }
    node->tasks = saved;
    return node;
}

void ChefChallengeItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<ChefChallengeItemNode>(record);
    const ChefChallengeItemDescription* challenge = chefChallengeItemDescription();
    // Assigned directly and not through SetHeatPoints, so loading does not announce points or a
    // qualification that the player already had.
    heatPoints = node.points;
    level = node.level;
    levelDescription = challenge ? challenge->GetLevelDescription(level) : nullptr;
    mysteryBoxItems = KeptMysteryBoxes::Read(node.mysteryBoxItems, "The chef challenge");
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
    tasks.clear();
    if (!challenge) {
        return;
    }
    for (const ChefChallengeTaskNode* saved : node.tasks) {
        if (!saved) {
            continue;
        }
        // Saved tasks are matched to the pool by description id, so changing an id in the game
        // data drops the running tasks that were saved under it.
        const auto description = std::ranges::find(challenge->tasks, saved->id, &ChefChallengeTaskDescription::id);
        if (description == challenge->tasks.end()) {
            Log::Warning("A saved chef challenge task {} is no longer in the game data: slot {} stays empty", saved->id,
                         saved->slotId);
            continue;
        }
        // Made by the description and not by the item's own CreateTask, so a loaded task is
        // neither drawn nor started anew, and no creation is reported for it.
        const Ptr<ChefChallengeTask> task = (*description)->CreateTask(this);
        if (!task->ReadSaveData(*saved)) {
            Log::Warning("A saved chef challenge task {} names an unknown ingredient: slot {} stays empty", saved->id,
                         saved->slotId);
            continue;
        }
        tasks.push_back(task);
    }
}
