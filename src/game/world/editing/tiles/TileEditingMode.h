#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/physics/Geometry.h"
#include "game/foundation/geometry/Point3DInt.h"
#include "game/world/editing/EditingFrame.h"
#include "game/world/ground/GameMode.h"

class Building;
class FloorTileItemDescription;
class GameActor;

/// The mode in which floors are painted, seen from above. It turns the pointer into cells for the FloorTileManager.
class TileEditingMode : public GameMode, public IEditingMode {
public:
    static constexpr std::string_view HUD_GROUP = "TileEditMode";

    /// The tile follows the pointer until that is released.
    void DragInitialize(FloorTileItemDescription& tile);

    // Buildings and actors can be hidden until the mode ends. Debris, and what is not on the player's land, stays.

    void ToggleItemVisibility();
    void SetItemVisibility(bool visible);
    void SetBuildingVisibility(bool visible);
    void SetGameActorVisibility(bool visible);
    void RefreshBuildingVisibility(const Building& building) const;
    void RefreshGameActorVisibility(const GameActor& actor) const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

    /// Each gives the cell where the press began, and the last two the one under the pointer.
    Event<Point3DInt> OnTileSelectionBeginEvent;
    Event<Point3DInt, Point3DInt> OnTileSelectionUpdateEvent;
    Event<Point3DInt, Point3DInt> OnTileSelectionEndEvent;

private:
    void OnPress(bool isDown);
    void OnDrag();
    /// (-1, -1, -1) off the ground.
    static Point3DInt TileIndexFromRay(const Ray& ray);
    void OnGameActorCreated(GameActor* actor);
    Task RefreshNextFrame(Ref<GameActor> actor);
    void OnGameActorDestroyed(GameActor* actor);

    EditingFrame frame;
    Point3DInt selectionOrigin;
    /// Set while a tile is being dragged in.
    std::optional<Point3DInt> cursorPositionLast;
    bool showItems = true;
};
