/*
 * Handles the entries that stand for stall owners, and fills the sales grid with the chosen
 * owner's goods. A click selects the entry, records in the menu whose sales are displayed, hides
 * what was shown before and then builds one slot object after another. Friends and world players
 * share one path that reads a MarketNode from the server, while the default character has its own
 * offers in a MarketNpcItem. All entries share a single selection, so choosing one in any list
 * takes the highlight off the last. SetEntry or SetContent has to run before a click, since they
 * supply the grid to fill.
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

// Owners' entries.

namespace {

// One reference serves every kind of owner entry, the player's own included, which is how a click
// in one list can clear the highlight in another.
Ref<MarketPlayerEntry>& CurrentSelected() {
    return PerRun<Ref<MarketPlayerEntry>>();
}

}  // namespace

void MarketPlayerEntry::DeclareFields(Fields& fields) {
    fields.Add("background", background);
    fields.Add("selectedBackground", selectedBackground);
}

// The old entry is switched off before the new one is switched on. When both are the same entry it
// therefore ends up highlighted; the opposite order would leave it dark.
void MarketPlayerEntry::SetSelected() {
    if (MarketPlayerEntry* current = CurrentSelected()) {
        current->SetSelectedBackground(false);
    }
    CurrentSelected() = this;
    SetSelectedBackground(true);
}

void MarketPlayerEntry::SetSelectedBackground(bool selected) {
    MenuUtils::SetActive(background, !selected);
    MenuUtils::SetActive(selectedBackground, selected);
}

// Lists are rebuilt while another entry may already be selected, so the selection is dropped only
// if it is this entry. Clearing it regardless would make SetSelected forget to switch off the
// entry that is really highlighted.
void MarketPlayerEntry::OnDestroyed() {
    if (CurrentSelected().Get() == this) {
        CurrentSelected() = nullptr;
    }
}

// The menu that contains the entry comes first; the global one serves an entry that is not placed
// under a menu.
MarketMenu* MarketPlayerEntry::FindMarketMenu() const {
    MarketMenu* menu = Object()->GetInParents<MarketMenu>();
    return menu ? menu : Menus::marketMenu.Get();
}

void MarketFriendEntry::DeclareFields(Fields& fields) {
    MarketPlayerEntry::DeclareFields(fields);
    fields.Add("saleEntryOtherTemplate", saleEntryOtherTemplate);
    fields.Add("emptySaleTemplate", emptySaleTemplate);
    fields.Add("friendEntryContainer", friendEntryContainer);
    fields.Add("friendEntryTemplate", friendEntryTemplate);
    fields.Operation("OnClick", &MarketFriendEntry::OnClick);
}

// Prepares the entry without showing any sales; the grid and scroll view are kept for the click.
// The market must not be null, since its friend node is read as soon as a card exists. The
// container is cleared first, so that reusing the entry does not stack a second card on the old
// one.
void MarketFriendEntry::SetEntry(MarketFriendNode* friendMarket, LayoutGrid* grid, ScrollView* scrollView) {
    market = friendMarket;
    salesGrid = grid;
    draggableSalesPanel = scrollView;
    SetSelectedBackground(false);
    if (!friendEntryContainer) {
        return;
    }
    MenuUtils::Clear(friendEntryContainer);
    SceneObject* card = MenuUtils::CreateFromTemplate(friendEntryTemplate, friendEntryContainer);
    if (auto* entry = card ? card->GetInChildren<FriendEntry>(Inactive::Include) : nullptr) {
        entry->SetEntry(market->friendNode);
    }
}

void MarketFriendEntry::OnClick() {
    ShowSales(MarketMenu::SalesDisplayedType::FRIEND_SALES);
}

// Shared by friends and world players, who differ only in the type recorded in the menu. An owner
// whose stall has not been loaded returns before anything changes, so the selection and the sales
// on view stay as they were.
void MarketFriendEntry::ShowSales(MarketMenu::SalesDisplayedType kind) {
    MarketMenu* menu = FindMarketMenu();
    if (!menu || !market || !market->marketNode) {
        return;
    }
    SetSelected();
    const std::string userId = UserIdOf(*market);
    menu->salesDisplayedType = kind;
    menu->selectedUserId = userId;
    const LocalPlayer* viewed = ViewedPlayer();
    // The button is off when the world on view already belongs to this owner. With no viewed
    // player known it stays on.
    menu->EnableVisitPlayerButton(!viewed || viewed->userId != userId, "MarketVisitButton", "MarketVisitingHere");
    // Earlier sales are hidden before the grid is filled; done afterwards, this could take the new
    // entries away as well.
    menu->HideFriendsSales();
    menu->HideWorldSales();
    menu->HidePlayerSales();
    const MarketNode& stall = *market->marketNode;
    const int total = SlotsShown(stall.freeSlots, stall.premiumSlots, stall.friendSlots);
    for (int slotId = 0; salesGrid && slotId < total; ++slotId) {
        // Passing true skips goods that the game data do not know, unlike on the player's own
        // stall. If slot 3 holds nothing but such goods, both searches give null and the slot is
        // drawn from the empty template. An active sale wins over a sold one in the same slot.
        const SaleNode* active = FirstSaleOfSlot(stall.active, slotId, true);
        const SaleNode* complete = active ? nullptr : FirstSaleOfSlot(stall.complete, slotId, true);
        SceneObject* object = MenuUtils::CreateFromTemplate(
            active || complete ? saleEntryOtherTemplate : emptySaleTemplate, salesGrid->Object());
        if (!object) {
            continue;
        }
        object->SetName(SlotName(slotId));
        // Objects made from the empty template are left as they are, since there is no sale to
        // give them.
        if (auto* entry = object->GetInChildren<SaleEntryOther>(Inactive::Include); entry && (active || complete)) {
            entry->SetSale(userId, const_cast<SaleNode*>(active ? active : complete), active != nullptr);
        }
    }
    if (salesGrid) {
        // Two-digit names make sorting by text agree with sorting by number: "09" comes before
        // "10", whereas "9" would come after it.
        salesGrid->SetSortByName(true);
        salesGrid->Reposition();
    }
    // The view may still be scrolled to where the last stall was left, so it goes back to its
    // start once the grid is laid out.
    if (draggableSalesPanel) {
        draggableSalesPanel->ResetPosition();
    }
    menu->SetTitleLabel(market->friendNode ? FriendNodeExtensions::GetFullName(*market->friendNode) : std::string());
    menu->SetTitlePortrait(market->friendNode);
}

void MarketWorldPlayerEntry::OnClick() {
    ShowSales(MarketMenu::SalesDisplayedType::WORLD_SALES);
}

void MarketDefaultFriendEntry::DeclareFields(Fields& fields) {
    MarketPlayerEntry::DeclareFields(fields);
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("portrait", portrait);
    fields.Add("saleEntryDefaultFriendTemplate", saleEntryDefaultFriendTemplate);
    fields.Add("emptySaleTemplate", emptySaleTemplate);
    fields.Operation("OnShowSalesClick", &MarketDefaultFriendEntry::OnShowSalesClick);
    // Both operation names lead to the same method, so a template may bind either one.
    fields.Operation("OnClick", &MarketDefaultFriendEntry::OnShowSalesClick);
}

// Finds the character's market on first use, creating one if none is current, and keeps it for
// later calls.
MarketNpcItem* MarketDefaultFriendEntry::NpcMarket() {
    if (!npcMarket) {
        MarketNpcItem* current = MarketNpcItem::GetCurrentNpcMarket();
        npcMarket = current ? current : MarketNpcItem::CreateNpcMarket();
    }
    return npcMarket;
}

// Fills the character's card. Without a description, a manager or a friend node, the level falls
// back to NPC_DEFAULT_LEVEL; without a description the name is empty and the portrait is left
// alone.
void MarketDefaultFriendEntry::SetContent(LayoutGrid* grid, ScrollView* scrollView) {
    salesGrid = grid;
    draggableSalesPanel = scrollView;
    SetSelectedBackground(false);
    NpcDescription* first = NpcDatabase::Instance().FindFirstNpcDescription();
    NpcManager* npcs = NpcManager::Instance();
    const FriendNode* node = first && npcs ? npcs->GetNpcFriendNode(*first) : nullptr;
    MenuUtils::SetText(levelLabel, std::to_string(node ? node->level : NpcManager::NPC_DEFAULT_LEVEL));
    if (nameLabel) {
        // A character's name is his own, in every language.
        nameLabel->SetPlainText(first ? first->Name() : std::string());
    }
    if (portrait && first) {
        portrait->TrySetNpcBadge(first->UserId());
    }
}

void MarketDefaultFriendEntry::OnShowSalesClick() {
    MarketMenu* menu = FindMarketMenu();
    if (!menu) {
        return;
    }
    SetSelected();
    menu->salesDisplayedType = MarketMenu::SalesDisplayedType::NPC_SALES;
    const LocalPlayer* viewed = ViewedPlayer();
    menu->EnableVisitPlayerButton(!viewed || !viewed->IsNpc(), "MarketVisitButton", "MarketVisitingNow");
    // The character is not chosen by user id, and an id left over from a friend's stall would
    // still name that friend as the selected one.
    menu->selectedUserId.reset();
    // Offers are refreshed before they are drawn, because the entries keep pointers to them and
    // would otherwise point to offers that the refresh may replace.
    if (MarketNpcItem* market = NpcMarket()) {
        market->TryRefreshNpcMarket();
    }
    ShowDefaultFriendSales();
}

// Draws the offers as they stand, without refreshing them. It sets the selection and the visit
// button itself, so the display does not depend on a click having done so.
void MarketDefaultFriendEntry::ShowDefaultFriendSales() {
    MarketMenu* menu = FindMarketMenu();
    MarketNpcItem* market = NpcMarket();
    if (!menu || !market) {
        return;
    }
    SetSelected();
    menu->HideFriendsSales();
    menu->HideWorldSales();
    menu->HidePlayerSales();
    int number = 0;
    // Taken by reference on purpose: each entry stores the address of the offer itself and later
    // compares it with the current offers before buying. A copy in this loop would leave the entry
    // with the address of a dead local.
    for (MarketNpcSaleItem& sale : market->currentSales) {
        if (!salesGrid) {
            break;
        }
        SceneObject* object = MenuUtils::CreateFromTemplate(saleEntryDefaultFriendTemplate, salesGrid->Object());
        if (!object) {
            continue;
        }
        // The number rises only when an object was created, so a failed one leaves no gap in the
        // names. If the second of three offers fails, the other two are slots 0 and 1.
        object->SetName(SlotName(number++));
        if (auto* entry = object->GetInChildren<SaleEntryDefaultFriend>(Inactive::Include)) {
            entry->SetSale(&sale);
        }
    }
    if (salesGrid) {
        salesGrid->SetSortByName(true);
        salesGrid->Reposition();
    }
    if (draggableSalesPanel) {
        draggableSalesPanel->ResetPosition();
    }
    NpcDescription* first = NpcDatabase::Instance().FindFirstNpcDescription();
    menu->SetTitleLabel(first ? first->Name() : std::string());
    menu->SetDefaultFriendTitlePortrait();
    const LocalPlayer* viewed = ViewedPlayer();
    menu->EnableVisitPlayerButton(!viewed || !viewed->IsNpc(), "MarketVisitButton", "MarketVisitingNow");
}

void MarketConnectToFacebookButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &MarketConnectToFacebookButton::OnClick);
}
