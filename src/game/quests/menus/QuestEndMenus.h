#pragma once

#include <string_view>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class Quest;

/// A character's last word on a quest. The quest ends only when the player closes it, and not when the scene goes.
class QuestEndMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    /// An `actorId` of 0 stands for the quest's own character.
    void Show(Quest& endingQuest, std::string_view textId, int actorId, std::string_view animation);
    virtual void EndQuest(Quest& endingQuest) = 0;

private:
    Ref<Label> questNameLabel;
    Ref<Label> questDescriptionLabel;
    Template avatarPrefab;
    Ref<SceneObject> avatarContainer;
    Ptr<Quest> quest;
};

class QuestCompleteMenu : public QuestEndMenu {
public:
    /// It behaves the same for the debug menu.
    static void Create(Quest& quest, bool debugComplete);

    void DeclareFields(Fields& fields) override;

protected:
    void EndQuest(Quest& endingQuest) override;

private:
    Template rewardPrefab;
    Ref<LayoutGrid> rewardGrid;
};

class QuestExpireMenu : public QuestEndMenu {
public:
    static void Create(Quest& quest);

protected:
    void EndQuest(Quest& endingQuest) override;
};
