#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/saves/Savable.h"

class AnalyticsEvent;
class QuestNode;
class QuestTask;
class ZarvoAnalyticsEvent;
enum class AnalyticsEventName;

NAMED_ENUM(AnalyticsQuestType, MainQuest, OpportunityQuest, SeasonalQuest);

/// A quest that the player has. It journals its own changes, and a refusal changes nothing.
class Quest : public Managed, public JsonSavable {
public:
    Quest(QuestItem& questItem, QuestDescription* description);

    /// For QuestItem::TryStartQuest.
    virtual void Start(DateTime now);

    int Id() const { return description->id; }
    DateTime StartTime() const { return startTime; }
    QuestItem& GetQuestItem() const;
    LocalPlayer& Owner() const;

    std::vector<Ptr<QuestTask>> GetTasks() const { return tasks.Values(); }
    QuestTask* GetTask(const QuestTaskDescription& taskDescription) const;
    /// Whether every task with one of these ids is complete. Ids that name no task do not count.
    bool AreTasksComplete(const std::vector<int>& taskIds) const;
    /// The rewards through which its tasks advance, with at most one collectible.
    LootRewards NotifyTaskAction(QuestTaskAction action, DateTime now, const QuestTaskArguments& args);

    bool CanComplete() const;
    /// The rewards are left pending.
    bool TryComplete(LootRewards& rewards);

    virtual std::optional<DateTime> GetExpireTime() const = 0;
    bool CanExpire() const { return GetExpireTime().has_value(); }
    bool IsExpired(DateTime now) const;
    /// In seconds, and negative once the time has passed.
    std::optional<float> GetExpireTimeLeft(DateTime now) const;
    /// One that can be completed never expires.
    virtual bool CanExpireNow(DateTime now) const;
    bool TryExpire(DateTime now);

    /// Without a reward name, what it grants is reported under the event's name.
    Ptr<ZarvoAnalyticsEvent> CreateQuestAnalyticsEvent(AnalyticsEventName eventName,
                                                       const std::string& rewardName = {}) const;
    void PopulateQuestHoursLeftAnalyticsParameter(AnalyticsEvent& event) const;

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<QuestDescription> description;

    Event<Quest*> CompleteEvent;
    Event<Quest*> ExpireEvent;

protected:
    virtual void ExpireQuest() = 0;
    virtual Ptr<QuestNode> CreateQuestNode() const = 0;
    virtual AnalyticsQuestType GetAnalyticsQuestType() const = 0;
    virtual void PopulateQuestNode(QuestNode& node) const;

    DateTime startTime;

private:
    Ref<QuestItem> questItem;
    OrderedMap<int, Ptr<QuestTask>> tasks;
};

/// When it expires it counts as finished.
class StoryQuest : public Quest {
public:
    StoryQuest(QuestItem& questItem, StoryQuestDescription* description) : Quest(questItem, description) {}

    void Start(DateTime now) override;
    std::optional<DateTime> GetExpireTime() const override;

protected:
    void ExpireQuest() override;
    Ptr<QuestNode> CreateQuestNode() const override;
    AnalyticsQuestType GetAnalyticsQuestType() const override;

private:
    const TimeGroupDescription* Times() const;
};

/// When it expires or is discarded, it is on offer again.
class OpportunityQuest : public Quest {
public:
    OpportunityQuest(QuestItem& questItem, OpportunityQuestDescription* description) : Quest(questItem, description) {}

    void Start(DateTime now) override;
    std::optional<DateTime> GetExpireTime() const override;

    std::optional<DateTime> GetEnableDiscardTime() const;
    bool CanDiscard(DateTime now) const;
    bool TryDiscard(DateTime now);

    Event<OpportunityQuest*> DiscardedEvent;

protected:
    void ExpireQuest() override;
    Ptr<QuestNode> CreateQuestNode() const override;
    AnalyticsQuestType GetAnalyticsQuestType() const override { return AnalyticsQuestType::OpportunityQuest; }

private:
    const OpportunityQuestDescription& Offer() const;
};
