#pragma once

#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridPosition.h"

class SceneObject;

// What the staging tool's handles can do to the things of a staged scene.
namespace MovieStudio::Shared {

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual SceneObject* GetSceneObject() const = 0;
};

class IMovable {
public:
    virtual ~IMovable() = default;
    virtual GridPosition position() const = 0;
    virtual void setPosition(GridPosition value) = 0;
    virtual SceneObject* GetSceneObject() const = 0;
    virtual Vec2Int size() const = 0;
};

class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual BuildingFacing facing() const = 0;
    virtual void setFacing(BuildingFacing value) = 0;
    virtual SceneObject* GetSceneObject() const = 0;
};

class IScalable {
public:
    virtual ~IScalable() = default;
    virtual GridPosition position() const = 0;
    virtual void setPosition(GridPosition value) = 0;
    virtual SceneObject* GetSceneObject() const = 0;
    virtual Vec2Int size() const = 0;
    /// Drags one edge by whole cells; the direction's x and z name the edge.
    virtual void Scale(GridPosition delta, Vec3 direction) = 0;
};

/// Tells whether the spot that a preview stands on would take what it previews.
class IToolPreview {
public:
    virtual ~IToolPreview() = default;
    virtual bool isValid() const = 0;
};

/// What the outline pass draws once a frame, found in one walk of the scene.
class IOutlined {
public:
    virtual ~IOutlined() = default;
    virtual void DrawGizmos() const = 0;
};

}  // namespace MovieStudio::Shared
