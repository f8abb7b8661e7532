/*
 * Keeps the player's quests and tracks each id as active, completed or viewed. A quest starts
 * through TryStartQuest and later leaves the active map, either recorded as completed or simply
 * removed, which decides whether it can be had again. Task actions go to every active quest, and
 * the rewards they earn are handed back to the caller. Saving writes all three collections, and
 * loading restores the id sets first because they filter the quests.
 */
#include "game/quests/model/QuestItem.h"

#include <algorithm>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/model/Quest.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"

void QuestItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("interactionTaskSocialExp", interactionTaskSocialExp);
}

Ptr<Item::BaseItem> QuestItemDescription::CreateItem() {
    return Make<QuestItem>(this);
}

bool QuestItem::TryStartQuest(QuestDescription& questDescription, DateTime now) {
    if (!questDescription.CanStart(*this, now)) {
        return false;
    }
    const Ptr<Quest> quest = questDescription.CreateQuest(*this);
    quest->Start(now);
    // Fired after Start, because QuestManager's listener asks the quest for its expire time and
    // its tasks at once.
    QuestStartedEvent.Fire(quest);

    const std::vector<Ptr<QuestTask>> tasks = quest->GetTasks();
    // One event for the quest, however many interaction tasks it has.
    if (std::any_of(tasks.begin(), tasks.end(), [](QuestTask* task) { return As<AvatarInteractionTask>(task); })) {
        QuestInteractionTaskStartedEvent.Fire();
    }
    return true;
}

void QuestItem::NotifyTaskAction(QuestTaskAction action, DateTime now, LootRewards& rewards,
                                 const QuestTaskArguments& args) {
    // Whatever the caller had in the list is dropped, so an empty result means that no active
    // quest earned anything. Each quest limits its own collectibles to one, so two quests can
    // together return two.
    rewards.clear();
    for (Quest* quest : GetActiveQuests()) {
        const LootRewards earned = quest->NotifyTaskAction(action, now, args);
        rewards.insert(rewards.end(), earned.begin(), earned.end());
    }
    if (!rewards.empty()) {
        QuestsNotifiedEvent.Fire();
    }
}

void QuestItem::AddQuestViewed(int questId) {
    if (IsQuestViewed(questId)) {
        return;
    }
    // The early return above keeps this to one journal entry per id. The id is in the set before
    // the event fires, so a listener that asks IsQuestViewed gets true.
    ValidationManager::Instance()->AddViewedQuest(questId);
    viewedQuestIds.insert(questId);
    QuestViewedEvent.Fire(questId);
}

Quest* QuestItem::GetActiveQuest(int questId) const {
    return quests.GetOr(questId);
}

Quest* QuestItem::GetActiveQuest(const QuestDescription* questDescription) const {
    return questDescription ? GetActiveQuest(questDescription->id) : nullptr;
}

bool QuestItem::IsQuestActive(const QuestDescription* questDescription) const {
    return questDescription && IsQuestActive(questDescription->id);
}

bool QuestItem::IsQuestCompleted(const QuestDescription* questDescription) const {
    return questDescription && IsQuestCompleted(questDescription->id);
}

int QuestItem::GetCompletableQuestCount() const {
    return static_cast<int>(
        std::count_if(quests.begin(), quests.end(), [](const auto& entry) { return entry.second->CanComplete(); }));
}

// The pointers do not own the tasks, and GetTasks returns a temporary list, so they are good only
// while the quests keep those tasks.
std::vector<AvatarInteractionTask*> QuestItem::GetAvatarInteractionTasks() const {
    std::vector<AvatarInteractionTask*> found;
    for (const auto& [id, quest] : quests) {
        for (QuestTask* task : quest->GetTasks()) {
            if (auto* interaction = As<AvatarInteractionTask>(task)) {
                found.push_back(interaction);
            }
        }
    }
    return found;
}

std::vector<AvatarInteractionTask*> QuestItem::GetDisplayedAvatarInteractionTasks(std::string_view userId,
                                                                                  DateTime now) const {
    std::vector<AvatarInteractionTask*> tasks = GetAvatarInteractionTasks();
    std::erase_if(tasks, [&](AvatarInteractionTask* task) { return !task->IsInteractionDisplayed(userId, now); });
    return tasks;
}

bool QuestItem::IsAvatarInteractionTaskAvailable(std::string_view userId, DateTime now) const {
    const std::vector<AvatarInteractionTask*> tasks = GetAvatarInteractionTasks();
    return std::any_of(tasks.begin(), tasks.end(),
                       [&](AvatarInteractionTask* task) { return task->IsInteractionAvailable(userId, now); });
}

void QuestItem::AddActiveQuest(Quest& quest) {
    quests.Set(quest.Id(), &quest);
}

// Does not mark the quest as completed, so OwnsQuest turns false and CanStart may accept it again.
// OnCompleteQuest is the way to end a quest for good.
void QuestItem::RemoveActiveQuest(Quest& quest) {
    quests.Remove(quest.Id());
}

void QuestItem::OnCompleteQuest(Quest& quest) {
    RemoveActiveQuest(quest);
    completeQuestIds.insert(quest.Id());
    QuestCompletedEvent.Fire();
}

Ptr<ItemNode> QuestItem::WriteSaveDataImpl() {
    const auto node = Make<QuestItemNode>();
    node->quests = {};
    // Written in map order; loading adds them back one by one, which restores that order.
    for (const auto& [id, quest] : quests) {
        node->quests.push_back(As<QuestNode>(quest->WriteSaveData()));
    }
    node->completeQuestIds = std::vector(completeQuestIds.begin(), completeQuestIds.end());
    node->viewedQuestIds = std::vector(viewedQuestIds.begin(), viewedQuestIds.end());
    return node;
}

void QuestItem::ReadSaveDataImpl(const ItemNode& record) {
    // A record of another type leaves the current quests and ids as they were.
    const auto* node = As<const QuestItemNode>(&record);
    if (!node) {
        return;
    }
    // Must precede the loop, where OwnsQuest reads the completed ids: if quest 12 is saved as both
    // active and completed, it comes back only as completed.
    completeQuestIds = std::set(node->completeQuestIds.begin(), node->completeQuestIds.end());
    viewedQuestIds = std::set(node->viewedQuestIds.begin(), node->viewedQuestIds.end());

    // A quest left in the map would count as owned, and its saved state would be skipped.
    quests.Clear();
    for (const QuestNode* saved : node->quests) {
        auto* questDescription = saved ? DescriptionDatabase::FindDescription<QuestDescription>(saved->id) : nullptr;
        if (questDescription && !OwnsQuest(saved->id)) {
            // Neither Start nor QuestStartedEvent runs for a loaded quest; its state comes from
            // the record. QuestManager::OnStarted attaches its listeners to such quests itself.
            const Ptr<Quest> quest = questDescription->CreateQuest(*this);
            quest->ReadSaveData(*saved);
            AddActiveQuest(*quest);
        }
    }
}
