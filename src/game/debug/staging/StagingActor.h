#pragma once

#include "engine/scene/Component.h"
#include "game/debug/staging/DescriptionAttribute.h"
#include "game/debug/staging/StagingInterfaces.h"

class ActorDescription;
class AvatarItemDescription;
class BodyParts;
class GameActor;

namespace Item {
class GameActorItem;
}

namespace MovieStudio {

class MovieActorDescription;

/// A character of a staged scene: a game actor on the customers' model, dressed as its actor description says,
/// standing in the middle of its cell and turned to its facing. It stays where it is put.
class MovieActor : public Component, public Shared::IMovable, public Shared::IRotatable, public IDescriptionFields {
public:
    /// The game's description of such a character: a member of staff in exactly these clothes.
    static Ptr<ActorDescription> CreateActorDescription(const MovieActorDescription& actor);
    static Ptr<Item::GameActorItem> CreateGameActorItem(ActorDescription& description);

    void DeclareFields(Fields& fields) override;
    std::optional<DescriptionAttribute> DescriptionAttributeOf(std::string_view field) const override;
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
    /// Null without a description.
    GameActor* gameActor() const { return _gameActor; }

    int id = 0;

private:
    void Show();
    BodyParts* bodyParts();

    Ptr<ActorDescription> actorDescription;
    Ptr<Item::GameActorItem> actorItem;
    Ref<GameActor> _gameActor;
    Ref<SceneObject> _holder;
    Ref<BodyParts> _bodyParts;
    Ptr<MovieActorDescription> _description;
    BuildingFacing _facing = BuildingFacing::DOWN;
};

}  // namespace MovieStudio
