#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/items/BaseItem.h"
#include "game/quests/model/QuestTaskAction.h"

class AvatarInteractionTask;
class Quest;
class QuestDescription;

/// <questItem>
class QuestItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// Paid for each step of a character-interaction task.
    int interactionTaskSocialExp = 0;
};

/// The player's quests: those that are active, in the order they started, and the ids of the finished and the viewed.
class QuestItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    bool TryStartQuest(QuestDescription& questDescription, DateTime now);
    /// Changes no progress: the rewards do, when they are credited. Most callers want ReportTaskAction.
    void NotifyTaskAction(QuestTaskAction action, DateTime now, LootRewards& rewards,
                          const QuestTaskArguments& args = {});
    /// Journals the first view.
    void AddQuestViewed(int questId);

    Quest* GetActiveQuest(int questId) const;
    Quest* GetActiveQuest(const QuestDescription* questDescription) const;
    std::vector<Ptr<Quest>> GetActiveQuests() const { return quests.Values(); }
    int GetQuestCount() const { return quests.Size(); }

    bool IsQuestActive(int questId) const { return quests.Contains(questId); }
    bool IsQuestActive(const QuestDescription* questDescription) const;
    /// True also for a story quest that has expired.
    bool IsQuestCompleted(int questId) const { return completeQuestIds.contains(questId); }
    bool IsQuestCompleted(const QuestDescription* questDescription) const;
    bool IsQuestViewed(int questId) const { return viewedQuestIds.contains(questId); }
    bool OwnsQuest(int questId) const { return IsQuestCompleted(questId) || IsQuestActive(questId); }

    bool HasCompletableQuest() const { return GetCompletableQuestCount() > 0; }
    int GetCompletableQuestCount() const;

    std::vector<AvatarInteractionTask*> GetDisplayedAvatarInteractionTasks(std::string_view userId, DateTime now) const;
    bool IsAvatarInteractionTaskAvailable(std::string_view userId, DateTime now) const;

    // For the quests themselves.

    void AddActiveQuest(Quest& quest);
    void RemoveActiveQuest(Quest& quest);
    void OnCompleteQuest(Quest& quest);

    Event<Quest*> QuestStartedEvent;
    Event<> QuestCompletedEvent;
    Event<> QuestInteractionTaskStartedEvent;
    /// A task action earned rewards, which have not been credited yet.
    Event<> QuestsNotifiedEvent;
    Event<int> QuestViewedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<AvatarInteractionTask*> GetAvatarInteractionTasks() const;

    OrderedMap<int, Ptr<Quest>> quests;
    std::set<int> completeQuestIds;
    std::set<int> viewedQuestIds;
};
