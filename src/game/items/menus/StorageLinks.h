#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

class MenuBase;

namespace Item {
class IngredientStorage;
}

/// Opens the menu that shows what a storage holds.
class ToolTipOpenStorageMenu : public ToolTipLink {
public:
    explicit ToolTipOpenStorageMenu(Ptr<Item::IngredientStorage> storage) : storage(storage) {}

    static void ShowMenuOf(Item::IngredientStorage* storage);

    void Open() override;

private:
    Ptr<Item::IngredientStorage> storage;
};

/// Opens the upgrade of a storage.
class ToolTipOpenUpgradeInventoryMenu : public ToolTipLink {
public:
    ToolTipOpenUpgradeInventoryMenu(Ptr<Item::IngredientStorage> storage, Ref<MenuBase> prevMenu)
        : storage(storage), prevMenu(prevMenu) {}

    void Open() override;

private:
    Ptr<Item::IngredientStorage> storage;
    Ref<MenuBase> prevMenu;
};
