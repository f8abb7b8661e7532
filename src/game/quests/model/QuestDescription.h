#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Description.h"

class Lootable;
class Quest;
class QuestItem;
class QuestTaskDescription;
class SceneObject;
class ScriptGroupDescription;
class TimeGroupDescription;

namespace Requirements {
class RequirementGroup;
}

/// A set of tasks that a character gives the player. Its name and its three texts are text ids.
class QuestDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetDiffToolCategory() const override { return "Quests"; }

    /// The player has never had it, or lost it unfinished, and its requirements hold.
    virtual bool CanStart(const QuestItem& questItem, DateTime now) const;
    virtual Ptr<Quest> CreateQuest(QuestItem& questItem) = 0;

    QuestTaskDescription* GetTask(int taskId) const;
    /// The first script group that the start loot can grant, or null.
    ScriptGroupDescription* FindStartScript() const;
    bool HasQuestStartScript() const { return FindStartScript() != nullptr; }
    SceneObject* CreateIcon(SceneObject* parent) const;

    std::string description;
    std::string completedText;
    std::string expiredText;
    std::string iconPrefab;

    int actorId = 0;
    /// For both, 0 stands for `actorId`.
    int completeActorId = 0;
    int expireActorId = 0;
    std::string actorAnimation;
    std::string actorAnimationCompleted;
    std::string actorAnimationExpired;

    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<Lootable> startLoot;
    Ptr<Lootable> loot;
    bool hideReward = false;

    int preCompleteScriptId = 0;
    int expireScriptId = 0;
    int activeScriptId = 0;
    int visitingActiveScriptId = 0;
    int openNewScriptId = 0;

    std::vector<Ptr<QuestTaskDescription>> tasks;
};

/// <storyQuest>: starts by itself, and is had only once. With `times` it is seasonal, and ends with its time frame.
class StoryQuestDescription : public QuestDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanStart(const QuestItem& questItem, DateTime now) const override;
    Ptr<Quest> CreateQuest(QuestItem& questItem) override;

    Ptr<TimeGroupDescription> times;
    /// It does not start in so many seconds before its frame ends.
    float questStartLockoutDuration = 0;
};

/// <opportunityQuest>: an offer against the clock, which the player takes up himself, one at a time.
class OpportunityQuestDescription : public QuestDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanStart(const QuestItem& questItem, DateTime now) const override;
    /// It is on offer, even if another has to end first.
    bool CanStartBase(const QuestItem& questItem, DateTime now) const;
    Ptr<Quest> CreateQuest(QuestItem& questItem) override;

    /// It can be discarded in so many seconds before it expires.
    float discardTime = 0;
    /// In seconds.
    float duration = 0;
};
