/*
 * Makes a building act as a door, both for path finding and on screen. The blocked cells are
 * stored for the unturned footprint, so each query turns a map cell back before looking it up.
 * Steps into and out of the door share one rule. An actor entering opens the door and starts a
 * timer that closes it, and every further entry starts the timer afresh.
 */
#include "game/world/buildings/kinds/DoorBuilding.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr std::string_view kOpenAnimation = "open";
constexpr std::string_view kCloseAnimation = "close";
constexpr float kSecondsOpen = 3;

/// Where a cell of the turned footprint lies in the unturned one.
GridPosition Unturned(GridPosition cell, Vec2Int size, BuildingFacing facing) {
    // The size is that of the unturned footprint. With a size of 3 by 1 facing UP, the turned
    // footprint is 1 by 3, and its cell (0, 2) becomes (3 - 1 - 2, 0) = (0, 0).
    switch (facing) {
        case BuildingFacing::UP:
            return {size.x - 1 - cell.y, cell.x};
        case BuildingFacing::RIGHT:
            return {size.x - 1 - cell.x, size.y - 1 - cell.y};
        case BuildingFacing::DOWN:
            return {cell.y, size.y - 1 - cell.x};
        default:
            return cell;
    }
}

void PlayIfPresent(Building& building, std::string_view clip) {
    if (building.HasContentAnimation(clip)) {
        building.PlayContentAnimation(clip);
    }
}

}  // namespace

void DoorBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    XmlElement element = fields.Element();
    if (fields.IsReading()) {
        // Clearing first makes a repeated read replace the cells instead of adding to them.
        blocks.clear();
        for (const XmlElement& block : element.Children("block")) {
            NoteElementRead(block);
            blocks.push_back({ParseIntXmlAttribute(block, "x"), ParseIntXmlAttribute(block, "y")});
        }
    } else if (fields.IsWriting()) {
        for (const GridPosition cell : blocks) {
            XmlElement block = element.AddChild("block");
            block.SetAttribute("x", std::to_string(cell.x));
            block.SetAttribute("y", std::to_string(cell.y));
        }
    }
    fields.ComparedText("blocks", [this] { return ListBlocks(); });
}

// Gives one line per cell, such as "x: 1 / y: 0", and no text at all when there are no blocks. The
// order is that of the list, so the same cells in another order give a different text.
OptionalText DoorBuildingDescription::ListBlocks() const {
    std::vector<std::string> lines;
    for (const GridPosition cell : blocks) {
        lines.push_back(fmt::format("x: {} / y: {}", cell.x, cell.y));
    }
    return lines.empty() ? std::nullopt : OptionalText(fmt::to_string(fmt::join(lines, "\n")));
}

Ptr<Item::ItemComponent> DoorBuildingDescription::CreateComponent() {
    return Make<Item::DoorBuildingComponent>(this);
}

Component* Item::DoorBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    DoorBuilding* door = object->Add<DoorBuilding>();
    // The component is set only after Add has returned, so OnCreated must not rely on it.
    door->doorBuildingComponent = this;
    return door;
}

void DoorBuilding::OnCreated() {
    GetBuilding()->SetPathingModifier(this);
    GetBuilding()->GameActorEnteredEvent.Subscribe(this, &DoorBuilding::OnGameActorEntered);
}

DoorBuildingDescription* DoorBuilding::GetDoorBuildingDescription() const {
    // The cast is unchecked and holds because DoorBuildingDescription creates this component with
    // itself as the description.
    return static_cast<DoorBuildingDescription*>(doorBuildingComponent->description.Get());
}

bool DoorBuilding::IsFacingAlignedY() const {
    return BuildingFacingUtils::ShouldFlipDimension(GetBuilding()->Facing());
}

// Takes map coordinates. For a door at (10, 5), 3 by 1 and facing UP, the cell (10, 7) lies at
// offset (0, 2) and is looked up as (0, 0).
bool DoorBuilding::IsBlocked(int gridX, int gridY) const {
    const Building* building = GetBuilding();
    const GridPosition cell = Unturned(GridPosition{gridX, gridY} - building->Position(),
                                       building->GetBuildingItemDescription()->Size(), building->Facing());
    const std::vector<GridPosition>& blocks = GetDoorBuildingDescription()->blocks;
    return std::ranges::find(blocks, cell) != blocks.end();
}

bool DoorBuilding::IsPassableFromSelf(int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) const {
    // Leaving is allowed exactly where entering from the same outside cell would be, so the two
    // cells are swapped and the blocks are tested on the door's own cell.
    return IsPassableToSelf(toGridX, toGridY, fromSelfGridX, fromSelfGridY);
}

bool DoorBuilding::IsPassableToSelf(int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) const {
    if (IsBlocked(toSelfGridX, toSelfGridY)) {
        return false;
    }
    // The blocks win over everything else. In a wall, the grid's answer for the other cell then
    // decides alone, and the facing is not consulted.
    if (GetBuilding()->GetWallBuilding()) {
        return GameGrid::HasDoorBuildingAtGridPosition(*this, {fromGridX, fromGridY});
    }
    // A door without a wall is crossed along one axis only. When it is aligned with y, a step from
    // (4, 2) to (4, 3) passes and one from (3, 3) to (4, 3) does not.
    return IsFacingAlignedY() ? toSelfGridX == fromGridX : toSelfGridY == fromGridY;
}

void DoorBuilding::OnGameActorEntered() {
    // Stopping the earlier task cancels its pending close. With entries at 0 and 2 seconds, the
    // door closes at 5 and not at 3.
    StopAllTasks();
    StartTask(OpenAndClose());
}

Task DoorBuilding::OpenAndClose() {
    // The flag outlives a stopped task, so an entry while the door is open extends the time
    // without playing the opening again.
    if (!isOpening) {
        isOpening = true;
        PlayIfPresent(*GetBuilding(), kOpenAnimation);
    }
    co_await Seconds(kSecondsOpen);
    // Cleared as the closing begins, so an actor who enters during that animation opens the door
    // again.
    isOpening = false;
    PlayIfPresent(*GetBuilding(), kCloseAnimation);
}
