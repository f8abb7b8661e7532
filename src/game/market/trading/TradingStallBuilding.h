#pragma once

#include "engine/base/Handles.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"

class BuildableBuilding;
class MarketNode;
class ServerErrorNode;
class SingleMarketResponseNode;
class TradingStallBuildingDescription;

namespace Item {
class BuildableBuildingComponent;
class TradingStallBuildingComponent;
}  // namespace Item

/// The stall in a town, through which the market is reached. It shows goods while its owner has sales on offer.
class TradingStallBuilding : public BuildingComponentBehaviour {
public:
    TradingStallBuildingDescription* tradingStallBuildingDescription() const;
    /// Built and unpacked; a stall that needs no works is always built.
    bool IsCompleted() const;
    /// Idle, or with goods on it; a stall still being built keeps the look of its works.
    void RefreshBuildingPrefab();

    void OnStarted() override;

    Ptr<Item::TradingStallBuildingComponent> tradingStandBuildingComponent;

protected:
    virtual void OnStart() {}
    virtual void TryGetInitialSales() {}
    /// Whether the owner's stall holds goods on offer.
    virtual bool HasGoodsOnOffer() const { return false; }
    bool BelongsToViewedPlayer() const;

    Ref<BuildableBuilding> buildableBuilding;
};

/// The stall of the player's own town: it loads his market and opens the market menu.
class TradingStallBuildingLocal : public TradingStallBuilding {
public:
    static constexpr int TUTORIAL_SCRIPT_ID = 300004;

    bool ProcessClick() override;
    void OnDestroyed() override;

protected:
    void OnStart() override;
    void TryGetInitialSales() override;
    bool HasGoodsOnOffer() const override;

private:
    bool TryStartTutorial();
    bool AreConstructionRequirementsSatisfied() const;
    void OnUnpacked(Item::BuildableBuildingComponent* construction);
    void OnLevelUpdated();
    void OnMarketChanged(ServerErrorNode* error);

    Ref<Item::BuildableBuildingComponent> construction;
    bool listensToLevel = false;
};

/// The stall of a visited town: it loads that player's market, and opens the market menu on it.
class TradingStallBuildingVisit : public TradingStallBuilding {
public:
    bool ProcessClick() override;
    void OnDestroyed() override;

    Ptr<MarketNode> currentlyViewedPlayerMarket;

protected:
    void OnStart() override;
    void TryGetInitialSales() override;
    bool HasGoodsOnOffer() const override;

private:
    void OnGetStrangerSales(SingleMarketResponseNode& answer);
};
