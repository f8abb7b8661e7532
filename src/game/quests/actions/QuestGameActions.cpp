/*
 * Carries out quest steps when their turn in the queue comes. All three actions complete within
 * StartGameAction, so none stays current while its pop-up is open; what can hold back the next
 * action then is the queue's own check for an active menu.
 */
#include "game/quests/actions/QuestGameActions.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/menus/QuestEndMenus.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"

TryStartQuestGameActionDescription::TryStartQuestGameActionDescription(QuestDescription* quest)
    : GameActionKindDescription(GameActionPriority::START_QUEST), quest(quest) {}

void TryStartQuestGameAction::StartGameAction() {
    // The time is read now and not on queueing, so the quest is judged as it stands when its turn
    // comes.
    QuestManager::GetQuestItem()->TryStartQuest(*GetDescription<TryStartQuestGameActionDescription>()->quest, NowUtc());
    OnGameActionCompleted();
}

CompleteQuestGameActionDescription::CompleteQuestGameActionDescription(Quest* quest, bool debugComplete, int priority)
    : GameActionKindDescription(priority), quest(quest), debugComplete(debugComplete) {}

void CompleteQuestGameAction::StartGameAction() {
    const auto* request = GetDescription<CompleteQuestGameActionDescription>();
    QuestCompleteMenu::Create(*request->quest, request->debugComplete);
    OnGameActionCompleted();
}

ExpireQuestGameActionDescription::ExpireQuestGameActionDescription(Quest* quest) : quest(quest) {}

void ExpireQuestGameAction::StartGameAction() {
    Quest& quest = *GetDescription<ExpireQuestGameActionDescription>()->quest;
    // Asked at the start, since the quest can change while the action waits. If the answer is no,
    // no menu is made and the action just ends.
    if (quest.CanExpireNow(NowUtc())) {
        QuestExpireMenu::Create(quest);
    }
    OnGameActionCompleted();
}
