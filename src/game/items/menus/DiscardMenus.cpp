/*
 * Dialogs that stand between a discard button and the discard itself, plus an information dialog
 * on stickers. Create opens a dialog and hands it the entry, Show fills in the icon and the
 * choices, and a confirming click closes the dialog before it calls the entry's virtual Discard.
 * The entry thus decides what discarding means, and the dialogs change no item counts themselves.
 */
#include "game/items/menus/DiscardMenus.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/events/menus/GuildStorageMenu.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/market/trading/TradableDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/server/ServerSettings.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Clears the container first, so that showing another entry does not stack a second icon on the
// first. The entry must already have its item.
void ShowItemOf(const InventoryEntry& entry, SceneObject* container) {
    MenuUtils::Clear(container);
    entry.GetIngredientItem()->CreateIcon(container);
}

// Takes either kind of entry, because Discard is virtual: a sticker entry is traded in, a plain
// one loses a unit. Without an entry the dialog merely closes.
void CloseAndDiscard(const MenuElement& menu, InventoryEntry* entry) {
    menu.GetMenuBase()->Deactivate();
    if (entry) {
        entry->Discard();
    }
}

}  // namespace

// The entry must not be null, since Show reads its item at once.
ItemDiscardConfirmMenu* ItemDiscardConfirmMenu::Create(InventoryEntry* entry) {
    auto* menu = UIController::Instance()->CreateMenu<ItemDiscardConfirmMenu>("UI/Menu/ItemDiscardConfirmMenu");
    menu->Show(entry);
    return menu;
}

void ItemDiscardConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("sellInMarketButton", sellInMarketButton);
    fields.Operation("OnDiscardButtonClick", &ItemDiscardConfirmMenu::OnDiscardButtonClick);
    fields.Operation("OnSellButtonClick", &ItemDiscardConfirmMenu::OnSellButtonClick);
}

void ItemDiscardConfirmMenu::Show(InventoryEntry* entry) {
    inventoryEntry = entry;
    ShowItemOf(*entry, iconContainer);
    const TradingManager* market = TradingManager::instance();
    const Item::IngredientItem* item = entry->GetIngredientItem();
    const TradableComponent* tradable = item ? item->Tradable() : nullptr;
    // Stays null both for an item that cannot be traded and for one without sell requirements. The
    // check on tradable below tells the two apart.
    const Requirements::RequirementGroup* requirements =
        tradable ? tradable->tradableDescription->sellRequirements.Get() : nullptr;
    // The button needs an enabled market, a tradable item and satisfied requirements. Having no
    // requirements counts as satisfied, so a tradable item without any shows the button whenever
    // the market is enabled.
    sellInMarketButton->SetActive(market && market->IsMarketEnabled() && tradable &&
                                  (!requirements || requirements->IsSatisfied()));
}

void ItemDiscardConfirmMenu::OnDiscardButtonClick() {
    CloseAndDiscard(*this, inventoryEntry);
}

void ItemDiscardConfirmMenu::OnSellButtonClick() {
    // Asked again at the click, as the button's state dates from when the dialog was shown. If the
    // setting is off, the click does nothing and the dialog stays open.
    if (ServerSettings().isMarketEnabled) {
        GetMenuBase()->Deactivate();
        Item::IngredientItem* item = inventoryEntry ? inventoryEntry->GetIngredientItem() : nullptr;
        Menus::marketMenu->TryToSell(item);
    }
}

StickerDiscardConfirmMenu* StickerDiscardConfirmMenu::Create(StickerInventoryEntry* entry) {
    auto* menu = UIController::Instance()->CreateMenu<StickerDiscardConfirmMenu>("UI/Menu/StickerDiscardConfirmMenu");
    menu->Show(entry);
    return menu;
}

void StickerDiscardConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("rewardLabel", rewardLabel);
    fields.Operation("OnDiscardButtonClick", &StickerDiscardConfirmMenu::OnDiscardButtonClick);
}

void StickerDiscardConfirmMenu::Show(StickerInventoryEntry* entry) {
    stickerInventoryEntry = entry;
    ShowItemOf(*entry, iconContainer);
    const Item::StickerComponent* sticker = entry->GetStickerComponent();
    // Created for a single unit, to match the one that Discard trades in. These loots serve the
    // display only and are not applied to the player.
    const Ptr<Loots> loots = sticker ? sticker->CreateDiscardLoots(1) : nullptr;
    // An item that is no sticker, or one that yields no loots, passes a null reward here.
    MenuUtils::SetLootReward(loots ? loots->GetReward<LootReward>() : nullptr, rewardIconContainer, rewardLabel);
}

void StickerDiscardConfirmMenu::OnDiscardButtonClick() {
    CloseAndDiscard(*this, stickerInventoryEntry);
}

StickerInfoMenu* StickerInfoMenu::Create() {
    return UIController::Instance()->CreateMenu<StickerInfoMenu>("UI/Menu/StickerInfoMenu");
}

void StickerInfoMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnPrizeTentButtonClick", &StickerInfoMenu::OnPrizeTentButtonClick);
}

void StickerInfoMenu::OnPrizeTentButtonClick() {
    GetMenuBase()->Deactivate();
    // The guild storage menu may not exist. If it does, it is closed as well, before the prize
    // tent opens.
    if (GuildStorageMenu* storage = GuildStorageMenu::Instance()) {
        storage->GetMenuBase()->Deactivate();
    }
    Menus::prizeTentMenu->Show();
}
