#pragma once

#include <array>

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

/// <autoConnect>: a building, such as a fence, that joins up with its neighbours of the same kind.
class AutoConnectDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class AutoConnectComponent : public BuildingItemComponent {
public:
    explicit AutoConnectComponent(AutoConnectDescription* description) : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Shows the one piece of the look that fits the neighbours. A piece is named by the sum of its neighbours' numbers:
///
///     128   8  16
///       4   .   1      (+x to the right, +y upwards)
///      64   2  32
///
/// A look needs the pieces "0" to "15"; those with corners are optional.
class AutoConnect : public BuildingComponentBehaviour {
public:
    using Neighbours = std::array<Building*, 8>;

    void OnCreated() override;
    void OnStarted() override;

    void Refresh(bool refreshNeighbours);
    Neighbours GetMatchingAdjacentBuildings() const;
    Building* GetMatchingBuildingAtGridPosition(int gridX, int gridY) const;
    static int GetContentIndex(const Neighbours& neighbours);
    /// Without a piece that fits, the one that is shown stays.
    void SetContent(int index);
    SceneObject* GetContent(int index) const;
    SceneObject* ActiveContent() const { return activeContent; }
    static bool IsValidContent(const SceneObject& child);

private:
    void OnMapChanged() { Refresh(true); }

    Ref<SceneObject> activeContent;
};
