#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class OpportunityQuest;
class OpportunityQuestDescription;
class Quest;
class QuestDescription;
class QuestTaskEntry;
class QuestTimeLeftLabel;

/// The base of the quest menu's pages: the title, the story and the rewards.
class QuestPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void SetQuestDescription(const QuestDescription& questDescription);

private:
    Template rewardPrefab;
    Ref<Label> questTitleLabel;
    Ref<Label> questDescriptionLabel;
    Ref<LayoutGrid> rewardGrid;
    Ref<SceneObject> hideRewardIcon;
};

/// A quest under way, with its tasks.
class ActiveQuestPanel : public QuestPanel {
public:
    void Show(Quest& activeQuest);
    virtual void RefreshButtons();
    /// On a visit it takes the player home first.
    void OnCompleteButtonClick();

    /// Null past the last.
    QuestTaskEntry* GetTaskEntry(int index) const;
    SceneObject* AcceptButton() const { return acceptButton; }

    void DeclareFields(Fields& fields) override;

protected:
    Ptr<Quest> quest;

private:
    Template taskPrefab;
    Ref<LayoutGrid> questTaskGrid;
    Ref<QuestTimeLeftLabel> timeLeftLabel;
    Ref<SceneObject> acceptButton;
    Ref<SceneObject> visitCompleteButton;
    std::vector<Ref<QuestTaskEntry>> taskEntries;
};

/// Adds the discard button, for as long as that may be used.
class ActiveOpportunityQuestPanel : public ActiveQuestPanel {
public:
    static constexpr const char* DISCARD_QUEST_CONFIRM_MENU = "UI/Quest/DiscardQuestConfirmMenu";

    void RefreshButtons() override;
    void OnDiscardQuestButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    OpportunityQuest& Opportunity() const;
    void RefreshDiscardButton();
    Task RefreshDiscardButtonAt(DateTime time);
    void OnDiscardAnswered(bool confirmed);

    Ref<SceneObject> discardButton;
};

/// An opportunity quest on offer.
class InactiveOpportunityQuestPanel : public QuestPanel {
public:
    void Show(const OpportunityQuestDescription& offer);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> durationLabel;
    Ref<SceneObject> activeStartButton;
    Ref<SceneObject> inactiveStartButton;
};
