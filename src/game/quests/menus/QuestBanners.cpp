/*
 * Fills two sliding banners from the object they are handed, and on a tap asks for the quest menu
 * at the quest concerned. SetNotificationData has to run first, as the tap handlers read the quest
 * or task it stores. The task's banner then listens to the manager's progress event and rewrites
 * its label.
 */
#include "game/quests/menus/QuestBanners.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

void QuestCompleteNotification::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Operation("OnClick", &QuestCompleteNotification::OnClick);
}

void QuestCompleteNotification::SetNotificationData(Managed* data) {
    quest = As<Quest>(data);
    // The name is handed over before the notification text is fetched, so that the text can take
    // it in.
    Texts::SetTempReplacementText("name", Texts::Get(quest->description->Name()));
    label->SetText(Texts::Get("QuestCompletedNotificationText"));
}

void QuestCompleteNotification::OnClick() {
    QuestNavigationMenu::CreateIfScreenIsFree(quest->description);
}

void QuestTaskInProgressNotification::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Operation("OnClick", &QuestTaskInProgressNotification::OnClick);
}

void QuestTaskInProgressNotification::SetNotificationData(Managed* data) {
    task = As<QuestTask>(data);
    RefreshLabel();
    MenuUtils::Clear(iconContainer);
    task->description->CreateIcon(iconContainer);
    // Without a manager the banner is still filled, but its count is not kept up to date.
    if (QuestManager* manager = QuestManager::Instance()) {
        manager->ProgressUpdatedEvent.Subscribe(this, &QuestTaskInProgressNotification::OnProgressUpdated);
    }
}

void QuestTaskInProgressNotification::OnProgressUpdated(Quest* /*progressedQuest*/, QuestTask* progressedTask) {
    // The event carries whichever task progressed, so news of other tasks is passed over.
    if (progressedTask == task) {
        RefreshLabel();
    }
}

void QuestTaskInProgressNotification::RefreshLabel() {
    // A progress of 3 with a count of 5 ends the line in "(3/5)".
    descriptionLabel->SetText(
        fmt::format("{} ({}/{})", task->GetDescriptionText(), task->GetProgress(), task->description->count));
}

void QuestTaskInProgressNotification::OnClick() {
    QuestNavigationMenu::CreateIfScreenIsFree(task->GetQuestDescription());
}
