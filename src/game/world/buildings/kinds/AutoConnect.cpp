/*
 * Picks which numbered child of a building's look is visible, from the buildings with the same id
 * in the eight cells around it. Each matching neighbour sets one bit, and the resulting number is
 * the name of the child to show. A change on the map refreshes the piece itself and then its
 * neighbours, one step deep.
 */
#include "game/world/buildings/kinds/AutoConnect.h"

#include "engine/base/Text.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"

namespace {

/// In the order of their bits.
constexpr std::array<GridPosition, 8> kNeighbourSteps = {
    {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
// Bits 0 to 3 are the sides and bits 4 to 7 the corners, which gives 16 ways to leave corners out.
constexpr int kFirstCornerBit = 4;
constexpr int kCornerCombinations = 16;

}  // namespace

Ptr<Item::ItemComponent> AutoConnectDescription::CreateComponent() {
    return Make<Item::AutoConnectComponent>(this);
}

Component* Item::AutoConnectComponent::CreateGameObjectComponent(SceneObject* object) {
    return object->Add<AutoConnect>();
}

// All numbered pieces start hidden, because SetContent later hides only the piece it showed
// itself. Children with other names are left as they are.
void AutoConnect::OnCreated() {
    const SceneObject* look = GetBuilding()->Content();
    if (!look) {
        return;
    }
    for (SceneObject* child : look->Children()) {
        if (IsValidContent(*child)) {
            child->SetActive(false);
        }
    }
}

void AutoConnect::OnStarted() {
    // A piece that was created straight on the map got there before it listened, so its neighbours do not know of it.
    Refresh(true);
    GetBuilding()->AddedToMapEvent.Subscribe(this, &AutoConnect::OnMapChanged);
    GetBuilding()->RemoveFromMapEvent.Subscribe(this, &AutoConnect::OnMapChanged);
}

void AutoConnect::Refresh(bool refreshNeighbours) {
    const Neighbours neighbours = GetMatchingAdjacentBuildings();
    // A piece that is being moved or has been removed does not occupy its cell, so it shows "0".
    // Its neighbours are refreshed all the same.
    const bool isOnMap = GameGrid::GetBuildingAtGridPosition(GetBuilding()->Position()) == GetBuilding();
    SetContent(isOnMap ? GetContentIndex(neighbours) : 0);
    if (!refreshNeighbours) {
        return;
    }
    for (const Building* neighbour : neighbours) {
        if (AutoConnect* piece = neighbour ? neighbour->Object()->Get<AutoConnect>() : nullptr) {
            // Passing false stops the spread here; with true, two adjacent pieces would refresh
            // each other without end.
            piece->Refresh(false);
        }
    }
}

AutoConnect::Neighbours AutoConnect::GetMatchingAdjacentBuildings() const {
    Neighbours neighbours{};
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const GridPosition cell = GetBuilding()->Position() + kNeighbourSteps[i];
        neighbours[i] = GetMatchingBuildingAtGridPosition(cell.x, cell.y);
    }
    return neighbours;
}

Building* AutoConnect::GetMatchingBuildingAtGridPosition(int gridX, int gridY) const {
    Building* other = As<Building>(GameGrid::GetBuildingAtGridPosition({gridX, gridY}));
    return other && other->Id() == GetBuilding()->Id() ? other : nullptr;
}

// Neighbours to the right, above and at the upper right set bits 0, 3 and 4: 1 + 8 + 16 = 25.
int AutoConnect::GetContentIndex(const Neighbours& neighbours) {
    int index = 0;
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        index |= neighbours[i] ? 1 << i : 0;
    }
    return index;
}

void AutoConnect::SetContent(int index) {
    SceneObject* piece = nullptr;
    // Tries the exact number first, then drops corners until a piece exists; the sides are never
    // dropped. For 49 (right side, two corners) the names tried are 49, 33, 17 and 1, and further
    // rounds only repeat these.
    for (int dropped = 0; dropped < kCornerCombinations && !piece; ++dropped) {
        piece = GetContent(index & ~(dropped << kFirstCornerBit));
    }
    if (!piece || piece == activeContent) {
        return;
    }
    if (activeContent) {
        activeContent->SetActive(false);
    }
    activeContent = piece;
    piece->SetActive(true);
}

SceneObject* AutoConnect::GetContent(int index) const {
    const SceneObject* look = GetBuilding()->Content();
    return look ? Utils::SceneObjectUtils::FindChildWithName(look, std::to_string(index)) : nullptr;
}

bool AutoConnect::IsValidContent(const SceneObject& child) {
    return ParseInt(child.Name()).has_value();
}
