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

/// What every preview shares: the component that it is, a `Base`, the cell it stands on, whether that spot would take
/// what it previews, and the outline it draws into the editor's gizmos.
template <class Base>
class Preview : public Base, public IToolPreview, public IOutlined {
public:
    void DeclareFields(Fields& fields) override {
        Base::DeclareFields(fields);
        fields.Add("cellX", cell.x);
        fields.Add("cellY", cell.y);
    }

    GridPosition position() const { return cell; }
    virtual void setPosition(GridPosition value) { cell = value; }

protected:
    GridPosition cell;
};

class ActorPreview : public Preview<DescriptionAwareComponent<MovieActorDescription>> {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    BuildingFacing facing = BuildingFacing::LEFT;
};

class BuildingPreview : public Preview<DescriptionAwareComponent<BuildingItemDescription>> {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    /// A wall building turns to a facing that fits there.
    void setPosition(GridPosition value) override;

    BuildingFacing facing = BuildingFacing::LEFT;
};

class RoomPreview : public Preview<Component> {
public:
    void DeclareFields(Fields& fields) override;
    bool isValid() const override;
    void DrawGizmos() const override;

    Vec2Int size{1, 1};
};

class TilePreview : public Preview<DescriptionAwareComponent<FloorTileItemDescription>> {
public:
    bool isValid() const override;
    void DrawGizmos() const override;
};

class WallpaperPreview : public Preview<DescriptionAwareComponent<WallpaperItemDescription>> {
public:
    using Wall = std::tuple<const IRoom*, BuildingFacing, RoomWallSide>;

    bool isValid() const override;
    void DrawGizmos() const override;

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
