#pragma once

#include "game/orders/jobs/CompleteJobActivity.h"
#include "game/quests/actions/GameAction.h"

class CompleteJobGameAction;

/// Has the avatar drop everything, an earlier hand-over included, and hand a served order over.
class CompleteJobGameActionDescription : public GameActionKindDescription<CompleteJobGameAction> {
public:
    explicit CompleteJobGameActionDescription(JobHandOver job)
        : GameActionKindDescription(GameActionPriority::TOP), job(std::move(job)) {}

    const JobHandOver job;
};

class CompleteJobGameAction : public GameAction {
public:
    void StartGameAction() override;
};
