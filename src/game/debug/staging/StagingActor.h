#pragma once

#include "engine/scene/Component.h"
#include "game/debug/staging/StagingInterfaces.h"

class AvatarItemDescription;
class BodyParts;

namespace MovieStudio {

class MovieActorDescription;

/// A character of a staged scene: the customers' model, dressed as its actor description says, standing in the
/// middle of its cell and turned to its facing.
class MovieActor : public Component, public Shared::IMovable, public Shared::IRotatable {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    GridPosition position() const override;
    void setPosition(GridPosition cell) override;
    SceneObject* GetSceneObject() const override { return Object(); }
    Vec2Int size() const override { return {1, 1}; }
    BuildingFacing facing() const override { return _facing; }
    void setFacing(BuildingFacing value) override;

    MovieActorDescription* description() const { return _description; }
    void setDescription(MovieActorDescription* value);
    /// Puts one more item on, in place of those it clashes with.
    void OnChangeItem(AvatarItemDescription* item);
    SceneObject* puppet() const { return _puppet; }

    int id = 0;

private:
    void Show();
    BodyParts* bodyParts();

    Ref<SceneObject> _puppet;
    Ref<BodyParts> _bodyParts;
    Ptr<MovieActorDescription> _description;
    BuildingFacing _facing = BuildingFacing::DOWN;
};

}  // namespace MovieStudio
