#pragma once

#include <optional>
#include <vector>

#include "engine/base/Handles.h"
#include "game/world/ground/GridRect.h"

class GameActor;

/// Proposes cells to wander to.
class GridPositionProducer : public Managed {
public:
    virtual std::optional<GridPosition> GetGridPosition() = 0;
    virtual bool IsValidGridPosition(GridPosition cell) = 0;
    /// Works out anew what it proposes from.
    virtual void Refresh() {}
};

/// Proposes from a list, which it works out when first asked.
class GridPositionListProducer : public GridPositionProducer {
public:
    /// None from an empty list.
    std::optional<GridPosition> GetGridPosition() override;
    bool IsValidGridPosition(GridPosition cell) override;
    void Refresh() override { validGridPositions = FindCells(); }
    void SetDirty() { validGridPositions.reset(); }

protected:
    virtual std::vector<GridPosition> FindCells() const = 0;

private:
    const std::vector<GridPosition>& Cells();

    std::optional<std::vector<GridPosition>> validGridPositions;
};

/// The cells that an actor can reach in so many steps, but for doorways.
class RandomAvatarGridPositionProducer : public GridPositionListProducer {
public:
    /// All that can be reached from the middle of the land, wherever the actor is.
    static constexpr int kAnywhere = INT_MAX;

    RandomAvatarGridPositionProducer(GameActor* gameActor, int maxDistanceFromAvatar);

    /// The cell (0, 0) from an empty list.
    std::optional<GridPosition> GetGridPosition() override;

protected:
    std::vector<GridPosition> FindCells() const override;

private:
    Ref<GameActor> gameActor;
    int maxDistanceFromAvatar;
};

/// The free cells at the lowest corners of the working buildings.
class AvatarClearGridPositionProducer : public GridPositionListProducer {
protected:
    std::vector<GridPosition> FindCells() const override;
};

class RandomGridPositionFromBoundsProducer : public GridPositionProducer {
public:
    explicit RandomGridPositionFromBoundsProducer(const GridRect& bounds) : bounds(bounds) {}

    /// None from an empty rectangle.
    std::optional<GridPosition> GetGridPosition() override;
    bool IsValidGridPosition(GridPosition cell) override { return bounds.Contains(cell); }

private:
    GridRect bounds;
};

/// Any cell of the player's expansions and the default areas, once it has been refreshed.
class RandomShopperGridPositionProducer : public GridPositionProducer {
public:
    std::optional<GridPosition> GetGridPosition() override;
    /// Throws a std::logic_error: it only proposes.
    bool IsValidGridPosition(GridPosition cell) override;
    void Refresh() override;

private:
    std::vector<GridRect> bounds;
};
