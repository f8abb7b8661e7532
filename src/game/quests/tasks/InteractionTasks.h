/*
 * Declares the quest tasks that are done by interacting with a character, each as a pair: a
 * description read from XML that creates its task, and the task that keeps the state. What both
 * variants share, from availability to payment, sits in the AvatarInteractionTask base, and they
 * differ in whom they accept.
 */
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/quests/tasks/QuestProgressTask.h"

class CharacterInteractionDescription;
class CostGroupDescription;

class AvatarInteractionTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    /// Null when the id names none.
    CharacterInteractionDescription* GetCharacterInteractionDescription() const;

    // Looked up only when above 0.
    int interactionId = 0;
    /// Of each step. Without one the steps are free.
    Ptr<CostGroupDescription> cost;
};

/// Done from a character's interaction menu. A step that counts is paid for and journalled inside the test.
class AvatarInteractionTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    const AvatarInteractionTaskDescription& InteractionDescription() const;
    bool IsVisitingRequired() const;
    // Also guards the step itself, so an override that narrows it also narrows what can count.
    virtual bool IsInteractionAvailable(std::string_view userId, DateTime now) const;
    // May be true while IsInteractionAvailable is false, as for a friend who has already counted
    // in a unique task.
    virtual bool IsInteractionDisplayed(std::string_view userId, DateTime now) const;

protected:
    // Does not write the journal; each subclass calls JournalStep after this has returned true.
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    static void JournalStep(const std::string& userId, bool isNpc, LootRewards rewards);

private:
    // True when there is no cost. False means that the step must not count.
    bool TryPayForStep(bool buyMissingIngredients) const;
};

/// <playerInteraction>: with any friend or neighbour.
class PlayerInteractionTaskDescription : public AvatarInteractionTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// Each of them counts once.
    bool uniqueInteraction = false;
};

// Keeps whom the player has interacted with, next to the progress of the base.
class PlayerInteractionTask : public AvatarInteractionTask {
public:
    using AvatarInteractionTask::AvatarInteractionTask;

    bool IsInteractionAvailable(std::string_view userId, DateTime now) const override;
    void ReadSaveData(const Utils::JsonNode& record) override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    bool IsUnique() const;

    // Filled only for a unique task, and saved with it. Holds npc ids as well as those of friends.
    std::set<std::string> friendIds;
};

/// <npcInteraction>: with one neighbour.
class NpcInteractionTaskDescription : public AvatarInteractionTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    // Compared as text with the user id of the interaction.
    int npcId = 0;
};

// Adds no state of its own, since the neighbour is fixed by the description.
class NpcInteractionTask : public AvatarInteractionTask {
public:
    using AvatarInteractionTask::AvatarInteractionTask;

    bool IsInteractionAvailable(std::string_view userId, DateTime now) const override;
    bool IsInteractionDisplayed(std::string_view userId, DateTime now) const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    std::string NpcUserId() const;
};
