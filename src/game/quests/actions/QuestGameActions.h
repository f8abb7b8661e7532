#pragma once

#include "game/quests/actions/GameAction.h"

class Quest;
class QuestDescription;

/// Starts a story quest, if that can still be done.
class TryStartQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class TryStartQuestGameActionDescription : public GameActionDescription {
public:
    explicit TryStartQuestGameActionDescription(QuestDescription* quest);

    const Ptr<QuestDescription> quest;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Opens the pop-up whose closing completes a quest.
class CompleteQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class CompleteQuestGameActionDescription : public GameActionDescription {
public:
    CompleteQuestGameActionDescription(Quest* quest, bool debugComplete, int priority);

    const Ptr<Quest> quest;
    const bool debugComplete;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Opens the pop-up whose closing expires a quest, unless the player has finished its tasks meanwhile.
class ExpireQuestGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class ExpireQuestGameActionDescription : public GameActionDescription {
public:
    explicit ExpireQuestGameActionDescription(Quest* quest);

    const Ptr<Quest> quest;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};
