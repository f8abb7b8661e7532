#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/server/saves/Savable.h"

class AnalyticsEvent;
class CostDescription;
class LocalPlayer;
class Quest;
class QuestDescription;
class QuestItem;
class QuestTask;
class QuestTaskNode;
class SceneObject;
class ToolTipLink;

/// One goal of a quest. Its id is unique within that quest.
class QuestTaskDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual SceneObject* CreateIcon(SceneObject* parent) const;
    virtual Ptr<QuestTask> CreateQuestTask(Quest& quest) = 0;

    /// The steps that complete it.
    int count = 0;
    std::string text;
    std::string iconPrefab;
    std::string tooltip;
    /// Names a nudge script, which shows the way the first time the player asks for it.
    int nudgeScriptId = 0;
};

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using QuestTaskXmlToTypeMappings = DescriptionXmlToTypeMappings<QuestTaskDescription, QuestTaskDescription>;

/// A goal that the player is working on.
class QuestTask : public Managed, public JsonSavable {
public:
    QuestTask(Quest& quest, QuestTaskDescription* description);

    Quest& GetQuest() const;
    /// Good also once the quest is gone, as it may be by the time the task's banner shows.
    QuestDescription* GetQuestDescription() const { return questDescription; }

    virtual bool IsComplete() const = 0;
    virtual int GetProgress() const = 0;

    /// For each missing step.
    virtual int GetSkipCash() const = 0;
    bool CanSkip() const { return GetSkipCash() > 0; }
    /// Null when there is nothing to skip, or that cannot be done.
    Ptr<CostDescription> GetSkipCost() const;
    /// Pays for the missing steps.
    bool TrySkip();

    bool CanShowNudge() const { return !nudgeShown; }
    /// Journals that the nudge has been shown.
    void SetShowNudge();

    virtual std::string GetDescriptionText() const;
    virtual std::string GetTooltipText() const;
    /// The way to where the task can be done, or null.
    virtual Ptr<ToolTipLink> CreateToolTipLink() const { return nullptr; }

    Ptr<Utils::JsonNode> WriteSaveData() override;
    /// The record may be that of another kind of task, when the game data has changed.
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<QuestTaskDescription> description;

    Event<QuestTask*> SkippedEvent;

protected:
    /// The name of the class.
    virtual std::string GetAnalyticsQuestTaskType() const;
    /// Sets the placeholders of the task's two texts.
    virtual void SetReplacementText() const;
    /// Runs once the skip is paid.
    virtual void Skip() = 0;
    virtual Ptr<QuestTaskNode> CreateQuestTaskNode() const = 0;
    virtual void PopulateQuestTaskNode(QuestTaskNode& node) const;

    /// For a task that was done, not skipped.
    void ReportCompleted() const;
    LocalPlayer& Owner() const;

    template <class T>
    const T& DescriptionAs() const {
        return static_cast<const T&>(*description);
    }

    /// Puts the name of the record with this id, if there is one, in place of a placeholder. Looking the name up uses
    /// up the placeholders set before, so this comes first.
    static void SetReplacementName(std::string_view placeholder, int descriptionId);

private:
    /// `skippedSteps` is given for a skip only.
    void SendQuestTaskCompletedAnalyticsEvent(AnalyticsEvent& event, std::optional<int> skippedSteps) const;

    Ref<Quest> quest;
    Ptr<QuestDescription> questDescription;
    Ref<QuestItem> questItem;
    bool nudgeShown = false;
};
