#pragma once

#include "game/market/shop/cells/LockedShopEntry.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

namespace Item {
class BaseItem;
}

namespace Requirements {
class ItemCountBasedRequirement;
}

/// Also tells of a building whose number is limited by level.
class LockedBuildingEntry : public LockedShopEntry {
public:
    void SetShopItemDescription(ShopItemDescription* item) override;

    void DeclareFields(Fields& fields) override;

private:
    const Requirements::ItemCountBasedRequirement* FindCountLimit() const;
    void ShowCountLimit(const Requirements::ItemCountBasedRequirement& limit);

    Ref<Label> countLabel;
};

/// A floor tile or wallpaper that the player does not own. It is bought right here.
class LockedSinglePurchaseItemEntry : public LockedShopEntry {
public:
    void SetShopItemDescription(ShopItemDescription* item) override;
    void Buy();

    void DeclareFields(Fields& fields) override;

private:
    /// Null when nothing was bought, and then nothing is reported either.
    Item::BaseItem* PurchaseAndReport();

    Ref<SceneObject> buyButton;
};

class LockedSinglePurchaseItemBuyButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};
