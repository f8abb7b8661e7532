#pragma once

#include "game/orders/jobs/CompleteJobActivity.h"
#include "game/quests/actions/GameAction.h"

/// Has the avatar drop everything, an earlier hand-over included, and hand a served order over.
class CompleteJobGameActionDescription : public GameActionDescription {
public:
    explicit CompleteJobGameActionDescription(JobHandOver job)
        : GameActionDescription(GameActionPriority::TOP), job(std::move(job)) {}

    const JobHandOver job;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class CompleteJobGameAction : public GameAction {
public:
    void StartGameAction() override;
};
