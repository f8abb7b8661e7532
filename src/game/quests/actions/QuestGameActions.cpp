#include "game/quests/actions/QuestGameActions.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/quests/menus/QuestEndMenus.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"

TryStartQuestGameActionDescription::TryStartQuestGameActionDescription(QuestDescription* quest)
    : GameActionDescription(GameActionPriority::START_QUEST), quest(quest) {}

GameAction* TryStartQuestGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<TryStartQuestGameAction>();
}

void TryStartQuestGameAction::StartGameAction() {
    QuestManager::GetQuestItem()->TryStartQuest(*GetDescription<TryStartQuestGameActionDescription>()->quest, NowUtc());
    OnGameActionCompleted();
}

CompleteQuestGameActionDescription::CompleteQuestGameActionDescription(Quest* quest, bool debugComplete, int priority)
    : GameActionDescription(priority), quest(quest), debugComplete(debugComplete) {}

GameAction* CompleteQuestGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<CompleteQuestGameAction>();
}

void CompleteQuestGameAction::StartGameAction() {
    const auto* request = GetDescription<CompleteQuestGameActionDescription>();
    QuestCompleteMenu::Create(*request->quest, request->debugComplete);
    OnGameActionCompleted();
}

ExpireQuestGameActionDescription::ExpireQuestGameActionDescription(Quest* quest) : quest(quest) {}

GameAction* ExpireQuestGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<ExpireQuestGameAction>();
}

void ExpireQuestGameAction::StartGameAction() {
    Quest& quest = *GetDescription<ExpireQuestGameActionDescription>()->quest;
    if (quest.CanExpireNow(NowUtc())) {
        QuestExpireMenu::Create(quest);
    }
    OnGameActionCompleted();
}
