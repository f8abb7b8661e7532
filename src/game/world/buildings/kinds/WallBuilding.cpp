/*
 * Lets a building stand in for a stretch of room wall and keeps walkers from crossing between
 * rooms through it. When the building starts, joins the map or leaves it, RefreshWall asks
 * RoomManager to rebuild the wall at each covered cell. GetWallPrefab answers which segment
 * belongs at a given cell and side. The pathing rules compare the rooms of the two cells.
 */
#include "game/world/buildings/kinds/WallBuilding.h"

#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/RoomManager.h"

void WallPrefabDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

void WallBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("wallPrefab", wallPrefabs);
    fields.ComparedText("wallPrefabs", [this] { return ListWallPrefabs(); });
}

OptionalText WallBuildingDescription::ListWallPrefabs() const {
    OptionalText lines;
    for (const WallPrefabDescription* segment : wallPrefabs) {
        // Joins the prefabs with line breaks and none at the end: "a" and "b" give "a\nb". An
        // empty list leaves the result without a value rather than an empty text.
        lines = lines ? *lines + "\n" + segment->prefab : segment->prefab;
    }
    return lines;
}

Ptr<Item::ItemComponent> WallBuildingDescription::CreateComponent() {
    return Make<Item::WallBuildingComponent>(this);
}

Component* Item::WallBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    WallBuilding* wall = object->Add<WallBuilding>();
    wall->wallBuildingComponent = this;
    return wall;
}

void WallBuilding::OnCreated() {
    // A door's rules come first, whichever of the two was added first.
    if (!GetBuilding()->PathingModifier()) {
        GetBuilding()->SetPathingModifier(this);
    }
}

void WallBuilding::OnStarted() {
    // A building still being edited is not refreshed here; the subscription below does it once the
    // building is added to the map.
    if (!GetBuilding()->IsBeingEdited()) {
        RefreshWall();
    }
    GetBuilding()->AddedToMapEvent.Subscribe(this, &WallBuilding::RefreshWall);
    GetBuilding()->RemoveFromMapEvent.Subscribe(this, &WallBuilding::RefreshWall);
}

WallBuildingDescription* WallBuilding::GetWallBuildingDescription() const {
    return static_cast<WallBuildingDescription*>(wallBuildingComponent->description.Get());
}

void WallBuilding::RefreshWall() {
    RoomManager* rooms = RoomManager::Instance();
    // A building without segments of its own replaces no wall, so there is nothing to rebuild.
    if (!rooms || !IsDoubleSided()) {
        return;
    }
    for (const GridPosition cell : GetBuilding()->GetBoundsOnGrid().GetGridPositions()) {
        rooms->RefreshWall(cell, GetBuilding()->Facing());
    }
}

OptionalText WallBuilding::GetWallPrefab(GridPosition position, BuildingFacing wallFacing) const {
    const std::vector<Ptr<WallPrefabDescription>>& segments = GetWallBuildingDescription()->wallPrefabs;
    const GridPosition offset = position - GetBuilding()->Position();
    // Measures how far along the wall the cell lies from the building's position, on x or y
    // depending on the facing. A distance past the last segment gives no prefab, as does an empty
    // segment list.
    const std::size_t distance = std::abs(BuildingFacingUtils::ShouldFlipDimension(wallFacing) ? offset.x : offset.y);
    if (distance >= segments.size()) {
        return std::nullopt;
    }
    // RIGHT and DOWN count the segments from the other end. With three segments, distance 2 picks
    // index 2 normally, but 3 - 1 - 2 = 0 when reversed.
    const bool isReversed = wallFacing == BuildingFacing::RIGHT || wallFacing == BuildingFacing::DOWN;
    return segments[isReversed ? segments.size() - 1 - distance : distance]->prefab;
}

bool WallBuilding::IsPassableFromSelf(int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) const {
    // A step within one room is allowed; a step that changes room would cross the wall and is
    // refused.
    return GameGrid::GetRoom({fromSelfGridX, fromSelfGridY}) == GameGrid::GetRoom({toGridX, toGridY});
}

bool WallBuilding::IsPassableToSelf(int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) const {
    // The rule is the same in both directions, so entering is checked as leaving with the cells
    // swapped.
    return IsPassableFromSelf(toSelfGridX, toSelfGridY, fromGridX, fromGridY);
}
