#pragma once

#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/foundation/geometry/Box3DInt.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/editing/tiles/FloorTileHandler.h"

class BoxCollider;
class ExpansionItem;
class FloorTilePreview;
class Room;
class TileEditingMode;

/// Shows the floor tiles of the land and the rooms, and runs the selection with which they are painted. A cell is the
/// point (x, 0, y). Painting is saved only when the editing ends.
class FloorTileManager : public Utils::SingletonBehaviour<FloorTileManager> {
public:
    /// What the pointer does: bring a tile in, pan or pick a cell, stretch the selection; Confirm follows that.
    enum class Mode { Drag, Navigate, Select, Confirm };

    const FloorTileHandler& GetFloorTileHandler() const { return floorTileHandler; }
    BoxCollider* GroundPlane() const { return groundPlane; }

    void DeserializeExpansionTiles(int layoutId);
    void SerializeExpansionTiles(ExpansionItem& expansion, int layoutId) const;
    void RefreshTiles();

    void EnableEditing(TileEditingMode& editing);
    /// Saves the grids that have changed.
    void DisableEditing(TileEditingMode& editing);

    void DragInitialize(FloorTileItemDescription& tile);
    void DragUpdate(Point3DInt position) { SetPreviewAt(position); }
    /// The tile that was dragged in is dropped here.
    void OnTileSelectionInitialize(Point3DInt position);
    /// Paints the cells of the selection that can be edited. A single cell then walks on the way it came.
    void OnConfirmPlacement();
    const Box3DInt& Selection() const { return selectionActive; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;

    Event<> ConfirmPlacementEvent;

private:
    void OnTileSelectionBegin(Point3DInt position);
    void OnTileSelectionUpdate(Point3DInt begin, Point3DInt end);
    void OnTileSelectionEnd(Point3DInt begin, Point3DInt end);
    void SetMode(Mode value);
    Vec3 GroundOnScreen() const;

    bool IsPositionEditable(Point3DInt position) const;
    Point3DInt NextAlongLine() const;
    void Paint(GridPosition cell);

    void SelectCell(Point3DInt position);
    void UpdateSelection(Point3DInt begin, Point3DInt end, const FloorTilePreview& activePreview);
    void SetPlacementConfirmation(const Box3DInt& box);
    FloorTilePreview& SetPreviewAt(Point3DInt position);
    FloorTilePreview& AddPreviewAt(Point3DInt position);
    void RemovePreviewAt(Point3DInt position);
    void RemoveAllPreviews();

    Ref<BoxCollider> groundPlane;
    Template previewTemplate;
    Color edgeColorPlacable;
    Color edgeColorUnpacable;

    FloorTileHandler floorTileHandler;
    FloorTileHandler::TileIds expansionTileIds;

    Mode mode = Mode::Drag;
    Ptr<FloorTileItemDescription> activeTileItemDescription;
    std::unordered_map<Point3DInt, Ref<FloorTilePreview>> previews;
    Ref<SceneObject> placementConfirmation;
    /// Null while the ground outside is being painted.
    Ref<Room> selectedRoom;
    /// It holds its far corner too.
    Box3DInt selectionActive;
    Point3DInt selectionActiveEnd;
    Point3DInt selectionLastEnd;
    Vec3 cameraPositionLast;
};
