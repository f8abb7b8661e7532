/*
 * Fills the quest menu's pages from a quest or an offer and turns button clicks into calls on the
 * quest model. Each page's Show activates it, passes through the shared SetQuestDescription for
 * title, text and rewards, then adds its own part. For a running quest the virtual RefreshButtons
 * decides which buttons appear, and task entries call it again when a task completes. The
 * opportunity page extends that refresh with a discard button kept current by a timed task.
 */
#include "game/quests/menus/QuestPanels.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/menus/QuestMenuUtils.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/menus/QuestTimeLeftLabel.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestManager.h"
#include "game/server/login/UserManager.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

void QuestPanel::DeclareFields(Fields& fields) {
    fields.Add("rewardPrefab", rewardPrefab);
    fields.Add("questTitleLabel", questTitleLabel);
    fields.Add("questDescriptionLabel", questDescriptionLabel);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("hideRewardIcon", hideRewardIcon);
}

void QuestPanel::SetQuestDescription(const QuestDescription& questDescription) {
    questTitleLabel->SetText(Utils::LocalizationUtils::Get(questDescription.Name()));
    // This label is optional, so a page prefab may leave it out; the other fields are used
    // unchecked and must be bound.
    if (questDescriptionLabel) {
        questDescriptionLabel->SetText(QuestMenuUtils::TextWithPlayerName(questDescription.description));
    }
    // Hidden rewards still need the grid cleared, or entries from a quest shown earlier would stay
    // beside the icon.
    if (questDescription.hideReward) {
        MenuUtils::Clear(rewardGrid->Object());
    } else {
        QuestMenuUtils::CreateQuestRewardEntries(questDescription, rewardPrefab, *rewardGrid);
    }
    hideRewardIcon->SetActive(questDescription.hideReward);
}

void ActiveQuestPanel::DeclareFields(Fields& fields) {
    QuestPanel::DeclareFields(fields);
    fields.Add("taskPrefab", taskPrefab);
    fields.Add("questTaskGrid", questTaskGrid);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("acceptButton", acceptButton);
    fields.Add("visitCompleteButton", visitCompleteButton);
    fields.Operation("OnCompleteButtonClick", &ActiveQuestPanel::OnCompleteButtonClick);
}

// Has to run before the refresh and click methods, which use the quest without a null check.
void ActiveQuestPanel::Show(Quest& activeQuest) {
    quest = &activeQuest;
    SetActive(true);
    SetQuestDescription(*quest->description);
    timeLeftLabel->SetQuest(*quest, "QuestTimeLeft");

    MenuUtils::Clear(questTaskGrid->Object());
    // Dropped together with the grid's children, so that indices keep matching the order of
    // GetTasks: entry 0 is the first task of the quest now shown.
    taskEntries.clear();
    for (QuestTask* task : quest->GetTasks()) {
        auto* entry = Instantiate(taskPrefab, questTaskGrid->Object())->Get<QuestTaskEntry>();
        entry->SetTask(*task);
        taskEntries.emplace_back(entry);
    }
    questTaskGrid->Reposition();
    RefreshButtons();
}

// At most one of the two buttons shows: accept at home, the visit variant at a friend's, and
// neither while the quest can't be completed.
void ActiveQuestPanel::RefreshButtons() {
    const bool isVisiting = MainController::IsVisitingFriend();
    acceptButton->SetActive(quest->CanComplete() && !isVisiting);
    visitCompleteButton->SetActive(quest->CanComplete() && isVisiting);
}

void ActiveQuestPanel::OnCompleteButtonClick() {
    if (MainController::IsVisitingFriend()) {
        // Nothing is completed on a visit. The id is stored before the reload, which leaves the
        // completion pending for the player's own game.
        QuestManager::SetPendingCompleteQuestId(quest->Id());
        UserManager::Instance()->ReloadGameForLocalPlayer();
        return;
    }
    MenuBase* menu = GetMenuBase();
    QuestManager::Instance()->StartCompleteQuest(*quest, GameActionPriority::DEFAULT);
    menu->Deactivate();
}

QuestTaskEntry* ActiveQuestPanel::GetTaskEntry(int index) const {
    return index >= 0 && index < std::ssize(taskEntries) ? taskEntries[index].Get() : nullptr;
}

void ActiveOpportunityQuestPanel::DeclareFields(Fields& fields) {
    ActiveQuestPanel::DeclareFields(fields);
    fields.Add("discardButton", discardButton);
    fields.Operation("OnDiscardQuestButtonClick", &ActiveOpportunityQuestPanel::OnDiscardQuestButtonClick);
}

OpportunityQuest& ActiveOpportunityQuestPanel::Opportunity() const {
    // Show must have been given an OpportunityQuest, because the cast is dereferenced directly.
    return *As<OpportunityQuest>(quest);
}

void ActiveOpportunityQuestPanel::RefreshButtons() {
    ActiveQuestPanel::RefreshButtons();
    RefreshDiscardButton();
}

// Shows the button while discarding is allowed and books one refresh for the next moment that
// changes. If discarding opens at 12:50 and the quest expires at 13:00, a call at 12:00 hides the
// button and waits for 12:50; that refresh shows it and waits for 13:00.
void ActiveOpportunityQuestPanel::RefreshDiscardButton() {
    const bool canDiscard = Opportunity().CanDiscard(NowUtc());
    discardButton->SetActive(canDiscard);

    // RefreshButtons can run many times, and stopping the earlier wait keeps a single one pending.
    StopAllTasks();
    const std::optional<DateTime> nextChange =
        canDiscard ? quest->GetExpireTime() : Opportunity().GetEnableDiscardTime();
    // After expiry the opening time lies in the past, so this check ends the chain of refreshes.
    if (nextChange && *nextChange > NowUtc()) {
        StartTask(RefreshDiscardButtonAt(*nextChange));
    }
}

Task ActiveOpportunityQuestPanel::RefreshDiscardButtonAt(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    RefreshDiscardButton();
}

void ActiveOpportunityQuestPanel::OnDiscardQuestButtonClick() {
    GetUIController()
        ->CreateMenu<ConfirmMenu>(DISCARD_QUEST_CONFIRM_MENU)
        ->Show(Bind(this, &ActiveOpportunityQuestPanel::OnDiscardAnswered));
}

void ActiveOpportunityQuestPanel::OnDiscardAnswered(bool confirmed) {
    // The time is read afresh because the quest may have expired while the dialog was open. If the
    // discard is refused, the menu stays open.
    if (confirmed && Opportunity().TryDiscard(NowUtc())) {
        GetMenuBase()->Deactivate();
    }
}

void InactiveOpportunityQuestPanel::DeclareFields(Fields& fields) {
    QuestPanel::DeclareFields(fields);
    fields.Add("durationLabel", durationLabel);
    fields.Add("activeStartButton", activeStartButton);
    fields.Add("inactiveStartButton", inactiveStartButton);
}

void InactiveOpportunityQuestPanel::Show(const OpportunityQuestDescription& offer) {
    SetActive(true);
    SetQuestDescription(offer);

    // A duration below 1 means no time limit, the same threshold that
    // OpportunityQuest::GetExpireTime uses.
    durationLabel->SetActive(offer.duration >= 1);
    durationLabel->SetText(
        QuestMenuUtils::TextWithTime("QuestDuration", offer.duration, /*includeTrailingZeros=*/false));

    const bool canStart = offer.CanStart(*QuestManager::GetQuestItem(), NowUtc());
    activeStartButton->SetActive(canStart);
    inactiveStartButton->SetActive(!canStart);
}
