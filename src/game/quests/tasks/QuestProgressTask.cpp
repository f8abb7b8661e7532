/*
 * Counts actions towards a quest task. A notification is first filtered by action and completion,
 * then a virtual test, which subclasses replace, accepts it and fills in the rewards. Accepting
 * does not change the counter: AddProgress does that in a separate call. Progress and the skipped
 * flag are the whole state, and both are saved.
 */
#include "game/quests/tasks/QuestProgressTask.h"

#include <algorithm>

#include "engine/text/TextTable.h"
#include "game/events/chefchallenge/ChefChallengeScripts.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/events/menus/ToolTipOpenEventOrderMenu.h"
#include "game/market/shop/ToolTipOpenBuildingShop.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"
#include "game/production/ProductionLinks.h"
#include "game/promotions/wheel/DailyRewardLinks.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestRewards.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"
#include "game/social/friends/ToolTipOpenFriendMenu.h"

void QuestProgressTaskDescription::DeclareFields(XmlFields& fields) {
    QuestTaskDescription::DeclareFields(fields);
    fields.Attribute("action", action);
    fields.Attribute("skipCash", skipCash);
    fields.Attribute("createRewardIcon", createRewardIcon);
}

Ptr<QuestTask> QuestProgressTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<QuestProgressTask>(quest, this);
}

// The cast is unchecked, so a task of this class or a subclass must be created with a
// QuestProgressTaskDescription.
QuestProgressTaskDescription& QuestProgressTask::ProgressDescription() const {
    return static_cast<QuestProgressTaskDescription&>(*description);
}

bool QuestProgressTask::TryNotifyTaskAction(QuestTaskAction action, LootRewards& rewards,
                                            const QuestTaskArguments& args) {
    // Cleared before any test, so that a refused action doesn't return rewards from an earlier
    // call.
    rewards.clear();
    // The virtual test comes last because in subclasses it may charge the player or make a random
    // draw, which must not happen for another action or a finished task.
    return action == ProgressDescription().action && !IsComplete() && TryNotifyTaskAction(rewards, args);
}

bool QuestProgressTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& /*args*/) {
    if (!ProgressDescription().createRewardIcon) {
        return PaySteps(rewards, 1);
    }
    rewards = {Make<LootQuestTaskIconReward>(GetQuest().description, &ProgressDescription())};
    return true;
}

// Puts the amount into a reward and leaves the counter alone. It returns true so that the tests
// can return its result directly.
bool QuestProgressTask::PaySteps(LootRewards& rewards, int amount) const {
    rewards = {Make<LootQuestTaskReward>(GetQuest().description, &ProgressDescription(), amount)};
    return true;
}

void QuestProgressTask::AddProgress(int amount) {
    if (IsComplete()) {
        return;
    }
    // With 3 of 5 done, an amount of 4 is cut to 2, and a negative one to 0. The early return
    // above keeps the upper bound positive, as std::clamp needs a lower bound no greater than the
    // upper.
    progress += std::clamp(amount, 0, description->count - progress);
    // Reached only from an incomplete state, so completion is reported once, before the listeners
    // hear of the update.
    if (IsComplete()) {
        ReportCompleted();
    }
    ProgressUpdatedEvent.Fire(this);
}

bool QuestProgressTask::IsComplete() const {
    return skipped || progress >= description->count;
}

// A skipped task shows the full count, though its counter may be lower.
int QuestProgressTask::GetProgress() const {
    return IsComplete() ? description->count : progress;
}

int QuestProgressTask::GetSkipCash() const {
    return ProgressDescription().skipCash;
}

void QuestProgressTask::Skip() {
    ValidationManager::Instance()->SkipQuestTask(GetQuest().Id(), description->id);
    // The counter keeps its value: a task skipped at 2 of 5 is saved with progress 2 and the flag
    // set.
    skipped = true;
    ProgressUpdatedEvent.Fire(this);
}

// Only actions with a place to send the player have a link; for the others the result is null.
Ptr<ToolTipLink> QuestProgressTask::CreateToolTipLink() const {
    if (ProgressDescription().action == QuestTaskAction::CollectThought) {
        return Make<ToolTipOpenThoughtsMenu>();
    }
    if (ProgressDescription().action == QuestTaskAction::CompleteOrder) {
        return Make<ToolTipOpenOrderMenu>();
    }
    if (ProgressDescription().action == QuestTaskAction::AddRoom) {
        return Make<ToolTipOpenBuildingShop>(ItemCategory::Construction, ItemSubcategory::Room);
    }
    if (ProgressDescription().action == QuestTaskAction::LevelUpRelationship) {
        return Make<ToolTipOpenFriendMenu>();
    }
    if (ProgressDescription().action == QuestTaskAction::CompleteEventOrder) {
        return Make<ToolTipOpenEventOrderMenu>();
    }
    if (ProgressDescription().action == QuestTaskAction::CompleteChefChallengeTask) {
        return Make<ToolTipOpenChefChallenge>();
    }
    if (ProgressDescription().action == QuestTaskAction::CollectDailyReward) {
        return Make<ToolTipOpenDailyReward>();
    }
    if (ProgressDescription().action == QuestTaskAction::TapBillboard) {
        return Make<ToolTipOpenVideoBillboard>(0);
    }
    return nullptr;
}

std::string QuestProgressTask::GetAnalyticsQuestTaskType() const {
    // Joins the base type and the action's enumerator name, so renaming an enumerator also changes
    // what analytics receives.
    return QuestTask::GetAnalyticsQuestTaskType() + "-" + EnumName(ProgressDescription().action);
}

void QuestProgressTask::SetReplacementText() const {
    QuestTask::SetReplacementText();
    // The enumerator's name serves as the key in the text table, so a new action needs an entry
    // there.
    Utils::LocalizationUtils::SetTempReplacementText("action", TextTable::Get(EnumName(ProgressDescription().action)));
}

Ptr<QuestTaskNode> QuestProgressTask::CreateQuestTaskNode() const {
    return Make<QuestProgressTaskNode>();
}

void QuestProgressTask::PopulateQuestTaskNode(QuestTaskNode& node) const {
    QuestTask::PopulateQuestTaskNode(node);
    // Unchecked as well: an override of CreateQuestTaskNode must return a node derived from
    // QuestProgressTaskNode.
    auto& counter = static_cast<QuestProgressTaskNode&>(node);
    counter.progress = progress;
    counter.skipped = skipped;
}

// A record of another type leaves counter and flag as they are. A negative saved progress is
// raised to 0, while one above the count simply reads as complete.
void QuestProgressTask::ReadSaveData(const Utils::JsonNode& record) {
    if (const auto* node = As<const QuestProgressTaskNode>(&record)) {
        progress = std::max(node->progress, 0);
        skipped = node->skipped;
    }
    QuestTask::ReadSaveData(record);
}
