#pragma once

#include "engine/base/OrderedMap.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"

/// Offers to buy the products that the player lacks for cash.
class NotEnoughProductsMenu : public PurchaseConfirmMenu {
public:
    /// How many of each are missing.
    using MissingProducts = OrderedMap<Ptr<ItemDescription>, int>;

    static NotEnoughProductsMenu* Create(const MissingProducts& missing, MenuBase* prevMenu, Callback confirmed);
    void ShowMissing(const MissingProducts& missing, MenuBase* prevMenu, Callback confirmed);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template missingProductEntryTemplate;
};

/// One missing product, and how many of it.
class NotEnoughtProductMenuEntry : public Component {
public:
    void SetMissingItem(ItemDescription* item, int count);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> countLabel;
    Ref<SceneObject> iconContainer;
};
