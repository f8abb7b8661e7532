#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/rooms/RoomWallState.h"

class Material;

/// One cell of a room's wall. It faces into the room; Buildings/Walls/Segment shows what its template holds.
class RoomWall : public Component {
public:
    /// Counted from the room's lowest cell.
    GridPosition GetGridPosition() const { return gridPosition; }
    BuildingFacing Facing() const { return facing; }
    void SetPositionAndFacing(GridPosition cell, BuildingFacing side);

    /// Named after its template. Null until one is set.
    SceneObject* Content() const { return content; }
    void SetContent(const std::string& templateName);
    void RefreshWall();

    bool IsTopVisible() const { return topVisible; }
    void SetTopVisible(bool value);

    /// Null stands for the template's own material.
    Material* WallpaperMaterial(RoomWallSide side) const;
    void SetWallpaperMaterial(Material* material, RoomWallSide side);

private:
    void LoadContent(std::string templateName);
    void RefreshTopVisible();
    void SetSharedMaterial(RoomWallSide side);

    GridPosition gridPosition;
    BuildingFacing facing = BuildingFacing::LEFT;
    bool topVisible = true;
    Ref<SceneObject> content;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    std::array<Ptr<Material>, 2> wallpaperMaterials;
};
