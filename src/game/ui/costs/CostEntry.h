#pragma once

#include "game/ui/buttons/DoubleConfirmButton.h"

class CostDescription;
class GemSpendAnalyticsEvent;
class Label;

/// One cost of an upgrade: how far the player is with it, and a tick or a way to get the rest. See UI/Costs/CostEntry.
class CostEntry : public MenuElement {
public:
    /// Sent when the missing part is bought.
    void SetGemSpendEvent(Ptr<GemSpendAnalyticsEvent> event) { gemSpendEvent = event; }
    CostDescription* GetCostDescription() const { return costDescription; }
    void SetCostDescription(CostDescription* cost);
    void Refresh();

    /// The price of what is missing; null when that cannot be bought.
    Ptr<CostDescription> GetSkipCost() const;
    /// Buys the missing items, which journals the purchase.
    bool TryBuySkip();
    bool TryShowNotEnoughToSkip();
    void GotoBuyLink();

    void DeclareFields(Fields& fields) override;

    Event<> RefreshedEvent;
    Event<CostEntry*> BuyEvent;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> amountLabel;
    Ref<Label> nameLabel;
    Ref<SceneObject> tick;
    Ref<SceneObject> tipButton;
    Ref<SceneObject> buyLinkButton;
    Ref<SceneObject> skipButton;
    Ref<SceneObject> skipCostIconContainer;
    Ref<Label> skipCostLabel;
    Ref<SceneObject> infoContainer;
    Ptr<GemSpendAnalyticsEvent> gemSpendEvent;
    Ptr<CostDescription> costDescription;
};

/// Buys what the CostEntry around it lacks.
class CostEntryBuySkipButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};

/// Leads to where the currency of the CostEntry around it is sold.
class CostEntryBuyLinkButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
