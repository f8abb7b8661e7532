/*
 * Turns pointer presses and drags into ground cells and hands them on in two ways: as selection
 * events, and as the position of a tile being dragged in. OnStarted() enables editing and
 * subscribes to actors, and OnExitMode() undoes both and shows whatever was hidden.
 * selectionOrigin carries the pressed cell from OnPress() to the later events, while
 * cursorPositionLast has a value only between DragInitialize() and the drop. showItems records
 * whether buildings and actors are hidden, and actors that appear or go away meanwhile are
 * adjusted to it.
 */
#include "game/world/editing/tiles/TileEditingMode.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/kinds/RemovableBuilding.h"
#include "game/world/editing/GhostManager.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/ground/GameGrid.h"

namespace {

// Passed on in the selection events like a real cell, so their listeners have to expect it.
constexpr Point3DInt kOffGround{-1, -1, -1};

// Switches the components and leaves the object itself active. Inactive children are included, so
// that a part activated later already has the right state.
void SetVisible(const SceneObject& object, bool visible) {
    for (Component* renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(visible);
    }
    for (Component* widget : object.GetAllInChildren<Widget>(Inactive::Include)) {
        widget->SetEnabled(visible);
    }
}

// Decided by the building's one grid position, not by its whole footprint.
bool IsHideable(const Building& building) {
    return GameGrid::IsGridPositionUnlocked(building.Position()) && !building.Object()->Get<RemovableBuilding>();
}

}  // namespace

void TileEditingMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &TileEditingMode::OnPress);
    fields.Operation("OnDrag", &TileEditingMode::OnDrag);
}

void TileEditingMode::OnCreated() {
    frame.HideHud(HUD_GROUP);
}

void TileEditingMode::OnStarted() {
    frame.LookStraightDown();
    frame.Show("UI/Editing/ScreenBorderBlue");
    FloorTileManager::Instance()->EnableEditing(*this);
    GameActorManager::Instance()->GameActorCreatedEvent.Subscribe(this, &TileEditingMode::OnGameActorCreated);
    // Actors that exist already raise no created event, so they are subscribed here; later ones
    // are handled in OnGameActorCreated().
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        actor->DestroyedEvent.Subscribe(this, &TileEditingMode::OnGameActorDestroyed);
    }
}

void TileEditingMode::OnExitMode() {
    GameActorManager::Instance()->GameActorCreatedEvent.UnsubscribeAll(this);
    // Covers the actors still listed. Those destroyed earlier were unsubscribed in
    // OnGameActorDestroyed().
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        actor->DestroyedEvent.UnsubscribeAll(this);
    }
    GhostManager::Instance().Restore();
    FloorTileManager::Instance()->DisableEditing(*this);
    // The toggle also sets showItems back to true, which SetItemVisibility() alone would not. A
    // RefreshNextFrame() still waiting then hides nothing.
    if (!showItems) {
        ToggleItemVisibility();
    }
    frame.Remove();
}

// The pointer.

void TileEditingMode::DragInitialize(FloorTileItemDescription& tile) {
    cursorPositionLast = GameGrid::GetMouseGridPositionOrDefault().ToPoint3DInt();
    FloorTileManager::Instance()->DragInitialize(tile);
    // OnDrag() reports only a change of cell, so without this first update the tile would get no
    // position until the pointer left the cell it started in.
    FloorTileManager::Instance()->DragUpdate(*cursorPositionLast);
}

Point3DInt TileEditingMode::TileIndexFromRay(const Ray& ray) {
    BoxCollider* groundPlane = FloorTileManager::Instance()->GroundPlane();
    if (!groundPlane) {
        MainController::LogAction("TileEditingMode.TileIndexFromRay() called while groundPlane is null.");
        return kOffGround;
    }
    // The ray ends at the camera's far clip distance; ground beyond that counts as a miss.
    const std::optional<RayHit> hit = groundPlane->Cast(ray, Camera::Main()->FarClip());
    return hit ? GridPosition::Under(hit->point).ToPoint3DInt() : kOffGround;
}

void TileEditingMode::OnPress(bool isDown) {
    using namespace Utils::InputUtils;
    // Holds for presses and releases alike: outside the view no event fires, and both stored
    // positions keep their values.
    if (IsOutOfViewFrustum(Vec3(GetCurrentTouchOrMouseScreenPosition(), 0))) {
        return;
    }
    const Point3DInt underPointer = TileIndexFromRay(MainCameraInputRay());
    if (isDown) {
        selectionOrigin = underPointer;
        OnTileSelectionBeginEvent.Fire(selectionOrigin);
        return;
    }
    // Taking the value and clearing it in one step lets a drag be dropped only once. The tile
    // lands on the last cell given to DragUpdate(), not on underPointer. Without a drag the value
    // is empty and only the end event follows.
    if (const std::optional<Point3DInt> dropped = std::exchange(cursorPositionLast, std::nullopt)) {
        FloorTileManager::Instance()->OnTileSelectionInitialize(*dropped);
    }
    OnTileSelectionEndEvent.Fire(selectionOrigin, underPointer);
}

void TileEditingMode::OnDrag() {
    const Point3DInt cursor = GameGrid::GetMouseGridPositionOrDefault().ToPoint3DInt();
    // Ten calls within one cell cause no DragUpdate(), but the selection event below still fires
    // ten times.
    if (cursorPositionLast && cursor != *cursorPositionLast) {
        cursorPositionLast = cursor;
        FloorTileManager::Instance()->DragUpdate(cursor);
    }
    OnTileSelectionUpdateEvent.Fire(selectionOrigin, TileIndexFromRay(Utils::InputUtils::MainCameraInputRay()));
}

// Hiding what stands on the floor.

void TileEditingMode::ToggleItemVisibility() {
    showItems = !showItems;
    SetItemVisibility(showItems);
}

// Leaves showItems as it is, so the refresh methods go on following the last toggle.
void TileEditingMode::SetItemVisibility(bool visible) {
    SetBuildingVisibility(visible);
    SetGameActorVisibility(visible);
}

void TileEditingMode::SetBuildingVisibility(bool visible) {
    for (const Building* building : BuildingManager::Instance()->Buildings()) {
        if (IsHideable(*building)) {
            SetVisible(*building->Object(), visible);
        }
    }
}

// Unlike buildings, actors are hidden wherever they stand.
void TileEditingMode::SetGameActorVisibility(bool visible) {
    for (const GameActor* actor : GameActorManager::Instance()->GameActors()) {
        SetVisible(*actor->Object(), visible);
    }
}

// Only ever hides. While items are shown it does nothing, so it can be called for a building at
// any time.
void TileEditingMode::RefreshBuildingVisibility(const Building& building) const {
    if (!showItems && IsHideable(building)) {
        SetVisible(*building.Object(), false);
    }
}

void TileEditingMode::RefreshGameActorVisibility(const GameActor& actor) const {
    if (!showItems) {
        SetVisible(*actor.Object(), false);
    }
}

void TileEditingMode::OnGameActorCreated(GameActor* actor) {
    actor->DestroyedEvent.Subscribe(this, &TileEditingMode::OnGameActorDestroyed);
    StartTask(RefreshNextFrame(actor));
}

// SetVisible() reaches only the renderers present when it runs, so the wait lets parts added
// during this frame be found. The actor can be gone by then, hence the test, and showItems is read
// after the wait, so a toggle in between counts.
Task TileEditingMode::RefreshNextFrame(Ref<GameActor> actor) {
    co_await NextFrame();
    if (actor) {
        RefreshGameActorVisibility(*actor);
    }
}

// Its object may go to a pool, and must not come out of that hidden.
void TileEditingMode::OnGameActorDestroyed(GameActor* actor) {
    // Without this, an actor that returns from a pool and is announced as created would be
    // subscribed a second time.
    actor->DestroyedEvent.UnsubscribeAll(this);
    if (!showItems) {
        SetVisible(*actor->Object(), true);
    }
}
