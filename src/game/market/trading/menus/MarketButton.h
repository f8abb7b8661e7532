#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

class Label;
class SaleNode;
class ServerErrorNode;

namespace Item {
class BuildableBuildingComponent;
}

/// The HUD's way to the market, with a badge of the sales waiting to be collected. It waits for the trading stall to
/// be unpacked.
class MarketButton : public Utils::SingletonBehaviour<MarketButton> {
public:
    void OnClick();
    /// The trading stall tells it of its works when it starts.
    void SetTradingStallBuildableBuildingComponent(Item::BuildableBuildingComponent* component);
    void UpdateBadge();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnUnpacked(Item::BuildableBuildingComponent* component);
    void OnMarketAnswer(ServerErrorNode* error);
    void OnSaleCollected(SaleNode* /*sale*/) { UpdateBadge(); }
    /// The own town's stall, if it has one.
    static Item::BuildableBuildingComponent* FindStallWorks(bool& hasStall);

    Ref<SceneObject> notificationGroup;
    Ref<Label> notificationLabel;
    Ref<Item::BuildableBuildingComponent> tradingStallBuildableBuildingComponent;
    bool hasStall = false;
};
