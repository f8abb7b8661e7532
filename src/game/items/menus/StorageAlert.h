#pragma once

#include <string_view>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

namespace Item {
class IngredientStorage;
}

/// Says that a storage is full. It offers the upgrade, through the InventoryUpgradeMenu on its object, and the way to
/// the storage.
class StorageAlert : public MenuElement {
public:
    static constexpr const char* ID_STORAGE = "storage";
    static constexpr const char* STORAGE_HEADER = "Your storage is full!";
    static constexpr const char* STORAGE_SUBHEADER = "UseOrDiscardToMakeRoom";
    static constexpr const char* GOTO_BUTTON = "StorageAlertGoToStorage";

    void Show(Item::IngredientStorage* fullStorage, MenuBase* prevMenu = nullptr);

    void OnGoToStoreButtonClicked();
    void OnCloseButtonClicked() { SendInteraction("exitScreen"); }
    void OnUpgradeButtonClicked();
    void OnCostEntryButtonClick() { SendInteraction("buyItem"); }

    void DeclareFields(Fields& fields) override;

private:
    void SendInteraction(std::string_view action) const;

    Ref<Label> title;
    Ref<Label> label;
    Ref<Label> gotoStorageLabel;
    Ref<SceneObject> upgradeableContent;
    Ref<SceneObject> notUpgradeableContent;

    Ptr<Item::IngredientStorage> storage;
};

/// Says that a storage cannot grow any further.
class StorageLimitMenu : public MenuElement {
public:
    /// Hides the previous menu, and comes back to it.
    void Show(MenuBase* prevMenu);
};

namespace Menus {
inline constexpr Resident<StorageAlert> storageAlert{"StorageAlert"};
}
