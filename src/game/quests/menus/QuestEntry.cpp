/*
 * Fills one row of a quest list and turns a tap on it into a change of the quest on show.
 * SetQuestDescription stores the description, then draws the icon through the virtual RefreshIcon,
 * which the active variant overrides to put a tick there. A tap looks up the enclosing QuestMenu
 * and hands the stored description over, so one must be set before the row can be tapped.
 */
#include "game/quests/menus/QuestEntry.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "game/quests/menus/QuestMenu.h"
#include "game/quests/menus/QuestTimeLeftLabel.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/menus/MenuUtils.h"

void QuestEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("selectedBg", selectedBg);
    fields.Add("newLabel", newLabel);
    fields.Operation("OnClick", &QuestEntry::OnClick);
}

void QuestEntry::SetQuestDescription(QuestDescription& description) {
    questDescription = &description;
    RefreshIcon();
    newLabel->SetActive(!QuestManager::GetQuestItem()->IsQuestViewed(description.id));
}

void QuestEntry::RefreshIcon() {
    MenuUtils::Clear(iconContainer);
    questDescription->CreateIcon(iconContainer);
}

void QuestEntry::SetSelected(bool selected) {
    selectedBg->SetActive(selected);
    if (auto* tapArea = Object()->Get<BoxCollider>()) {
        tapArea->SetEnabled(!selected);
    }
}

void QuestEntry::OnClick() {
    if (auto* menu = Object()->GetInParents<QuestMenu>()) {
        menu->Show(*questDescription);
    }
}

void ActiveQuestEntry::DeclareFields(Fields& fields) {
    QuestEntry::DeclareFields(fields);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("tickIcon", tickIcon);
}

void ActiveQuestEntry::SetQuest(Quest& activeQuest) {
    // Set before SetQuestDescription, which calls the RefreshIcon override below. With quest still
    // null, that override would treat the entry as not completable and draw the plain icon.
    quest = &activeQuest;
    SetQuestDescription(*quest->description);
    timeLeftLabel->SetQuest(*quest, "TimeLeft");
}

void ActiveQuestEntry::RefreshIcon() {
    const bool canComplete = quest && quest->CanComplete();
    tickIcon->SetActive(canComplete);
    if (canComplete) {
        MenuUtils::Clear(iconContainer);
    } else {
        QuestEntry::RefreshIcon();
    }
}
