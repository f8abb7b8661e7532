#pragma once

#include "engine/scene/Component.h"

class ShopItemDescription;
class ShopPanel;
class Widget;

/// Holds an item's place in a shop panel. Its cell is made when the place first comes into view.
class VirtualShopEntry : public Component {
public:
    ShopItemDescription* GetShopItemDescription() const { return shopItemDescription; }
    /// Drops the cell that it has.
    void SetShopItemDescription(ShopItemDescription* item);
    void UpdateVisibility(ShopPanel& panel);

    void OnCreated() override;

private:
    Ptr<ShopItemDescription> shopItemDescription;
    Ref<SceneObject> entry;
    Ref<Widget> visibilityWidget;
};
