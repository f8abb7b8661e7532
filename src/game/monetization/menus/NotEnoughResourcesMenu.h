#pragma once

#include <optional>

#include "game/items/ResourceType.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class IAPDescription;
class IapLayoutsDescription;
class LayoutGrid;
class ScrollView;

/// Tells the player that he is short of a resource.
class NotEnoughResourcesMenu : public MenuElement {
public:
    /// `prevMenu` may be null. The amount is the whole price, not what is missing of it.
    void Show(MenuBase* prevMenu, ResourceType resourceType, std::optional<int> spendAmount);
};

class NotEnoughStickerMenu : public MenuElement {
public:
    void Show(MenuBase* prevMenu);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> openButton;
    Ref<LayoutGrid> buttonGrid;
};

/// Offers the products of the resource's layouts, and closes its menu once one has been bought.
class NotEnoughResourcesIapPanel : public MenuElement {
public:
    /// The cheapest pack of nothing but that resource, or null. Throws for any but Gold and Gems.
    static IAPDescription* GetBaseIapDescription(ResourceType resource);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void RefreshEntries();
    void AddEntries(const IapLayoutsDescription& layouts, IAPDescription* base);
    void OnReceiptValidated(bool success, IAPDescription* description);

    ResourceType resourceType = ResourceType::None;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    bool started = false;
};

namespace Menus {
inline constexpr Resident<NotEnoughResourcesMenu> notEnoughCoinMenu{"NotEnoughCoinMenu"};
inline constexpr Resident<NotEnoughResourcesMenu> notEnoughCashMenu{"NotEnoughCashMenu"};
inline constexpr Resident<NotEnoughResourcesMenu> notEnoughVoucherMenu{"NotEnoughVoucherMenu"};
inline constexpr Resident<NotEnoughStickerMenu> notEnoughStickerMenu{"NotEnoughStickerMenu"};
}  // namespace Menus
