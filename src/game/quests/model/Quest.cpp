/*
 * Takes a quest from its start to completion, expiry or discard, and converts it to and from save
 * records. The base class holds the tasks, keyed by id, and the common rules; the story and
 * opportunity kinds supply the expiry time, the save node and what expiring does. Each subclass
 * sets startTime before calling Quest::Start, because the analytics event sent there measures the
 * quest's hours from it. Every such transition is reported to ValidationManager before the quest
 * item changes.
 */
#include "game/quests/model/Quest.h"

#include <algorithm>

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestRewards.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"

using Parameter = AnalyticsEventParameter;

namespace {

// Never null: a missing lootable, or one that creates nothing, gives empty loot, so callers can
// use the result directly.
Ptr<Loots> Roll(const Lootable* lootable) {
    const Ptr<Loots> loots = lootable ? lootable->CreateLoots() : nullptr;
    return loots ? loots : Make<Loots>();
}

}  // namespace

Quest::Quest(QuestItem& questItem, QuestDescription* description) : description(description), questItem(&questItem) {}

QuestItem& Quest::GetQuestItem() const {
    return *questItem;
}

LocalPlayer& Quest::Owner() const {
    return *Ref<LocalPlayer>(questItem->Owner());
}

void Quest::Start(DateTime /*now*/) {
    for (QuestTaskDescription* task : description->tasks) {
        // The tasks are created before the quest is added as active, so the quest item receives it
        // complete with its tasks.
        tasks.Add(task->id, task->CreateQuestTask(*this));
    }
    questItem->AddActiveQuest(*this);
    Roll(description->startLoot)->AddToPlayer(Owner(), nullptr);
    CreateQuestAnalyticsEvent(AnalyticsEventName::questStarted)->Send();
}

QuestTask* Quest::GetTask(const QuestTaskDescription& taskDescription) const {
    return tasks.GetOr(taskDescription.id);
}

// An id with no task counts as complete. For ids 1 and 9 in a quest that has no task 9, the answer
// depends on task 1 alone.
bool Quest::AreTasksComplete(const std::vector<int>& taskIds) const {
    return std::all_of(taskIds.begin(), taskIds.end(), [this](int taskId) {
        const Ptr<QuestTask> task = tasks.GetOr(taskId);
        return !task || task->IsComplete();
    });
}

// Passes the action to the counting tasks and gathers what they earn. Ordinary rewards are all
// kept, but of the collectibles only one is, picked at random: two coin rewards and three
// collectibles come back as three rewards.
LootRewards Quest::NotifyTaskAction(QuestTaskAction action, DateTime /*now*/, const QuestTaskArguments& args) {
    LootRewards result;
    LootRewards collectibles;
    for (QuestTask* task : GetTasks()) {
        auto* counting = As<QuestProgressTask>(task);
        LootRewards earned;
        if (!counting || !counting->TryNotifyTaskAction(action, earned, args)) {
            continue;
        }
        for (LootReward* reward : earned) {
            (As<LootQuestCollectibleReward>(reward) ? collectibles : result).emplace_back(reward);
        }
    }
    if (!collectibles.empty()) {
        result.push_back(Utils::RandomUtils::PickRandom(collectibles));
    }
    return result;
}

// A quest without tasks can be completed at once, since all_of is true for an empty range.
bool Quest::CanComplete() const {
    return !questItem->IsQuestCompleted(Id()) &&
           std::all_of(tasks.begin(), tasks.end(), [](const auto& entry) { return entry.second->IsComplete(); });
}

bool Quest::TryComplete(LootRewards& rewards) {
    // Cleared first, so a refused completion leaves no rewards from an earlier call.
    rewards.clear();
    if (!CanComplete()) {
        return false;
    }
    ValidationManager::Instance()->CompleteQuest(Id());
    // Created ahead of the rewards because it travels with them and is sent only afterwards, with
    // whatever that call adds to it. For quest 12 the reward name is "questCompleted12".
    const auto event =
        CreateQuestAnalyticsEvent(AnalyticsEventName::questCompleted, "questCompleted" + std::to_string(Id()));
    PopulateQuestHoursLeftAnalyticsParameter(*event);

    const Ptr<Loots> loots = Roll(description->loot);
    questItem->OnCompleteQuest(*this);
    rewards = loots->AddPendingRewardsToPlayer(Owner(), event);
    event->Send();
    // Listeners are told last, when the quest item is updated and the rewards are handed out.
    CompleteEvent.Fire(this);
    return true;
}

bool Quest::IsExpired(DateTime now) const {
    const std::optional<DateTime> expiry = GetExpireTime();
    // The moment of expiry itself already counts as expired; a quest without an expiry never does.
    return expiry && now >= *expiry;
}

// Goes negative once the expiry has passed, so callers that display it have to clamp it.
std::optional<float> Quest::GetExpireTimeLeft(DateTime now) const {
    const std::optional<DateTime> expiry = GetExpireTime();
    return expiry ? std::optional(static_cast<float>((*expiry - now).TotalSeconds())) : std::nullopt;
}

// A quest whose tasks are all done doesn't expire, so the player can still complete it after the
// deadline.
bool Quest::CanExpireNow(DateTime now) const {
    return !questItem->IsQuestCompleted(Id()) && !CanComplete() && IsExpired(now);
}

bool Quest::TryExpire(DateTime now) {
    if (!CanExpireNow(now)) {
        return false;
    }
    // Sent while the quest is still active, before the subclass takes it out of play.
    CreateQuestAnalyticsEvent(AnalyticsEventName::questExpired)->Send();
    ExpireQuest();
    ExpireEvent.Fire(this);
    return true;
}

Ptr<ZarvoAnalyticsEvent> Quest::CreateQuestAnalyticsEvent(AnalyticsEventName eventName,
                                                          const std::string& rewardName) const {
    const auto event = rewardName.empty() ? Make<ZarvoAnalyticsEvent>(eventName, &Owner())
                                          : Make<ZarvoAnalyticsEvent>(eventName, &Owner(), rewardName);
    event->AddParam(Parameter::questName, description->Name());
    event->AddParam(Parameter::questID, Id());
    event->AddParam(Parameter::questType, EnumName(GetAnalyticsQuestType()));
    // The quest's whole length, not what remains: a quest that starts at 10:00 and expires at
    // 10:00 the next day gives 24. Completed at 04:00 on that day, it has 6 in questHoursLeft.
    if (const std::optional<DateTime> expiry = GetExpireTime()) {
        event->AddParam(Parameter::questHours, (*expiry - startTime).TotalHours());
    }
    return event;
}

void Quest::PopulateQuestHoursLeftAnalyticsParameter(AnalyticsEvent& event) const {
    if (const std::optional<DateTime> expiry = GetExpireTime()) {
        event.AddParam(Parameter::questHoursLeft, (*expiry - NowUtc()).TotalHours());
    }
}

Ptr<Utils::JsonNode> Quest::WriteSaveData() {
    const Ptr<QuestNode> node = CreateQuestNode();
    PopulateQuestNode(*node);
    return node;
}

void Quest::PopulateQuestNode(QuestNode& node) const {
    node.id = Id();
    node.startTime = Utils::TimeUtils::GetMillisecondsSinceEpoch(startTime);
    node.tasks = {};
    for (QuestTask* task : GetTasks()) {
        node.tasks.push_back(As<QuestTaskNode>(task->WriteSaveData()));
    }
}

void Quest::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<QuestNode>(record);
    startTime = DateTime::FromEpochMilliseconds(node.startTime);
    // Loading replaces the tasks, so reading a second record doesn't mix the two.
    tasks.Clear();
    for (const QuestTaskNode* saved : node.tasks) {
        // Null records and ids the description no longer has are dropped. A described task without
        // a record isn't created, so it doesn't hold up completion either.
        if (QuestTaskDescription* taskDescription = saved ? description->GetTask(saved->id) : nullptr) {
            const Ptr<QuestTask> task = taskDescription->CreateQuestTask(*this);
            task->ReadSaveData(*saved);
            tasks.Add(saved->id, task);
        }
    }
}

const TimeGroupDescription* StoryQuest::Times() const {
    return As<StoryQuestDescription>(description)->times;
}

void StoryQuest::Start(DateTime now) {
    ValidationManager::Instance()->StartStoryQuest(Id());
    // Counts from the start of the active time window rather than from the moment the player got
    // the quest; without a window it falls back to now.
    startTime = Times() ? Times()->GetActiveStartDateTime(now).value_or(now) : now;
    Quest::Start(now);
}

std::optional<DateTime> StoryQuest::GetExpireTime() const {
    // Looked up from startTime, not the current time, which ties the expiry to the window the
    // quest began in.
    const std::optional<DateTime> end = Times() ? Times()->GetActiveEndDateTime(startTime) : std::nullopt;
    // The maximum date stands for no end and is turned into no expiry, so the quest shows no
    // countdown.
    return end == DateTime::Max() ? std::nullopt : end;
}

void StoryQuest::ExpireQuest() {
    ValidationManager::Instance()->ExpireStoryQuest(Id());
    // An expired story quest goes to the quest item as completed, though without loot, whereas an
    // opportunity quest is merely removed.
    GetQuestItem().OnCompleteQuest(*this);
}

Ptr<QuestNode> StoryQuest::CreateQuestNode() const {
    return Make<StoryQuestNode>();
}

AnalyticsQuestType StoryQuest::GetAnalyticsQuestType() const {
    return CanExpire() ? AnalyticsQuestType::SeasonalQuest : AnalyticsQuestType::MainQuest;
}

const OpportunityQuestDescription& OpportunityQuest::Offer() const {
    return *As<OpportunityQuestDescription>(description);
}

void OpportunityQuest::Start(DateTime now) {
    ValidationManager::Instance()->StartOpportunityQuest(Id());
    startTime = now;
    Quest::Start(now);
}

std::optional<DateTime> OpportunityQuest::GetExpireTime() const {
    // Durations are in seconds: 3600 expires an hour after the start, while anything below 1 never
    // expires.
    return Offer().duration < 1 ? std::nullopt : std::optional(startTime.AddSeconds(Offer().duration));
}

std::optional<DateTime> OpportunityQuest::GetEnableDiscardTime() const {
    const std::optional<DateTime> expiry = GetExpireTime();
    // Counted back from the expiry: with a duration of 3600 and a discardTime of 600, discarding
    // opens 3000 seconds after the start.
    return expiry ? std::optional(expiry->AddSeconds(-Offer().discardTime)) : std::nullopt;
}

bool OpportunityQuest::CanDiscard(DateTime now) const {
    const std::optional<DateTime> from = GetEnableDiscardTime();
    // Open from that time up to but not including the expiry, and never for a quest that can be
    // completed. A quest without an expiry can't be discarded.
    return from && now >= *from && !IsExpired(now) && !CanComplete();
}

bool OpportunityQuest::TryDiscard(DateTime now) {
    if (!CanDiscard(now)) {
        return false;
    }
    ValidationManager::Instance()->DiscardOpportunityQuest(Id());
    GetQuestItem().RemoveActiveQuest(*this);
    DiscardedEvent.Fire(this);
    return true;
}

void OpportunityQuest::ExpireQuest() {
    ValidationManager::Instance()->ExpireOpportunityQuest(Id());
    GetQuestItem().RemoveActiveQuest(*this);
}

Ptr<QuestNode> OpportunityQuest::CreateQuestNode() const {
    return Make<OpportunityQuestNode>();
}
