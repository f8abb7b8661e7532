/*
 * Shows two of the player's storages as tabs of one menu, which a per-run reference keeps findable
 * until it is disabled and destroyed. Each tab's panel finds its storage once, at its start, then
 * rebuilds its grid at each enabling and clears it at each disabling. The base runs that cycle and
 * leaves the filling to the panels: the event's ingredients get whole lines of slots with spare
 * ones, the tokens at least one slot for each possible item. The event panel also rebuilds when
 * the event levels up.
 */
#include "game/guilds/events/menus/GuildStorageMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/DiscardMenus.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

// Greater in text order than any name that starts with a digit, so by name such an empty slot
// comes after the numbered ones.
constexpr const char* kLastSlotName = "z";
constexpr const char* kStorageText = "storage";

// Returns a reference, so that Show and OnDisabled can assign through it.
Ref<GuildStorageMenu>& OpenMenu() {
    return PerRun<Ref<GuildStorageMenu>>();
}

Item::IngredientStorage* FindLocalStorage(int storageId) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? Item::IngredientStorage::FindStorage(*player, storageId) : nullptr;
}

// Pads to three digits, 7 becoming "007", so that text order matches number order up to 999.
std::string SlotName(int index) {
    return fmt::format("{:03}", index);
}

void AddEmptySlot(const Template& emptyEntry, LayoutGrid& grid) {
    Instantiate(emptyEntry, grid.Object())->SetName(kLastSlotName);
}

}  // namespace

GuildStorageMenu* GuildStorageMenu::Show() {
    GuildStorageMenu* menu = OpenMenu();
    if (!menu) {
        menu = UIController::Instance()->CreateMenu<GuildStorageMenu>(MENU_PREFAB);
        OpenMenu() = menu;
    }
    // A menu already on screen only switches its tab; otherwise the tab is selected first and the
    // menu then activated with it.
    if (menu->GetMenuBase()->IsShown()) {
        menu->ShowEventItemsTab();
    } else {
        menu->tabbedPanelMenu->SetSelectedTab(menu->eventItemsTab);
        menu->GetMenuBase()->Activate();
    }
    return menu;
}

GuildStorageMenu* GuildStorageMenu::Instance() {
    return OpenMenu();
}

void GuildStorageMenu::DeclareFields(Fields& fields) {
    fields.Add("eventItemsTab", eventItemsTab);
    fields.Add("upgradeTokensTab", upgradeTokensTab);
    fields.Operation("ShowEventItemsTab", &GuildStorageMenu::ShowEventItemsTab);
    fields.Operation("ShowUpgradeTokensTab", &GuildStorageMenu::ShowUpgradeTokensTab);
}

void GuildStorageMenu::OnCreated() {
    tabbedPanelMenu = Object()->Get<TabbedPanelMenu>();
}

void GuildStorageMenu::ShowEventItemsTab() {
    tabbedPanelMenu->ShowTab(eventItemsTab);
}

void GuildStorageMenu::ShowUpgradeTokensTab() {
    tabbedPanelMenu->ShowTab(upgradeTokensTab);
}

void GuildStorageMenu::OnDisabled() {
    // Only the registered menu clears the reference, so a different one being disabled leaves it
    // alone.
    if (OpenMenu() == this) {
        OpenMenu() = nullptr;
    }
    Destroy(Object());
}

void GuildEventInventoryEntry::SetItem(Item::IngredientItem* item) {
    // Looked up before the base takes the item, so the component already matches while the base
    // works; a null item clears it.
    ingredientGuildEventComponent = item ? item->FindComponent<IngredientGuildEventComponent>() : nullptr;
    InventoryEntry::SetItem(item);
}

// What both tabs share.

void GuildStoragePanel::DeclareFields(Fields& fields) {
    fields.Add("storageProgressBar", storageProgressBar);
    fields.Add("grid", grid);
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("emptyEntryPrefab", emptyEntryPrefab);
    fields.Add("draggablePanel", draggablePanel);
    fields.Operation("ShowUpgradeMenu", &GuildStoragePanel::ShowUpgradeMenu);
}

// Sets the flag before it calls OnEnabled, which returns at once without it. The call is virtual,
// so the event panel's own version runs here and subscribes too.
void GuildStoragePanel::OnStarted() {
    started = true;
    ingredientStorage = FindLocalStorage(storageId);
    storageProgressBar->SetIngredientStorage(ingredientStorage);
    OnEnabled();
}

// An enabling before OnStarted has no storage to show yet and is skipped; OnStarted makes up for
// it.
void GuildStoragePanel::OnEnabled() {
    if (!started) {
        return;
    }
    RefreshEntries();
    RefreshCapacity();
}

void GuildStoragePanel::OnDisabled() {
    MenuUtils::Clear(grid->Object());
}

// Trades the removed entry for an empty slot, so the number of slots stays the same without a
// rebuild of the grid.
void GuildStoragePanel::RemoveEntry(InventoryEntry* entry) {
    entry->SetActive(false);
    Destroy(entry->Object());
    AddEmptySlot(emptyEntryPrefab, *grid);
    grid->Reposition();
}

void GuildStoragePanel::RefreshCapacity() {
    storageProgressBar->RefreshCount(false);
}

void GuildStoragePanel::ShowUpgradeMenu() {
    if (ingredientStorage) {
        Menus::inventoryUpgradeMenu->Show(ingredientStorage, GetMenuBase());
    }
}

// The event's ingredients.

GuildEventItemsPanel::GuildEventItemsPanel() : GuildStoragePanel(ZarvoConstants::EVENT_STORAGE_ID) {}

void GuildEventItemsPanel::DeclareFields(Fields& fields) {
    GuildStoragePanel::DeclareFields(fields);
    fields.Add("upgradeButton", upgradeButton);
}

void GuildEventItemsPanel::OnEnabled() {
    GuildStoragePanel::OnEnabled();
    GuildEventManager* events = GuildEventManager::Instance();
    // Waits for the start as the base does, since RefreshEntries works on the storage found there.
    if (started && events) {
        events->GuildEventLevelUpEvent.Subscribe(this, &GuildEventItemsPanel::RefreshEntries);
    }
}

void GuildEventItemsPanel::OnDisabled() {
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        // Dropped first, so that a level-up cannot refill the grid of a disabled panel.
        events->GuildEventLevelUpEvent.Unsubscribe(this, &GuildEventItemsPanel::RefreshEntries);
    }
    GuildStoragePanel::OnDisabled();
}

void GuildEventItemsPanel::RefreshEntries() {
    MenuUtils::Clear(grid->Object());
    const std::vector<Item::BaseItem*> items =
        ingredientStorage ? ingredientStorage->GetContainedItems() : std::vector<Item::BaseItem*>{};
    const int count = static_cast<int>(items.size());
    // At least 1, because the line length is a divisor below.
    const int perLine = std::max(grid->MaxPerLine(), 1);
    // Always a line more than the items need, so that there is room to see.
    const int wanted = std::max(count, MIN_ENTRIES) + EXTRA_COLUMNS * perLine;
    // Rounds up to whole lines: 18 wanted at 4 a line give 4 * ((18 + 3) / 4) = 20 slots.
    const int slots = perLine * ((wanted + perLine - 1) / perLine);
    for (int i = 0; i < slots; ++i) {
        const bool isFilled = i < count;
        SceneObject* slot = Instantiate(isFilled ? entryPrefab : emptyEntryPrefab, grid->Object());
        slot->SetName(SlotName(i));
        if (isFilled) {
            slot->Get<InventoryEntry>()->SetItem(As<Item::IngredientItem>(items[i]));
        }
    }
    upgradeButton->SetActive(ingredientStorage && ingredientStorage->GetNextUpgrade());
    grid->Reposition();
    draggablePanel->ResetPosition();
}

// The upgrade tokens.

GuildUpgradeTokensPanel::GuildUpgradeTokensPanel() : GuildStoragePanel(ZarvoConstants::STICKER_STORAGE_ID) {}

void GuildUpgradeTokensPanel::DeclareFields(Fields& fields) {
    GuildStoragePanel::DeclareFields(fields);
    fields.Operation("OnInfoButtonClick", &GuildUpgradeTokensPanel::OnInfoButtonClick);
    fields.Operation("OnGetMoreTokensButtonClick", &GuildUpgradeTokensPanel::OnGetMoreTokensButtonClick);
}

void GuildUpgradeTokensPanel::RefreshEntries() {
    MenuUtils::Clear(grid->Object());
    const std::vector<Item::BaseItem*> items =
        ingredientStorage ? ingredientStorage->GetContainedItems() : std::vector<Item::BaseItem*>{};
    int index = 0;
    for (Item::BaseItem* item : items) {
        SceneObject* slot = Instantiate(entryPrefab, grid->Object());
        slot->SetName(SlotName(index++));
        // A prefab without this entry type still takes up its slot, but is given no item.
        if (auto* entry = slot->Get<StickerInventoryEntry>()) {
            entry->SetItem(As<Item::IngredientItem>(item));
        }
    }
    // Goes on from the index after the last item: 3 items of 8 possible add 5 empty slots, and a
    // storage that holds all it can adds none.
    const int possible = ingredientStorage ? ingredientStorage->GetPossibleItemCount() : 0;
    for (; index < possible; ++index) {
        AddEmptySlot(emptyEntryPrefab, *grid);
    }
    grid->Reposition();
    Utils::WidgetUtils::SetPanelClippingWidthToSafeScreenWidth(&draggablePanel->GetPanel());
    draggablePanel->ResetPosition();
    // Without a storage, whatever replacement was set before stays.
    if (ingredientStorage) {
        Utils::LocalizationUtils::SetTempReplacementText(
            kStorageText, Utils::LocalizationUtils::Get(ingredientStorage->description->Name()));
    }
}

void GuildUpgradeTokensPanel::OnInfoButtonClick() {
    StickerInfoMenu::Create();
}

void GuildUpgradeTokensPanel::OnGetMoreTokensButtonClick() {
    GetMenuBase()->Deactivate();
    Menus::prizeTentMenu->Show();
}
