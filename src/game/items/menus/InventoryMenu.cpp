/*
 * Fills a grid with the contents of one storage and keeps it current while the menu is enabled.
 * Show stores the storage and activates the menu; enabling builds the entries and subscribes to
 * level-ups and market sales, and disabling undoes both. Each such event rebuilds the whole grid,
 * whereas a discard goes through the holder methods and touches just one slot and the capacity
 * bar.
 */
#include "game/items/menus/InventoryMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/server/ServerSettings.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

/// Sorts after every numbered slot.
constexpr const char* kLastSlotName = "z";

}  // namespace

void InventoryMenu::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("emptyEntryPrefab", emptyEntryPrefab);
    fields.Add("titleLabel", titleLabel);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("storageProgressBar", storageProgressBar);
    fields.Add("upgradeEnabledButton", upgradeEnabledButton);
    fields.Add("upgradeDisabledButton", upgradeDisabledButton);
    fields.Add("goToMarketEnabledButton", goToMarketEnabledButton);
    fields.Add("goToMarketDisabledButton", goToMarketDisabledButton);
    fields.Add("goToMarketDisabledLabel", goToMarketDisabledLabel);
    fields.Operation("OnGoToMarketButtonClick", &InventoryMenu::OnGoToMarketButtonClick);
}

void InventoryMenu::Show(Item::IngredientStorage* storage, MenuBase* prevMenu) {
    // Read before Activate, which would change the answer. A menu that was already open is not
    // enabled anew, so its entries have to be rebuilt by hand below.
    const bool wasShown = GetMenuBase()->IsShown();
    // Set before activation, because enabling the menu reads it to build the entries.
    ingredientStorage = storage;
    GetMenuBase()->Activate(prevMenu, true);
    storageProgressBar->SetIngredientStorage(storage);
    if (wasShown) {
        RefreshEntries();
    }
}

void InventoryMenu::OnStarted() {
    // OnEnabled does nothing until this flag is set, so the first fill and the first subscriptions
    // happen here. Later enablings do that work directly.
    started = true;
    OnEnabled();
}

void InventoryMenu::OnEnabled() {
    if (started) {
        RefreshEntries();
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.Subscribe(this, &InventoryMenu::OnLevelUpEvent);
        }
        // The manager may be absent, in which case the menu works without news of sales.
        if (TradingManager* market = TradingManager::Instance()) {
            market->createSaleEvent.Subscribe(this, &InventoryMenu::OnCreateSaleEvent);
        }
    }
}

// Mirrors OnEnabled: every subscription made there is dropped here, otherwise enabling the menu
// again would subscribe it twice.
void InventoryMenu::OnDisabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Unsubscribe(this, &InventoryMenu::OnLevelUpEvent);
    }
    if (TradingManager* market = TradingManager::Instance()) {
        market->createSaleEvent.Unsubscribe(this, &InventoryMenu::OnCreateSaleEvent);
    }
    MenuUtils::Clear(grid->Object());
}

void InventoryMenu::RefreshEntries() {
    MenuUtils::Clear(grid->Object());
    if (!ingredientStorage) {
        return;
    }
    const std::vector<Item::BaseItem*> items = ingredientStorage->GetContainedItems();
    // At least 1, since the line count below divides by it.
    const int perLine = std::max(grid->MaxPerLine(), 1);
    // Rounds up to whole lines. With 7 items and 3 per line, the minimum of 10 entries applies,
    // and (10 + 2) / 3 gives 4 lines. The extra one makes 5, so the loop creates 15 slots: 7
    // filled and 8 empty.
    const int filledLines = (std::max(static_cast<int>(items.size()), MIN_ENTRIES) + perLine - 1) / perLine;
    for (int i = 0; i < (filledLines + EXTRA_COLUMNS) * perLine; ++i) {
        const bool isFilled = i < std::ssize(items);
        SceneObject* slot = Instantiate(isFilled ? entryPrefab : emptyEntryPrefab, grid->Object());
        // Padded with zeros so that names sort as the numbers do: "002" comes before "010", where
        // "2" would come after "10".
        slot->SetName(fmt::format("{:03}", i));
        if (isFilled) {
            slot->Get<InventoryEntry>()->SetItem(As<Item::IngredientItem>(items[i]));
        }
    }
    // The replacement must be in place before the capacity text is fetched, as that text takes the
    // storage name from it.
    Texts::SetTempReplacementText(ID_STORAGE, Texts::Get(ingredientStorage->description->Name()));
    titleLabel->SetText(Texts::Get(ID_STORAGE_CAPACITY));
    RefreshButtons();
    RefreshCapacity();
    grid->Reposition();
    draggablePanel->ResetPosition();
}

void InventoryMenu::RefreshButtons() {
    // Tells only whether a further level exists, not whether the player can pay for it. The
    // upgrade menu judges that.
    const bool canGrow = ingredientStorage->GetNextUpgrade() != nullptr;
    upgradeEnabledButton->SetActive(canGrow);
    upgradeDisabledButton->SetActive(!canGrow);
    const TradingManager* market = TradingManager::Instance();
    // Without a trading manager the market counts as disabled.
    const bool hasMarket = market && market->IsMarketEnabled();
    goToMarketEnabledButton->SetActive(hasMarket);
    goToMarketDisabledButton->SetActive(!hasMarket);
    // While the market is open to the town, only the player's own stall is missing: the greyed button says so.
    const bool lacksStall = !hasMarket && ServerSettings().isMarketEnabled;
    MenuUtils::SetText(goToMarketDisabledLabel,
                       Texts::Get(lacksStall ? "StorageMarketNeedsStall" : "StorageGoToMarket"));
}

void InventoryMenu::RemoveEntry(InventoryEntry* entry) {
    entry->SetActive(false);
    Destroy(entry->Object());
    // An empty slot takes the place of the removed one, so the number of slots stays the same. Its
    // name puts it at the end, and the remaining entries move up.
    Instantiate(emptyEntryPrefab, grid->Object())->SetName(kLastSlotName);
    grid->Reposition();
}

void InventoryMenu::RefreshCapacity() {
    // Pending items stay in the count, as they do when the bar first receives its storage.
    storageProgressBar->RefreshCount(false);
}

void InventoryMenu::ShowUpgradeMenu() {
    Menus::inventoryUpgradeMenu->Show(ingredientStorage, GetMenuBase());
}

void InventoryMenu::OnGoToMarketButtonClick() {
    // Follows the server setting alone, not the player's own market state that RefreshButtons
    // looks at.
    if (ServerSettings().isMarketEnabled) {
        GetMenuBase()->Deactivate();
        Menus::marketMenu->OpenMenu();
    }
}

void InventoryUpgradeButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &InventoryUpgradeButton::OnClick);
}

void InventoryUpgradeButton::OnClick() {
    // The button must sit somewhere below an InventoryMenu, because the result is used without a
    // null check.
    auto* menu = Object()->GetInParents<InventoryMenu>();
    if (menu->GetIngredientStorage()->GetNextUpgrade()) {
        menu->ShowUpgradeMenu();
    }
}
