/*
 * Declares the JSON keys of quests, their tasks, script groups and achievements, and registers the
 * whole family of task classes. QuestItemNode holds the quests, a quest holds its tasks, and a
 * task adds its state to the id and nudge of QuestTaskNode. Most tasks build on
 * QuestProgressTaskNode, and many add nothing to it, so they appear only in RegisterQuestNodes,
 * where the class name tells them apart.
 */
#include "game/server/records/QuestNodes.h"

#include "game/server/records/RecordFields.h"

void QuestTaskNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("nudge", nudge);
}

void QuestNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("startTime", startTime);
    fields.Add("tasks", tasks);
}

void OpportunityQuestNode::DeclareFields(RecordFields& fields) {
    QuestNode::DeclareFields(fields);
    // Added after the quest's own three keys, so an opportunity quest declares id, startTime,
    // tasks and discard in that order.
    fields.Add("discard", discard);
}

void QuestItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("quests", quests);
    // Finished quests are kept as ids next to the quest records, so looking for a quest by id may
    // mean checking both places.
    fields.Add("completeQuestIds", completeQuestIds);
    fields.Add("viewedQuestIds", viewedQuestIds);
}

void QuestProgressTaskNode::DeclareFields(RecordFields& fields) {
    QuestTaskNode::DeclareFields(fields);
    // Progress and the skipped flag are stored separately, so a skipped task need not have reached
    // its goal.
    fields.Add("progress", progress);
    fields.Add("skipped", skipped);
}

void ConsumeIngredientTaskNode::DeclareFields(RecordFields& fields) {
    QuestTaskNode::DeclareFields(fields);
    // A yes or no in place of a progress value: this task builds on QuestTaskNode directly and has
    // neither progress nor skipped.
    fields.Add("complete", complete);
}

void LevelUpRelationshipTaskNode::DeclareFields(RecordFields& fields) {
    // Calling the nearest base is enough, as it calls the next one up: the keys come out as id,
    // nudge, progress, skipped and then friendIds.
    QuestProgressTaskNode::DeclareFields(fields);
    fields.Add("friendIds", friendIds);
}

void BookmarkFriendTaskNode::DeclareFields(RecordFields& fields) {
    QuestProgressTaskNode::DeclareFields(fields);
    // Declared anew in each of the three friend tasks, which have no base of their own that holds
    // the list; a change to this key has to be made in all three.
    fields.Add("friendIds", friendIds);
}

void PlayerInteractionTaskNode::DeclareFields(RecordFields& fields) {
    // Must go through InteractionActionNode, the direct base, and not skip to
    // QuestProgressTaskNode, or keys added at that level would be missed.
    InteractionActionNode::DeclareFields(fields);
    fields.Add("friendIds", friendIds);
}

void ScriptGroupItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("rewardsCollected", rewardsCollected);
}

void AchievementNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("progressValue", progressValue);
    // Kept apart from progressValue, because reaching the goal and collecting the reward are two
    // steps.
    fields.Add("rewardCollected", rewardCollected);
}

void AchievementsItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("userId", userId);
    fields.Add("achievements", achievements);
}

void RegisterQuestNodes() {
    // The second template argument names the direct base. In this list a base comes before the
    // records that build on it, for example QuestTaskNode, QuestProgressTaskNode,
    // InteractionActionNode and then NpcInteractionTaskNode. A new task class needs a line here
    // even if it declares no keys.
    RegisterRecord<QuestTaskNode>("QuestTaskNode");
    RegisterRecord<QuestNode>("QuestNode");
    RegisterRecord<StoryQuestNode, QuestNode>("StoryQuestNode");
    RegisterRecord<OpportunityQuestNode, QuestNode>("OpportunityQuestNode");
    RegisterRecord<QuestItemNode, ItemNode>("QuestItemNode");
    RegisterRecord<QuestProgressTaskNode, QuestTaskNode>("QuestProgressTaskNode");
    RegisterRecord<ConsumeIngredientTaskNode, QuestTaskNode>("ConsumeIngredientTaskNode");
    // Based on QuestTaskNode directly, so it does not get the progress and skipped keys.
    RegisterRecord<OwnItemTaskNode, QuestTaskNode>("OwnItemTaskNode");
    RegisterRecord<InteractionActionNode, QuestProgressTaskNode>("InteractionActionNode");
    RegisterRecord<CompleteOrderQuestTaskNode, QuestProgressTaskNode>("CompleteOrderQuestTaskNode");
    RegisterRecord<LevelUpProductTaskNode, QuestProgressTaskNode>("LevelUpProductTaskNode");
    RegisterRecord<UpgradeFoodTruckTaskNode, QuestProgressTaskNode>("UpgradeFoodTruckTaskNode");
    RegisterRecord<UpgradeFunctionalItemTaskNode, QuestProgressTaskNode>("UpgradeFunctionalItemTaskNode");
    RegisterRecord<BingoMilestoneTaskNode, QuestProgressTaskNode>("BingoMilestoneTaskNode");
    RegisterRecord<IncreaseCapacityTaskNode, QuestProgressTaskNode>("IncreaseCapacityTaskNode");
    RegisterRecord<StartProductTaskNode, QuestProgressTaskNode>("StartProductTaskNode");
    RegisterRecord<StartThoughtTaskNode, QuestProgressTaskNode>("StartThoughtTaskNode");
    RegisterRecord<MarketSaleTaskNode, QuestProgressTaskNode>("MarketSaleTaskNode");
    RegisterRecord<ViewBillboardVideoTaskNode, QuestProgressTaskNode>("ViewBillboardVideoTaskNode");
    RegisterRecord<CollectProductTaskNode, QuestProgressTaskNode>("CollectProductTaskNode");
    RegisterRecord<CollectSocialProductTaskNode, QuestProgressTaskNode>("CollectSocialProductTaskNode");
    RegisterRecord<CollectThoughtTaskNode, QuestProgressTaskNode>("CollectThoughtTaskNode");
    RegisterRecord<PurchaseShopItemTaskNode, QuestProgressTaskNode>("PurchaseShopItemTaskNode");
    RegisterRecord<QuestCollectibleTaskNode, QuestProgressTaskNode>("QuestCollectibleTaskNode");
    RegisterRecord<NpcInteractionTaskNode, InteractionActionNode>("NpcInteractionTaskNode");
    RegisterRecord<LevelUpRelationshipTaskNode, QuestProgressTaskNode>("LevelUpRelationshipTaskNode");
    RegisterRecord<BookmarkFriendTaskNode, QuestProgressTaskNode>("BookmarkFriendTaskNode");
    RegisterRecord<PlayerInteractionTaskNode, InteractionActionNode>("PlayerInteractionTaskNode");
    RegisterRecord<ScriptGroupItemNode, ItemNode>("ScriptGroupItemNode");
    RegisterRecord<AchievementNode>("AchievementNode");
    RegisterRecord<AchievementsItemNode, ItemNode>("AchievementsItemNode");
}
