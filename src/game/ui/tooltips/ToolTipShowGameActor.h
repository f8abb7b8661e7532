#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

class GameActor;
class SceneObject;

/// Takes the camera to an actor, and points an arrow at it for a while or until a menu opens.
class ToolTipShowGameActor : public ToolTipLink {
public:
    explicit ToolTipShowGameActor(Ref<GameActor> actor) : gameActor(actor) {}

    void Open() override;

private:
    void PointAtActor();

    Ref<GameActor> gameActor;
};
