/*
 * Records the player's level, purchases, drops, badges, profile, scripts, quests and achievements
 * as journal entries. Each method builds a temporary JournalCommand and hands it to Record in the
 * same expression, so the command lives until Record returns and no longer. The methods do not
 * check the state of the game: they report what the caller tells them, and two calls hand two
 * entries to Record.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/server/journal/JournalCommand.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/PlayerItemNodes.h"

void ValidationManager::LevelUp(int levelId) {
    Record(JournalCommand("LevelUp").Add("levelId", levelId));
}

// JournalValue turns the record of uids into JSON text at once, so the node need not outlive the
// statement. itemId and count are sent as given, without a comparison with items.
void ValidationManager::PurchaseItems(int itemId, int count, const std::vector<Ptr<Item::BaseItem>>& items,
                                      const LootsNode* questRewards) {
    Record(JournalCommand("PurchaseItems")
               .Add("uids", GetUidsNodeFromItems(items).Get())
               .Add("itemId", itemId)
               .Add("count", count)
               .AddIfGiven("questRewards", questRewards));
}

// Carries no uids, unlike PurchaseItems; itemId and count alone say what was bought.
void ValidationManager::PurchaseStackableItems(int itemId, int count, const LootsNode* questRewards) {
    Record(JournalCommand("PurchaseStackableItems")
               .Add("itemId", itemId)
               .Add("count", count)
               .AddIfGiven("questRewards", questRewards));
}

void ValidationManager::CreateRandomDrop(int dropId) {
    Record(JournalCommand("CreateRandomDrop").Add("dropId", dropId));
}

void ValidationManager::PickRandomDropReward(int dropId, int bucketId, int rewardId) {
    Record(JournalCommand("PickRandomDropReward")
               .Add("dropId", dropId)
               .Add("bucketId", bucketId)
               .Add("rewardId", rewardId));
}

// The three lists are added even when they are empty, so the entry has the same parameters each
// time.
void ValidationManager::UpdateBadgeStates(const std::vector<int>& removeIds, const std::vector<int>& unviewIds,
                                          const std::vector<int>& viewIds) {
    Record(JournalCommand("UpdateBadgeStates")
               .Add("removeIds", removeIds)
               .Add("unviewIds", unviewIds)
               .Add("viewIds", viewIds));
}

// A bool satisfies std::integral, so it takes the template constructor of JournalValue.
void ValidationManager::SetUseAvatarPortrait(bool value) {
    Record(JournalCommand("SetUseAvatarPortrait").Add("value", value));
}

void ValidationManager::SetNickname(std::string_view nickname) {
    Record(JournalCommand("SetNickname").Add("nickname", nickname));
}

void ValidationManager::AddPersistedScript(int scriptId) {
    Record(JournalCommand("AddPersistedScript").Add("scriptId", scriptId));
}

void ValidationManager::CollectScriptRewards(int scriptId) {
    Record(JournalCommand("CollectScriptRewards").Add("scriptId", scriptId));
}

void ValidationManager::RemoveScript(int scriptId) {
    Record(JournalCommand("RemoveScript").Add("scriptId", scriptId));
}

void ValidationManager::StartStoryQuest(int questId) {
    Record(JournalCommand("StartStoryQuest").Add("questId", questId));
}

void ValidationManager::StartOpportunityQuest(int questId) {
    Record(JournalCommand("StartOpportunityQuest").Add("questId", questId));
}

void ValidationManager::AddViewedQuest(int questId) {
    Record(JournalCommand("AddViewedQuest").Add("questId", questId));
}

// WithoutBreadcrumb removes the label, so Breadcrumb gives no text for this command, while the
// entry still carries both ids.
void ValidationManager::SetQuestTaskNudge(int questId, int taskId) {
    Record(JournalCommand("SetQuestTaskNudge").Add("questId", questId).Add("taskId", taskId).WithoutBreadcrumb());
}

void ValidationManager::CompleteQuestTask(int questId, int taskId) {
    Record(JournalCommand("CompleteQuestTask").Add("questId", questId).Add("taskId", taskId));
}

void ValidationManager::SkipConsumeIngredientQuestTask(int questId, int taskId) {
    Record(JournalCommand("SkipConsumeIngredientQuestTask").Add("questId", questId).Add("taskId", taskId));
}

void ValidationManager::SkipQuestTask(int questId, int taskId) {
    Record(JournalCommand("SkipQuestTask").Add("questId", questId).Add("taskId", taskId));
}

void ValidationManager::CompleteQuest(int questId) {
    Record(JournalCommand("CompleteQuest").Add("questId", questId));
}

void ValidationManager::ExpireStoryQuest(int questId) {
    Record(JournalCommand("ExpireStoryQuest").Add("questId", questId));
}

void ValidationManager::ExpireOpportunityQuest(int questId) {
    Record(JournalCommand("ExpireOpportunityQuest").Add("questId", questId));
}

void ValidationManager::DiscardOpportunityQuest(int questId) {
    Record(JournalCommand("DiscardOpportunityQuest").Add("questId", questId));
}

// questRewards must not be null, but an id that is null or empty stays out of the entry. With
// npcId "7" and no otherUserId, the entry holds questRewards and npcId. Both ids are still listed
// for the breadcrumb, and no check demands that one of them be given.
void ValidationManager::InteractWithCharacter(const OptionalText& otherUserId, const OptionalText& npcId,
                                              const LootsNode* questRewards) {
    Record(JournalCommand("InteractWithCharacter")
               .Add("questRewards", questRewards)
               .AddIfNotEmpty("otherUserId", otherUserId)
               .AddIfNotEmpty("npcId", npcId));
}

// The id goes out as "achievement", without the "Id" that the quest and script parameters have.
void ValidationManager::ReportAchievementProgress(int achievementId, int progress) {
    Record(JournalCommand("ReportAchievementProgress").Add("achievement", achievementId).Add("progress", progress));
}

// A null loot throws, so the reward cannot be recorded without it.
void ValidationManager::CollectAchievementReward(int achievementId, const LootsNode* loot) {
    Record(JournalCommand("CollectAchievementReward").Add("achievement", achievementId).Add("loot", loot));
}
