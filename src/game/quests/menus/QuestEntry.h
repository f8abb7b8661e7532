#pragma once

#include "game/ui/menus/MenuElement.h"

class Quest;
class QuestDescription;
class QuestTimeLeftLabel;

/// A quest in a list inside the quest's menu. A tap shows it there.
class QuestEntry : public MenuElement {
public:
    void SetQuestDescription(QuestDescription& description);
    /// The selected entry takes no taps.
    void SetSelected(bool selected);
    void OnClick();

    void DeclareFields(Fields& fields) override;

protected:
    virtual void RefreshIcon();

    Ref<SceneObject> iconContainer;

private:
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> newLabel;
    Ptr<QuestDescription> questDescription;
};

/// With its time, and a tick in place of its icon once it can be completed.
class ActiveQuestEntry : public QuestEntry {
public:
    void SetQuest(Quest& activeQuest);
    void DeclareFields(Fields& fields) override;

protected:
    void RefreshIcon() override;

private:
    Ref<QuestTimeLeftLabel> timeLeftLabel;
    Ref<SceneObject> tickIcon;
    Ptr<Quest> quest;
};

class InactiveQuestEntry : public QuestEntry {};
