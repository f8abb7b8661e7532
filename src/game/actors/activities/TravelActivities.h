#pragma once

// The ways into the world and out of it.

#include <functional>

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"

class ArriveAtHouseActivityDescription : public ActorActivityDescription {
public:
    int Priority() const override;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// A friend walks round the land to the mailbox, and greets the host there.
class ArriveAtHouseActivity : public ActorActivity {
protected:
    void StartActivity() override;
    void OnRemoved() override { targetGridPosition.Free(); }

private:
    CellClaim targetGridPosition;
};

class GoToPetHouseActivityDescription : public ActorActivityDescription {
public:
    using Callback = std::function<void(GameActor&)>;

    /// The callback may be empty.
    GoToPetHouseActivityDescription(GridPosition petHousePosition, float speed, Callback onArriveCallback);

    const GridPosition petHousePosition;
    const float speed;
    const Callback onArriveCallback;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// A pet walks home, and is destroyed there.
class GoToPetHouseActivity : public ActorActivity {
protected:
    void StartActivity() override;
};

class ExitSceneActivityDescription : public ActorActivityDescription {
public:
    int Priority() const override;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// An actor walks to the end of a pavement, and is destroyed there.
class ExitSceneActivity : public ActorActivity {
protected:
    void StartActivity() override;
};
