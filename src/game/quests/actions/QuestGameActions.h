#pragma once

#include "game/quests/actions/GameAction.h"

class Quest;
class QuestDescription;

/// Starts a story quest, if that can still be done.
class TryStartQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class TryStartQuestGameActionDescription : public GameActionKindDescription<TryStartQuestGameAction> {
public:
    explicit TryStartQuestGameActionDescription(QuestDescription* quest);

    const Ptr<QuestDescription> quest;
};

/// Opens the pop-up whose closing completes a quest.
class CompleteQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class CompleteQuestGameActionDescription : public GameActionKindDescription<CompleteQuestGameAction> {
public:
    CompleteQuestGameActionDescription(Quest* quest, bool debugComplete, int priority);

    const Ptr<Quest> quest;
    const bool debugComplete;
};

/// Opens the pop-up whose closing expires a quest, unless the player has finished its tasks meanwhile.
class ExpireQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class ExpireQuestGameActionDescription : public GameActionKindDescription<ExpireQuestGameAction> {
public:
    explicit ExpireQuestGameActionDescription(Quest* quest);

    const Ptr<Quest> quest;
};
