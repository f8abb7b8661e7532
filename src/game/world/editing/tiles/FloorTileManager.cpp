/*
 * Keeps the tile ids of the land in expansionTileIds, draws them and the rooms' tiles through a
 * FloorTileHandler, and paints the selected cells. DragInitialize sets the tile that previews and
 * painting use, so it must come before a cell is selected. Dropping that tile leaves Drag mode,
 * and from then on a press pans, picks a cell or stretches the selection. Confirming stores the
 * ids and draws them at once, and DisableEditing hands them to the expansions and rooms for
 * saving.
 */
#include "game/world/editing/tiles/FloorTileManager.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/editing/GhostManager.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/FloorTilePreview.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomManager.h"

namespace {

constexpr int kGridSizeX = 42;
constexpr int kGridSizeZ = 48;
/// In viewport units: a press during which the view moves less was a tap.
constexpr float kCameraTolerance = 0.1f;
constexpr float kOverlayAlphaUnplacable = 0.4f;
constexpr float kTileOffsetY = -0.01f;
const Color NO_TINT(1, 1, 1);

GridPosition CellOf(Point3DInt point) {
    return {point.x, point.z};
}

std::vector<GridPosition> CellsOf(const Box3DInt& selection) {
    // A box's width is the distance between its corners, so a selection from x 3 to x 5 has width
    // 2 but covers 3 cells.
    return GridRect(selection.x, selection.z, selection.width + 1, selection.depth + 1).GetGridPositions();
}

/// One id for each of its cells, whatever is stored.
std::vector<int> StoredTiles(const ExpansionItem& expansion, int layoutId, std::size_t cellCount) {
    const ExpansionItemLayout* layout = expansion.GetLayout(layoutId);
    std::vector<int> ids = layout ? layout->tileGrid.TileIds() : std::vector<int>();
    // Missing ids become 0 and surplus ones are cut off, so callers can index by cell.
    ids.resize(cellCount);
    return ids;
}

}  // namespace

void FloorTileManager::DeclareFields(Fields& fields) {
    fields.Add("groundPlane", groundPlane);
    fields.Add("previewTemplate", previewTemplate);
    fields.Add("edgeColorPlacable", edgeColorPlacable);
    fields.Add("edgeColorUnpacable", edgeColorUnpacable);
}

void FloorTileManager::OnCreated() {
    RegisterInstance();
    floorTileHandler = FloorTileHandler(Object(), kTileOffsetY);
}

void FloorTileManager::OnStarted() {
    // The ids must be loaded first, since RefreshTiles draws from expansionTileIds.
    DeserializeExpansionTiles(LayoutManager::Instance()->DisplayLayoutId());
    RefreshTiles();
}

// Showing and saving.

void FloorTileManager::DeserializeExpansionTiles(int layoutId) {
    for (const ExpansionItem* expansion : ExpansionManager::Instance()->ExpansionItems()) {
        const std::vector<GridPosition> cells = expansion->GetExpansionDescription().bounds.GetGridPositions();
        const std::vector<int> ids = StoredTiles(*expansion, layoutId, cells.size());
        for (std::size_t index = 0; index < cells.size(); ++index) {
            // The order of GetGridPositions links ids to cells. SerializeExpansionTiles walks the
            // same order, and a change to only one of them would move the tiles.
            expansionTileIds[cells[index]] = ids[index];
        }
    }
}

void FloorTileManager::SerializeExpansionTiles(ExpansionItem& expansion, int layoutId) const {
    std::vector<int> ids;
    for (const GridPosition cell : expansion.GetExpansionDescription().bounds.GetGridPositions()) {
        const auto found = expansionTileIds.find(cell);
        ids.push_back(found == expansionTileIds.end() ? 0 : found->second);
    }
    // A grid that is missing, or of the wrong length, is no change of the player's.
    if (ids != StoredTiles(expansion, layoutId, ids.size())) {
        expansion.TrySaveTiles(layoutId, ids);
    }
}

void FloorTileManager::RefreshTiles() {
    const std::vector<Room*> rooms = RoomManager::Instance()->Rooms();
    floorTileHandler.RefreshTiles({}, expansionTileIds, {rooms.begin(), rooms.end()});
}

void FloorTileManager::EnableEditing(TileEditingMode& editing) {
    editing.OnTileSelectionBeginEvent.Subscribe(this, &FloorTileManager::OnTileSelectionBegin);
    editing.OnTileSelectionUpdateEvent.Subscribe(this, &FloorTileManager::OnTileSelectionUpdate);
    editing.OnTileSelectionEndEvent.Subscribe(this, &FloorTileManager::OnTileSelectionEnd);
    mode = Mode::Drag;
}

void FloorTileManager::DisableEditing(TileEditingMode& editing) {
    editing.OnTileSelectionBeginEvent.UnsubscribeAll(this);
    editing.OnTileSelectionUpdateEvent.UnsubscribeAll(this);
    editing.OnTileSelectionEndEvent.UnsubscribeAll(this);
    // The badge is set to null as well as destroyed, so that the next selection creates a new one.
    RemoveAllPreviews();
    Destroy(placementConfirmation);
    placementConfirmation = nullptr;

    for (ExpansionItem* expansion : ExpansionManager::Instance()->ExpansionItems()) {
        SerializeExpansionTiles(*expansion, LayoutManager::Instance()->DisplayLayoutId());
    }
    for (Room* room : RoomManager::Instance()->Rooms()) {
        room->ApplyTileChanges();
    }
}

// The pointer.

void FloorTileManager::SetMode(Mode value) {
    mode = value;
    // In Drag and Select the pointer moves a tile or the selection, so the ground must not pan
    // along with it.
    GameGround::Instance()->SetDragDisabled(mode == Mode::Drag || mode == Mode::Select);
    if (mode == Mode::Navigate) {
        // OnTileSelectionEnd measures the movement of the view from here to tell a tap from a pan.
        cameraPositionLast = GroundOnScreen();
    }
}

Vec3 FloorTileManager::GroundOnScreen() const {
    return Camera::Main()->WorldToViewport(groundPlane->Object()->Position());
}

void FloorTileManager::DragInitialize(FloorTileItemDescription& tile) {
    activeTileItemDescription = &tile;
    // Existing previews still show the former tile, and AddPreviewAt would not redraw them.
    RemoveAllPreviews();
    SetMode(Mode::Drag);
}

void FloorTileManager::OnTileSelectionInitialize(Point3DInt position) {
    SetMode(Mode::Navigate);
    SelectCell(position);
}

void FloorTileManager::OnTileSelectionBegin(Point3DInt position) {
    if (mode != Mode::Drag) {
        // A press inside the selection stretches it, and one outside pans or picks. Confirm mode
        // is left in the same way by the next press.
        SetMode(selectionActive.Contains(position) ? Mode::Select : Mode::Navigate);
    }
}

void FloorTileManager::OnTileSelectionUpdate(Point3DInt begin, Point3DInt end) {
    if (mode != Mode::Select) {
        return;
    }
    if (selectedRoom) {
        // With a room selected, the moving corner is held to the room's nearest cell, so the
        // pointer may leave the room without the selection following it there.
        end = IRoomExtension::GetClosestGridPositionInRoom(*selectedRoom, CellOf(end)).ToPoint3DInt();
    }
    end.y = 0;
    const Box3DInt stretched = Box3DInt::Hull(begin, end);
    if (stretched == selectionActive) {
        return;
    }
    // Covering both the old and the new box adds what is new and drops what is left over.
    // Shrinking from x 3..5 to 3..4 removes the preview at 5 and keeps the other two.
    for (const GridPosition cell : CellsOf(stretched + selectionActive)) {
        if (const Point3DInt point = cell.ToPoint3DInt(); stretched.Contains(point)) {
            AddPreviewAt(point);
        } else {
            RemovePreviewAt(point);
        }
    }
    // The end lies inside the new box, so this returns the preview that the loop has already
    // ensured.
    UpdateSelection(begin, end, AddPreviewAt(end));
}

void FloorTileManager::OnTileSelectionEnd(Point3DInt /*begin*/, Point3DInt end) {
    if (mode == Mode::Select) {
        SetMode(Mode::Confirm);
    } else if (mode == Mode::Navigate && glm::distance(GroundOnScreen(), cameraPositionLast) < kCameraTolerance) {
        SelectCell(end);
    }
}

// Painting.

bool FloorTileManager::IsPositionEditable(Point3DInt position) const {
    const Room* room = RoomManager::Instance()->FindRoomByGridPosition(CellOf(position));
    // The cell must belong to the selected room, or to no room when none is selected. One
    // selection therefore never paints both a room and the land around it.
    return GameGrid::IsGridPositionUnlocked(CellOf(position)) && room == selectedRoom.Get() &&
           (!room || room->IsEditable());
}

Point3DInt FloorTileManager::NextAlongLine() const {
    // A last end at the origin gives no direction, so the selection stays where it is.
    if (selectionLastEnd == Point3DInt::Zero()) {
        return selectionActiveEnd;
    }
    const Point3DInt way = selectionActiveEnd - selectionLastEnd;
    // Each axis moves by one cell at most. After (4, 0, 7) and then (5, 0, 7) the next cell is (6,
    // 0, 7), and confirming the same cell twice gives no movement.
    const Point3DInt next = Point3DInt::CreateXZ(Clamp(selectionActiveEnd.x + Clamp(way.x, -1, 1), 0, kGridSizeX),
                                                 Clamp(selectionActiveEnd.z + Clamp(way.z, -1, 1), 0, kGridSizeZ));
    return IsPositionEditable(next) ? next : selectionActiveEnd;
}

void FloorTileManager::OnConfirmPlacement() {
    const bool isOneCell = selectionActive.width == 0 && selectionActive.depth == 0;
    // A single cell that cannot be edited stops here, without sound or event. A larger selection
    // goes on and skips such cells one by one.
    if (mode == Mode::Drag || (isOneCell && !IsPositionEditable(selectionActiveEnd))) {
        return;
    }
    // This must be worked out before selectionLastEnd is overwritten, since the direction comes
    // from the old value.
    const Point3DInt next = isOneCell ? NextAlongLine() : selectionActiveEnd;
    for (const GridPosition cell : CellsOf(selectionActive)) {
        if (IsPositionEditable(cell.ToPoint3DInt())) {
            Paint(cell);
        }
    }
    selectionLastEnd = selectionActiveEnd;
    // Selecting replaces selectionActive, so it has to follow the painting loop. A larger
    // selection shrinks to its end cell.
    SelectCell(next);
    if (const GameSounds* sounds = GameSounds::Instance()) {
        Utils::AudioUtils::PlayOneShot(sounds->buildingPlace, AudioChannelType::Building);
    }
    SetMode(Mode::Navigate);
    ConfirmPlacementEvent.Fire();
}

// The id is stored even for an eraser, although the handler then shows nothing. Storing and
// drawing go together, so no RefreshTiles is needed afterwards.
void FloorTileManager::Paint(GridPosition cell) {
    if (selectedRoom) {
        IRoomExtension::UpdateTile(*selectedRoom, cell, activeTileItemDescription->id);
    } else {
        expansionTileIds[cell] = activeTileItemDescription->id;
    }
    floorTileHandler.PlaceTileAt(cell, *activeTileItemDescription);
}

// The selection.

void FloorTileManager::SelectCell(Point3DInt position) {
    // The argument is evaluated before the call, so the old previews are gone and selectedRoom is
    // set by the time the selection changes.
    UpdateSelection(position, position, SetPreviewAt(position));
}

void FloorTileManager::UpdateSelection(Point3DInt begin, Point3DInt end, const FloorTilePreview& activePreview) {
    selectionActiveEnd = end;
    selectionActive = Box3DInt::Hull(begin, end);
    // The condition is false for objects that carry a FloorTilePreview.
    GhostManager::Instance().FocusOn(activePreview.Object(), end.AsUnitBox(),
                                     [](const SceneObject& other) { return !other.Get<FloorTilePreview>(); });
    SetPlacementConfirmation(selectionActive);
}

void FloorTileManager::SetPlacementConfirmation(const Box3DInt& box) {
    if (!placementConfirmation) {
        placementConfirmation = Menus::CreateIngameUI("UI/Environment/FloorTileBadge", GameGround::Instance()->Object(),
                                                      UIFollow::NO_ANCHOR);
    }
    // The last cell is a whole unit wide, hence the 1. With Left 3 and Right 5 the middle is 9 / 2
    // = 4.5, halfway between 3 and 6.
    const float middleX = static_cast<float>(box.Left() + box.Right() + 1) / 2;
    placementConfirmation->Get<UIFollow>()->SetOffset(Vec3(middleX, 0, box.Back() + 1));
}

FloorTilePreview& FloorTileManager::SetPreviewAt(Point3DInt position) {
    RemoveAllPreviews();
    // The room must be set before the preview is added, because IsPositionEditable compares
    // against it when the colours are chosen.
    selectedRoom = RoomManager::Instance()->FindRoomByGridPosition(CellOf(position));
    return AddPreviewAt(position);
}

FloorTilePreview& FloorTileManager::AddPreviewAt(Point3DInt position) {
    Ref<FloorTilePreview>& preview = previews[position];
    // An existing preview is returned with its colours untouched. They stay right because
    // selectedRoom changes only in SetPreviewAt, after all previews are removed.
    if (!preview) {
        preview = Instantiate<FloorTilePreview>(previewTemplate, Object());
        preview->Object()->SetLocalPosition(Vec3(position.x, 0, position.z));
        const bool isEditable = IsPositionEditable(position);
        preview->Show(*activeTileItemDescription, isEditable ? edgeColorPlacable : edgeColorUnpacable,
                      isEditable ? NO_TINT : edgeColorUnpacable.WithAlpha(kOverlayAlphaUnplacable));
    }
    return *preview;
}

void FloorTileManager::RemovePreviewAt(Point3DInt position) {
    // A cell without a preview is ignored, which OnTileSelectionUpdate relies on when it walks the
    // joined boxes.
    if (const auto removed = previews.extract(position)) {
        DestroyNow(removed.mapped()->Object());
    }
}

void FloorTileManager::RemoveAllPreviews() {
    // Each pass extracts an entry, so the loop starts again from begin instead of keeping an
    // iterator.
    while (!previews.empty()) {
        RemovePreviewAt(previews.begin()->first);
    }
}
