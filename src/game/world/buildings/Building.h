#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "game/world/buildings/BaseItemBehaviour.h"
#include "game/world/buildings/IBuilding.h"

class BuildingItemLayout;
class ClipPlayer;
class GameActor;
class LocalPlayer;
class Room;

namespace Item {
class BuildingItem;
}

/// A building item in the scene: its look, its place on the grid, and the object that its behaviours sit on.
///  - The object's origin is the centre of the footprint.
///  - Moving or turning it changes the item's placement, but not the grid: take it off the map first.
///  - It may have no look, and then the operations on the look do nothing.
class Building : public BaseItemBehaviour, public IBuilding {
public:
    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

    // What it is, and whose.

    int Id() const override;
    SceneObject* GetSceneObject() const override { return Object(); }
    Item::BuildingItem* GetBuildingItem() const;
    BuildingItemDescription* GetBuildingItemDescription() const override;
    LocalPlayer* Owner() const;
    bool IsOwnedByPlayer(const LocalPlayer* player) const { return Owner() == player; }
    bool IsOwnedByCurrentlyViewedPlayer() const;
    bool IsEditable() const;
    bool IsBeingEdited() const;

    bool IsBuildable() const override;
    /// False until a building that has to be built has been unpacked.
    bool IsBuildingCompleted() const;
    void SetBuilt();

    WallBuilding* GetWallBuilding() const override;
    bool IsWallBuilding() const override;
    bool IsDoubleSidedWallBuilding() const override;
    IPathingModifier* PathingModifier() const override { return pathingModifier; }
    void SetPathingModifier(IPathingModifier* modifier) { pathingModifier = modifier; }

    // Where it stands.

    /// The placement that is shown. A building without one gets an empty one, which its item does not keep.
    BuildingItemLayout* GetBuildingItemLayout() const;
    void SetLayout(int layoutId);
    GridPosition Position() const override;
    GridPosition GetGridPosition() const { return Position(); }
    void SetPosition(GridPosition position) override;
    BuildingFacing Facing() const override;
    void SetFacing(BuildingFacing facing) override;
    /// Null outdoors.
    Room* GetRoom() const;

    void UpdateTransform() override;
    /// Shows the building there, without changing its placement.
    void UpdateTransform(GridPosition gridPosition, BuildingFacing facing);
    /// From the footprint's lowest corner to its centre.
    Vec2 GetPositionOffset(BuildingFacing facing) const;
    GridPosition GetGridPositionFromWorldPosition() const;

    GridRect BoundsOnGrid() const override { return GetBoundsOnGrid(); }
    GridRect GetBoundsOnGrid() const;
    GridRect GetBoundsOnGrid(BuildingFacing facing, GridPosition gridPosition) const;
    /// The footprint and the ring of cells around it.
    GridRect GetBoundsToRefreshPathFinding() const;

    void AddToMap(bool updatePathfinding);
    void RemoveFromMap(bool updatePathfinding);
    /// A path to any cell of the footprint or the ring around it.
    std::optional<std::vector<GridPosition>> FindPathToBuilding(
        int fromGridX, int fromGridY, bool findClosestPath,
        const std::vector<GridPosition>& gridPositionsExcluded = {}) const;
    void NotifyGameActorEntered(GameActor* gameActor) { GameActorEnteredEvent.Fire(gameActor); }

    // How it looks.

    /// The look, and its clip player.
    SceneObject* Content() const { return content; }
    ClipPlayer* ContentAnimation() const { return contentAnimation; }
    SceneObject* Shadow() const { return shadow; }
    /// Replaces the look, unless it is this one already.
    void SetBuildingPrefab(std::string_view prefabName);
    /// Goes back to the item's own look.
    void RefreshBuildingPrefab();
    void RefreshVisibility();

    bool HasContentAnimation(std::string_view name) const;
    void PlayContentAnimation(std::string_view name);
    void QueueContentAnimation(std::string_view name);
    bool IsContentAnimationPlaying(std::string_view name) const;
    /// These two play the container's clips, which move any look.
    void PlayAnimation(std::string_view name);
    void QueueAnimation(std::string_view name);

    /// Null when there is no such template.
    SceneObject* CreateEffect(std::string_view effectName) const;
    void ShowPlacingEffects();

    Event<> GridPositionUpdatedEvent;
    Event<> AddedToMapEvent;
    Event<> RemoveFromMapEvent;
    Event<GameActor*> GameActorEnteredEvent;
    Event<Building*> DestroyEvent;

private:
    Vec2Int SizeOnGrid(BuildingFacing facing) const;
    void RemoveLook();
    void InvalidatePaths() const;

    Ref<SceneObject> content;
    Ref<ClipPlayer> contentAnimation;
    Ref<ClipPlayer> buildingAnimation;
    Ref<SceneObject> shadow;
    Ref<IPathingModifier> pathingModifier;
    mutable Ptr<BuildingItemLayout> buildingItemLayout;
};
