#pragma once

#include <tuple>
#include <vector>

#include "game/debug/staging/DescriptionAwareComponent.h"
#include "game/debug/staging/MovieActorDescription.h"
#include "game/debug/staging/StagingInterfaces.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/rooms/RoomWallState.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

class IRoom;

// Where the next thing of a staged scene would go, outlined in yellow where it fits and in red where it does not.
namespace MovieStudio::Shared {

/// What every preview shares: its cell, and the outline it draws into the editor's gizmos.
class PreviewCell {
public:
    void DeclareCell(Fields& fields);

protected:
    GridPosition cell;
};

class ActorPreview : public DescriptionAwareComponent<MovieActorDescription>,
                     public IToolPreview,
                     public IOutlined,
                     public PreviewCell {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    GridPosition position() const { return cell; }
    void setPosition(GridPosition value) { cell = value; }

    BuildingFacing facing = BuildingFacing::LEFT;
};

class BuildingPreview : public DescriptionAwareComponent<BuildingItemDescription>,
                        public IToolPreview,
                        public IOutlined,
                        public PreviewCell {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    GridPosition position() const { return cell; }
    /// A wall building turns to a facing that fits there.
    void setPosition(GridPosition value);

    BuildingFacing facing = BuildingFacing::LEFT;
};

class RoomPreview : public Component, public IToolPreview, public IOutlined, public PreviewCell {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    GridPosition position() const { return cell; }
    void setPosition(GridPosition value) { cell = value; }

    Vec2Int size{1, 1};
};

class TilePreview : public DescriptionAwareComponent<FloorTileItemDescription>,
                    public IToolPreview,
                    public IOutlined,
                    public PreviewCell {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    GridPosition position() const { return cell; }
    void setPosition(GridPosition value) { cell = value; }
};

class WallpaperPreview : public DescriptionAwareComponent<WallpaperItemDescription>,
                         public IToolPreview,
                         public IOutlined,
                         public PreviewCell {
public:
    using Wall = std::tuple<const IRoom*, BuildingFacing, RoomWallSide>;

    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    GridPosition position() const { return cell; }
    void setPosition(GridPosition value) { cell = value; }

    /// The walls that the wallpaper would cover.
    std::vector<Wall> walls;
};

/// Draws every preview of the scene into the gizmos, and shows their lines, once a frame.
class StagingOutlines : public Component {
public:
    void OnLateFrame() override;
    /// Each preview draws afresh into the shared drawing state.
    static void DrawAll(const SceneObject& root);

private:
    void ShowLines();

    Ref<SceneObject> container;
};

}  // namespace MovieStudio::Shared
