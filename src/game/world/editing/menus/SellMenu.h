#pragma once

#include <functional>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

namespace Item {
class BuildingItem;
}

/// Offers to sell a building or to stash it. It only calls back, and asks again before a sale.
class SellMenu : public MenuElement {
public:
    using Choice = std::function<void(Item::BuildingItem*)>;

    void Show(Item::BuildingItem* offered, Choice sell, Choice stash, std::function<void()> cancel);
    void Sell();
    void Stash() { Choose(onStashItem); }
    void Cancel();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnSellConfirm(bool confirmed);
    void Choose(Choice& choice);

    Ref<SceneObject> iconContainer;
    Ref<Label> coinsLabel;
    Ref<SceneObject> sellButton;
    Ref<SceneObject> stashButton;
    /// Warns that a sale takes the building out of the other layouts too.
    Ref<SceneObject> sellAlert;

    Ptr<Item::BuildingItem> item;
    Choice onSellItem;
    Choice onStashItem;
    std::function<void()> onCancel;
};

namespace Menus {
inline constexpr Resident<SellMenu> sellMenu{"SellMenu"};
}
