#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Has the gift manager look at the social network's inbox now and then; the manager itself waits five minutes
/// between two loads.
class GiftInboxChecker : public Component {
public:
    static constexpr float CHECK_INTERVAL_SECONDS = 5;

    void OnStarted() override;

private:
    Task Check();
};
