#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/Description.h"

class GameActor;

/// Names one thing in the live scene, for a script step to point at. A kind lives with the feature that shows the
/// thing, and joins FindGameObjectXmlToTypeMappings there.
class FindGameObjectDescription : public Description {
public:
    /// Searches anew at each call. Null, and never a failure, when anything on the way is missing.
    virtual SceneObject* FindGameObject() const = 0;

protected:
    static SceneObject* ObjectOf(const Component* component) { return component ? component->Object() : nullptr; }
};

/// Names an actor.
class FindGameActorDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override;
    virtual GameActor* FindGameActor() const = 0;
};

/// A step without a finder finds nothing.
SceneObject* FindTarget(const FindGameObjectDescription* finder);
GameActor* FindActor(const FindGameActorDescription* finder);

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using FindGameObjectXmlToTypeMappings =
    DescriptionXmlToTypeMappings<FindGameObjectDescription, FindGameObjectDescription>;
using FindGameActorXmlToTypeMappings = DescriptionXmlToTypeMappings<FindGameActorDescription, FindGameActorDescription>;
