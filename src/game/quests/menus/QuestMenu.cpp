/*
 * Shows one quest in full and lets the player start it, read an explanation or go back to the
 * carousel. Create wires the back button and then calls Show, which remembers the quest for the
 * button handlers and passes it to ShowQuest for the panel, the viewed mark and the avatar. A list
 * entry inside the menu calls Show again to switch quests. The quest explanation hands its quest
 * on to a new carousel when it is disabled.
 */
#include "game/quests/menus/QuestMenu.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/menus/QuestEntry.h"
#include "game/quests/menus/QuestMenuUtils.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/menus/QuestPanels.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

void QuestMenuBackButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &QuestMenuBackButton::OnClick);
}

void QuestMenuBackButton::SetReturn(QuestDescription* quest, QuestNavigationMenu* carousel) {
    selectedQuestDescription = quest;
    questNavigationMenu = carousel;
}

void QuestMenuBackButton::OnClick() {
    GetMenuBase()->Deactivate();
    // Without a carousel to return to, the button just closes the menu.
    if (questNavigationMenu) {
        questNavigationMenu->Show(selectedQuestDescription);
    }
}

MenuBase* QuestMenu::Create(QuestDescription& selectedQuest, QuestNavigationMenu* questNavigationMenu) {
    auto* menu = UIController::Instance()->CreateMenu<QuestMenu>(MENU_PREFAB);
    menu->backMenuButton->SetActive(true);
    // The back button keeps the quest that the menu was opened with. A later Show of another quest
    // changes the menu's own selection but not this one.
    menu->backMenuButton->SetReturn(&selectedQuest, questNavigationMenu);
    menu->Show(selectedQuest);
    return menu->GetMenuBase();
}

ActiveQuestEntry* QuestMenu::CreateActiveQuestEntry(Quest& quest, const Template& entryPrefab, SceneObject* grid) {
    auto* entry = Instantiate(entryPrefab, grid)->Get<ActiveQuestEntry>();
    entry->SetQuest(quest);
    return entry;
}

void QuestMenu::DeclareFields(Fields& fields) {
    fields.Add("backMenuButton", backMenuButton);
    fields.Add("activeStoryQuestPanel", activeStoryQuestPanel);
    fields.Add("activeOpportunityQuestPanel", activeOpportunityQuestPanel);
    fields.Add("inactiveOpportunityQuestPanel", inactiveOpportunityQuestPanel);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("avatarContainer", avatarContainer);
    fields.Operation("OnStartQuestButtonClick", &QuestMenu::OnStartQuestButtonClick);
    fields.Operation("OnInfoButtonClick", &QuestMenu::OnInfoButtonClick);
    fields.Operation("Close", &QuestMenu::Close);
}

void QuestMenu::Show(QuestDescription& selectedQuest) {
    selectedQuestDescription = &selectedQuest;
    ShowQuest(selectedQuest);
}

void QuestMenu::ShowQuest(QuestDescription& questDescription) {
    ShowPanel(questDescription);
    QuestManager::GetQuestItem()->AddQuestViewed(questDescription.id);
    QuestMenuUtils::CreateAvatar(avatarPrefab, avatarContainer, questDescription.actorId,
                                 questDescription.actorAnimation);
}

void QuestMenu::ShowPanel(QuestDescription& questDescription) {
    // All three panels go off first, so that one left from the previous quest can't stay beside
    // the new one.
    activeStoryQuestPanel->SetActive(false);
    activeOpportunityQuestPanel->SetActive(false);
    inactiveOpportunityQuestPanel->SetActive(false);

    Quest* quest = QuestManager::GetQuestItem()->GetActiveQuest(&questDescription);
    // The opportunity test comes first because the next branch takes any other active quest as a
    // story quest. A quest that isn't active gets a panel only if its description is an
    // opportunity offer; otherwise all three stay hidden.
    if (As<OpportunityQuest>(quest)) {
        activeOpportunityQuestPanel->Show(*quest);
    } else if (quest) {
        activeStoryQuestPanel->Show(*quest);
    } else if (const auto* offer = As<OpportunityQuestDescription>(&questDescription)) {
        inactiveOpportunityQuestPanel->Show(*offer);
    }
}

void QuestMenu::OnStartQuestButtonClick() {
    // If the quest can't be started, the menu stays open as it was.
    if (!QuestManager::GetQuestItem()->TryStartQuest(*selectedQuestDescription, NowUtc())) {
        return;
    }
    if (selectedQuestDescription->HasQuestStartScript()) {
        Close();
    } else {
        // Runs the panel choice again, so a quest that has just become active moves from the offer
        // panel to an active one.
        ShowQuest(*selectedQuestDescription);
    }
}

void QuestMenu::OnInfoButtonClick() {
    Close();
    QuestInfoMenu::Create(selectedQuestDescription);
}

void QuestMenu::Close() {
    // A start script may have closed it already.
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void QuestInfoMenu::Create(QuestDescription* selectedQuest) {
    UIController::Instance()->CreateMenu<QuestInfoMenu>("UI/Quest/QuestInfoMenu")->selectedQuest = selectedQuest;
}

void QuestInfoMenu::OnDisabled() {
    // Disabling can also come from the game shutting down, when the controller may be gone and no
    // new menu should be opened.
    if (MainController::IsPlaying() && UIController::Instance()) {
        UIController::Instance()->DestroyMenu(GetMenuBase());
        QuestNavigationMenu::Create(selectedQuest);
    }
}
