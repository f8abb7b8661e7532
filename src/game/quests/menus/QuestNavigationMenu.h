#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class ActiveQuestNavigationEntry;
class CenterOnChild;
class GridScroller;
class LayoutGrid;
class Quest;
class QuestDescription;
class QuestNavigationEntry;
class ScrollView;

/// A carousel of the active quests and then those on offer, as they were when it opened.
class QuestNavigationMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Quest/QuestNavigationMenu";

    /// Without a quest it centres the one that most wants the player's attention.
    static MenuBase* Create(QuestDescription* questDescription);
    static void CreateIfScreenIsFree(QuestDescription* questDescription);

    /// Comes back after Hide, where it was, with its entries up to date.
    void Show(QuestDescription* questDescription);
    void Hide();
    void Close();

    // Each is null when there is none.
    ActiveQuestNavigationEntry* GetActiveCenteredQuest() const;
    ActiveQuestNavigationEntry* GetCompletableQuest() const;
    ActiveQuestNavigationEntry* GetNewQuestEntry() const;

    ScrollView& DraggablePanel() const { return *draggablePanel; }
    CenterOnChild* GetCenterOnChild() const { return centerOnChild; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override { LiftInputBlock(); }

    /// With null when the carousel is empty.
    Event<QuestNavigationEntry*> onSelectedQuestToCenter;

private:
    Task BlockInputBriefly();
    void LiftInputBlock();

    void RefreshEntries();
    void ClearEntries();
    const Template& EntryPrefabFor(Quest* quest) const;
    void RegisterEntry(QuestNavigationEntry& entry);
    void SelectQuestToCenter();
    QuestNavigationEntry* ChooseEntry();
    QuestNavigationEntry* FindEntry(const QuestDescription* questDescription) const;
    std::vector<ActiveQuestNavigationEntry*> ActiveEntries() const;

    Template storyQuestEntryPrefab;
    Template seasonalQuestEntryPrefab;
    Template opportunityQuestEntryPrefab;
    Template inactiveOpportunityEntryPrefab;
    Template entryDotPrefab;
    Ref<LayoutGrid> grid;
    Ref<LayoutGrid> dotsGrid;
    Ref<ScrollView> draggablePanel;
    Ref<CenterOnChild> centerOnChild;
    /// Says that there is no quest for now, in place of the cards.
    Ref<SceneObject> noQuestsMessage;
    Ref<GridScroller> gridScroller;

    std::vector<Ref<QuestNavigationEntry>> entries;
    Ref<QuestNavigationEntry> entryToCenter;
    Ptr<QuestDescription> selectedQuestDescription;
    bool isStarted = false;
    bool isBlockingInput = false;
};

class QuestNavigationMenuCloseButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ref<QuestNavigationMenu> questNavigationMenu;
};
