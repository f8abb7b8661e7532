/*
 * Draws the player's own stall as a grid of slot entries and keeps it in step with the server. The
 * slots come from the market view that TradingManager holds. Its events arrive here once
 * AddListeners has run: most successes need no redraw, a failure generally closes the menu, and
 * two cases ask for the stall again and redraw it when it arrives. What is drawn also depends on
 * the menu's salesDisplayedType, which the friends', world and character lists change too, so it
 * has to be set before a refresh.
 */
#include "game/market/trading/menus/MarketMenu.h"
#include "game/market/trading/menus/MarketMenuUtils.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/actors/characters/NpcManager.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/CreateSaleMenu.h"
#include "game/market/trading/menus/SaleEntries.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"

using namespace MarketMenuUtils;

// The own stall.

void MyTradesMarketPanel::DeclareFields(Fields& fields) {
    MarketPanel::DeclareFields(fields);
    fields.Add("saleEntryTemplate", saleEntryTemplate);
    fields.Add("playerTradesNotificationIcon", playerTradesNotificationIcon);
    fields.Add("playerTradesNotificationLabel", playerTradesNotificationLabel);
    fields.Add("playerEntry", playerEntry);
    fields.Add("noStallNote", noStallNote);
    fields.Operation("OnMyTradesButtonClick", &MyTradesMarketPanel::OnMyTradesButtonClick);
}

// Creating, collecting and buying a premium slot share a handler that reacts to errors alone, so a
// success changes nothing here. Each event subscribed to here has its counterpart in
// RemoveListeners; a new one needs both, or the event would keep a handler on a panel that no
// longer listens.
void MyTradesMarketPanel::AddListeners() {
    TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    market->getPlayerSalesEvent.Subscribe(this, &MyTradesMarketPanel::OnGetPlayerSales);
    market->createSaleEvent.Subscribe(this, &MyTradesMarketPanel::OnErrorCloses);
    market->cancelSaleEvent.Subscribe(this, &MyTradesMarketPanel::OnCancelSale);
    market->collectSaleEvent.Subscribe(this, &MyTradesMarketPanel::OnErrorCloses);
    market->addPremiumSlotEvent.Subscribe(this, &MyTradesMarketPanel::OnErrorCloses);
    market->addFriendSlotEvent.Subscribe(this, &MyTradesMarketPanel::OnAddFriendSlot);
    market->npcPurchaseSaleEvent.Subscribe(this, &MyTradesMarketPanel::OnNpcPurchaseSale);
}

void MyTradesMarketPanel::RemoveListeners() {
    TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    market->getPlayerSalesEvent.UnsubscribeAll(this);
    market->createSaleEvent.UnsubscribeAll(this);
    market->cancelSaleEvent.UnsubscribeAll(this);
    market->collectSaleEvent.UnsubscribeAll(this);
    market->addPremiumSlotEvent.UnsubscribeAll(this);
    market->addFriendSlotEvent.UnsubscribeAll(this);
    market->npcPurchaseSaleEvent.UnsubscribeAll(this);
}

// The badge counts sold goods whichever stall is on view, so it is updated before the check. The
// grid is rebuilt only while the own stall is displayed; otherwise a late refresh would replace
// the friend's or character's stall that the player is looking at.
void MyTradesMarketPanel::OnRefreshEntries() {
    UpdateMyTradesNotificationIcon();
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        ShowSales();
    }
}

// With 3 sold slots the label reads "3" and the icon shows. With 0, or without a TradingManager,
// the icon is hidden and the label keeps its old text, which is written again before the icon next
// appears.
void MyTradesMarketPanel::UpdateMyTradesNotificationIcon() {
    const TradingManager* market = TradingManager::instance();
    const int completed = market ? market->GetPlayerCompleteSalesCount() : 0;
    if (completed >= 1) {
        MenuUtils::SetText(playerTradesNotificationLabel, std::to_string(completed));
    }
    MenuUtils::SetActive(playerTradesNotificationIcon, completed >= 1);
}

// Null when there is no grid, when the template yields no object, or when that object holds no
// SaleEntry; callers check for it. The name carries the slot's order, and inactive children are
// searched too, so an entry that starts switched off is still found.
SaleEntry* MyTradesMarketPanel::AddEntry(int slotId) {
    SceneObject* object = grid ? MenuUtils::CreateFromTemplate(saleEntryTemplate, grid->Object()) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->SetName(SlotName(slotId));
    return object->GetInChildren<SaleEntry>(Inactive::Include);
}

// Rebuilds the whole stall from the market view. With 4 free, 2 premium and 1 friend slot, total
// is 7: entries 0 to 6 show goods or an empty place, and the offer to buy a slot, if one can still
// be bought, becomes entry 7.
void MyTradesMarketPanel::ShowSales() {
    MarketMenu* menu = GetMarketMenu();
    TradingManager* market = TradingManager::instance();
    if (!menu || !market) {
        return;
    }
    if (playerEntry) {
        playerEntry->SetSelected();
    }
    menu->HideFriendsSales();
    menu->HideWorldSales();
    // Has to come before the note is set below, because it also switches the note off. Without the
    // clearing, each refresh would add a second set of entries to the grid.
    HidePlayerSales();
    // A friend's stall opens the market to a player who has not built his own yet: he has no market to sell on, nor
    // slots to buy, until he builds it.
    const bool hasStall = market->IsMarketEnabled();
    MenuUtils::SetActive(noStallNote, !hasStall);
    MarketView& view = market->playerMarketView();
    const int total = hasStall ? SlotsShown(view.freeSlots, view.premiumSlots, view.friendSlots) : 0;
    for (int slotId = 0; slotId < total; ++slotId) {
        SaleEntry* entry = AddEntry(slotId);
        if (!entry) {
            continue;
        }
        // A slot with both an active and a sold sale shows the active one. Passing false keeps
        // goods that the game data do not know, so the player can still take them down or collect
        // their coins.
        if (const SaleNode* active = FirstSaleOfSlot(view.activeSales, slotId, false)) {
            entry->SetSale(const_cast<SaleNode*>(active), true);
        } else if (const SaleNode* complete = FirstSaleOfSlot(view.completeSales, slotId, false)) {
            entry->SetSale(const_cast<SaleNode*>(complete), false);
        } else {
            entry->ShowEmptySale(slotId);
        }
    }
    if (hasStall && market->CanAddPremiumSlot()) {
        if (SaleEntry* entry = AddEntry(total)) {
            entry->ShowBuySlot(total);
        }
    }
    if (grid) {
        grid->Reposition();
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    menu->HideTitlePortraits();
    menu->SetTitleLabel(Utils::LocalizationUtils::Get("MarketTitle"));
    if (player) {
        const Ptr<FriendNode> own = player->GetFriendNode();
        menu->SetTitlePortrait(own);
    }
    // There is nowhere to go when the player's own world is already on view, so the button is
    // enabled only while he is looking at another one.
    menu->EnableVisitPlayerButton(!IsViewingOwnWorld(), "MarketVisitHome", "MarketAtHome");
    menu->selectedUserId = player ? std::optional(player->userId) : std::nullopt;
}

// Turns the bought slot into an empty one in place, without rebuilding the grid. If entry 7 was
// the offer, it becomes empty slot 7 and a new offer is added as entry 8, provided that another
// slot can be bought.
void MyTradesMarketPanel::UnlockPremiumSlot(SaleEntry* entry) {
    TradingManager* market = TradingManager::instance();
    if (!entry || !market) {
        return;
    }
    const int slotId = entry->GetSlotId();
    entry->ShowEmptySale(slotId);
    if (market->CanAddPremiumSlot()) {
        if (SaleEntry* next = AddEntry(slotId + 1)) {
            next->ShowBuySlot(slotId + 1);
        }
        if (grid) {
            grid->Reposition();
        }
    }
}

// The type is set first because OnRefreshEntries leaves the grid alone for any other type.
void MyTradesMarketPanel::ActivatePanel() {
    if (MarketMenu* menu = GetMarketMenu()) {
        menu->salesDisplayedType = MarketMenu::SalesDisplayedType::PLAYER_SALES;
    }
    RefreshEntries();
}

// A click while the own stall is already displayed is ignored, which spares a needless rebuild of
// the grid.
void MyTradesMarketPanel::OnMyTradesButtonClick() {
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType != MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        ActivatePanel();
    }
}

void MyTradesMarketPanel::HidePlayerSales() {
    ClearGrid(grid);
    MenuUtils::SetActive(noStallNote, false);
}

// Goes by the entry's type, so active, sold and purchasable slots are passed over. Null means that
// there is no free place or no grid.
SaleEntry* MyTradesMarketPanel::FindEmptySaleEntry() const {
    if (!grid) {
        return nullptr;
    }
    for (SaleEntry* entry : grid->Object()->GetAllInChildren<SaleEntry>()) {
        if (entry->type == SaleEntry::SaleEntryType::EMPTY) {
            return entry;
        }
    }
    return nullptr;
}

// Starts a sale from outside the stall. The panel is activated first so that the search runs over
// freshly built entries. When no slot is empty, the menu is opened on the player's market instead
// and the item is dropped. A null item opens the create menu with nothing chosen.
void MyTradesMarketPanel::CreateSale(Item::IngredientItem* item) {
    ActivatePanel();
    MarketMenu* menu = GetMarketMenu();
    SaleEntry* empty = FindEmptySaleEntry();
    if (!empty) {
        if (menu) {
            // Set before the menu opens, so that it is already in place while OpenMenu runs.
            menu->forcePlayerMarket = true;
            menu->OpenMenu();
        }
        return;
    }
    // This shows the create menu for the empty slot, so it has to precede the choice of the item
    // below.
    empty->OnCreateSaleButtonClick();
    if (item) {
        Menus::createSaleMenu->OnSaleItemSelected(item);
    }
}

// Redraws only when a cancelled sale was not found or a friend slot was added. A stall that
// arrives for another reason leaves the entries as they are.
void MyTradesMarketPanel::OnGetPlayerSales(ServerErrorNode* error) {
    if (error) {
        OnErrorCloses(error);
        return;
    }
    MarketMenu* menu = GetMarketMenu();
    if (std::exchange(activeSaleNotFoundOnCancel, false) || std::exchange(reloadsAfterFriendSlot, false)) {
        RefreshEntries();
        if (menu) {
            menu->HideMenuLoading();
        }
    }
}

// A null error means success and does nothing.
void MyTradesMarketPanel::OnErrorCloses(ServerErrorNode* error) {
    if (MarketMenu* menu = GetMarketMenu(); error && menu) {
        menu->CloseMenu();
    }
}

void MyTradesMarketPanel::OnAddFriendSlot(ServerErrorNode* error) {
    if (error) {
        OnErrorCloses(error);
        return;
    }
    // The new slot comes with the stall as the server now has it.
    reloadsAfterFriendSlot = true;
    // The flag is already set here, so OnGetPlayerSales finds it even if the answer comes during
    // this call.
    if (TradingManager* market = TradingManager::instance()) {
        market->GetPlayerSales(/*ignoreError=*/false);
    }
}

// Ends the loading display that SaleEntry::OnCancelConfirmed started. On success the slot is
// already empty. A sale the server no longer finds leads to a dialog and then to a fresh load of
// the stall, while any other error closes the menu.
void MyTradesMarketPanel::OnCancelSale(ServerErrorNode* error) {
    MarketMenu* menu = GetMarketMenu();
    if (!menu) {
        return;
    }
    menu->HideMenuLoading();
    if (!error) {
        return;
    }
    if (error->errorCode == ServerErrorCodes::SALE_NOT_FOUND) {
        // The dialog can outlive the panel, so its callback holds a reference that it tests before
        // use.
        const Ref<MyTradesMarketPanel> self = this;
        TradingManager::ShowMarketCancelActiveSaleNotFoundDialog([self] {
            if (!self) {
                return;
            }
            if (MarketMenu* owner = self->GetMarketMenu()) {
                owner->ShowMenuLoading(/*hideContent=*/false);
            }
            // Tells OnGetPlayerSales to redraw and to hide the loading display just shown; without
            // it the display would stay up after the answer.
            self->activeSaleNotFoundOnCancel = true;
            if (TradingManager* market = TradingManager::instance()) {
                market->GetPlayerSales(/*ignoreError=*/false);
            }
        });
        return;
    }
    menu->CloseMenu();
}

// A character's purchase moves goods from active to sold, so the stall is drawn again, but only if
// it is the one on view.
void MyTradesMarketPanel::OnNpcPurchaseSale(ServerErrorNode* error) {
    if (error) {
        OnErrorCloses(error);
        return;
    }
    MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        RefreshEntries();
    }
}
