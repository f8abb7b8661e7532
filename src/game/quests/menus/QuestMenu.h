#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class ActiveOpportunityQuestPanel;
class ActiveQuestEntry;
class ActiveQuestPanel;
class InactiveOpportunityQuestPanel;
class Quest;
class QuestDescription;
class QuestNavigationMenu;

/// Leaves the quest's menu for the carousel that it was opened from, if any.
class QuestMenuBackButton : public MenuElement {
public:
    void SetReturn(QuestDescription* quest, QuestNavigationMenu* carousel);
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ptr<QuestDescription> selectedQuestDescription;
    Ref<QuestNavigationMenu> questNavigationMenu;
};

/// One quest, active or on offer, with its character.
class QuestMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Quest/QuestMenu";

    /// The carousel may be null.
    static MenuBase* Create(QuestDescription& selectedQuest, QuestNavigationMenu* questNavigationMenu);
    static ActiveQuestEntry* CreateActiveQuestEntry(Quest& quest, const Template& entryPrefab, SceneObject* grid);

    void Show(QuestDescription& selectedQuest);
    /// Marks it as viewed.
    void ShowQuest(QuestDescription& questDescription);
    ActiveQuestPanel* ActiveStoryQuestPanel() const { return activeStoryQuestPanel; }

    void OnStartQuestButtonClick();
    void OnInfoButtonClick();
    void Close();

    void DeclareFields(Fields& fields) override;

private:
    void ShowPanel(QuestDescription& questDescription);

    Ref<QuestMenuBackButton> backMenuButton;
    Ref<ActiveQuestPanel> activeStoryQuestPanel;
    Ref<ActiveOpportunityQuestPanel> activeOpportunityQuestPanel;
    Ref<InactiveOpportunityQuestPanel> inactiveOpportunityQuestPanel;
    Template avatarPrefab;
    Ref<SceneObject> avatarContainer;
    Ptr<QuestDescription> selectedQuestDescription;
};

/// Explains quests, and gives way to the carousel when it closes.
class QuestInfoMenu : public MenuElement {
public:
    static void Create(QuestDescription* selectedQuest);

    void OnDisabled() override;

private:
    Ptr<QuestDescription> selectedQuest;
};
