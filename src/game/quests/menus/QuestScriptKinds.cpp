/*
 * Lets quest scripts open a quest menu and find objects inside the menus that are open.
 * ShowQuestMenuScript opens the carousel or a single quest's menu, waits on it through its base
 * class, and on the carousel puts an arrow on the selected entry. The finders search only from the
 * quest button's instance or the menu on top, and give null when what they look for isn't there.
 */
#include "game/quests/menus/QuestScriptKinds.h"

#include "engine/physics/BoxCollider.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/menus/QuestButton.h"
#include "game/quests/menus/QuestMenu.h"
#include "game/quests/menus/QuestNavigationEntry.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/menus/QuestPanels.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipBase.h"

namespace {

constexpr float kArrowRotation = -45;
const Vec3 kArrowOffset{108, 54, 0};

// Looks only in the active menu, so a T in a menu underneath isn't found. Null covers three cases:
// no UI controller yet, no active menu, or no T within it.
template <class T>
T* InTopMenu() {
    const MenuBase* top = UIController::Instance() ? UIController::Instance()->GetActiveMenu() : nullptr;
    return top ? top->Object()->GetInChildren<T>() : nullptr;
}

const ActiveQuestPanel* OpenStoryPanel() {
    const auto* menu = InTopMenu<QuestMenu>();
    return menu ? menu->ActiveStoryQuestPanel() : nullptr;
}

}  // namespace

void ShowQuestMenuScriptDescription::DeclareFields(XmlFields& fields) {
    ScriptDescription::DeclareFields(fields);
    fields.Attribute("questId", questId);
    fields.Attribute("skipNavigationMenu", skipNavigationMenu);
}

ScriptBehaviour* ShowQuestMenuScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<ShowQuestMenuScript>(parent);
}

// The menu is opened and handed to WaitFor before the base class starts. It is null when the quest
// isn't active.
void ShowQuestMenuScript::OnStarted() {
    WaitFor(OpenMenu());
    WaitForMenuScript::OnStarted();
}

MenuBase* ShowQuestMenuScript::OpenMenu() {
    const auto* step = GetDescription<ShowQuestMenuScriptDescription>();
    const Quest* quest = QuestManager::GetQuestItem()->GetActiveQuest(step->questId);
    if (!quest) {
        return nullptr;
    }
    if (step->skipNavigationMenu) {
        return QuestMenu::Create(*quest->description, nullptr);
    }
    MenuBase* menu = QuestNavigationMenu::Create(quest->description);
    // Subscribing after Create means that only selections made from here on reach PointAt.
    menu->Object()->Get<QuestNavigationMenu>()->onSelectedQuestToCenter.Subscribe(this, &ShowQuestMenuScript::PointAt);
    return menu;
}

// The carousel sends null when it has no entries, and then there is nothing to point at.
void ShowQuestMenuScript::PointAt(QuestNavigationEntry* entry) {
    if (entry) {
        arrow = MenuUtils::CreateArrow(entry->Object(), kArrowRotation, kArrowOffset);
    }
}

// The arrow is set only on the carousel route; with skipNavigationMenu it is still null here.
void ShowQuestMenuScript::OnFinish() {
    Destroy(arrow);
}

SceneObject* FindQuestButtonDescription::FindGameObject() const {
    return ObjectOf(QuestButton::Instance());
}

SceneObject* FindCenteredQuestInQuestNavigationMenuDescription::FindGameObject() const {
    const auto* carousel = InTopMenu<QuestNavigationMenu>();
    return carousel ? ObjectOf(carousel->GetActiveCenteredQuest()) : nullptr;
}

void FindQuestTaskEntryDescription::DeclareFields(XmlFields& fields) {
    FindGameObjectDescription::DeclareFields(fields);
    fields.Attribute("index", index);
    fields.Attribute("findTooltip", findTooltip);
    fields.Attribute("isTutorialMode", isTutorialMode);
}

// Each step can fail on its own: no story panel, an index out of range, or an entry whose tooltip
// isn't open. All of them give null.
SceneObject* FindQuestTaskEntryDescription::FindGameObject() const {
    const ActiveQuestPanel* panel = OpenStoryPanel();
    SceneObject* entry = panel ? ObjectOf(panel->GetTaskEntry(index)) : nullptr;
    if (!entry || !findTooltip) {
        return entry;
    }
    auto* toolTip = entry->GetInChildren<ToolTipBase>();
    if (!toolTip) {
        return nullptr;
    }
    // A side effect of the search: in tutorial mode the tooltip's open button does nothing, as
    // QuestTaskToolTip::OnOpenButtonClick then makes no link.
    toolTip->SetTutorialMode(isTutorialMode);
    return ObjectOf(toolTip->Object()->GetInChildren<BoxCollider>());
}

SceneObject* FindQuestCompleteButtonDescription::FindGameObject() const {
    const ActiveQuestPanel* panel = OpenStoryPanel();
    return panel ? panel->AcceptButton() : nullptr;
}
