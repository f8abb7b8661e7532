/*
 * Lays out the store's rows and opens the store at a resource or at a product. An IapPanel builds
 * its entries when it is enabled and clears them when it is disabled, keeping only the scroll
 * position between showings. RefreshEntries places everything from left to right with one running
 * x: the active pack, timed offers, products, then free offers. IapMenu picks the tab, and for a
 * single product it leaves a preselection that the panel uses up when it is next enabled.
 */
#include "game/monetization/menus/IapMenu.h"

#include <algorithm>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/offers/FreeOfferEntry.h"
#include "game/monetization/offers/FreeOffers.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/widgets/GridScroller.h"

void IapPanel::DeclareFields(Fields& fields) {
    fields.Add("iapShopEntryPrefab", iapShopEntryPrefab);
    fields.Add("iapPackEntryWidth", iapPackEntryWidth);
    fields.Add("timedIapEntryWidth", timedIapEntryWidth);
    fields.Add("iapShopEntryWidth", iapShopEntryWidth);
    fields.Add("freeOfferEntryPrefab", freeOfferEntryPrefab);
    fields.Add("resourceType", resourceType);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
}

// Only the first loot description decides which row a product belongs to. The emptiness check must
// come before front() is read, and a panel whose resource is neither Gold nor Gems accepts
// nothing.
bool IapPanel::IsIapDescriptionValid(const IAPDescription& description) const {
    if (description.IsBundle() || !description.IsAvailableToPurchase() || description.lootDescriptions.empty()) {
        return false;
    }
    const LootDescription& loot = *description.lootDescriptions.front();
    return (resourceType == ResourceType::Gold && loot.GetFirstSubEntryDescription<LootSubEntryCoinDescription>()) ||
           (resourceType == ResourceType::Gems && loot.GetFirstSubEntryDescription<LootSubEntryPaidCashDescription>());
}

// Returns null when the product has no entry in the grid. A null description, as when nothing is
// preselected, matches no entry that has been given a product.
IapShopEntry* IapPanel::FindIapShopEntry(const IAPDescription* description) const {
    const std::vector<IapShopEntry*> entries = grid->GetAllInChildren<IapShopEntry>();
    const auto found = std::ranges::find(entries, description, &IapShopEntry::GetIapDescription);
    return found != entries.end() ? *found : nullptr;
}

void IapPanel::Preselect(IAPDescription* description) {
    preselectedIapDescription = description;
}

// The panel may be enabled before it has started. OnEnabled does nothing until then, and this call
// makes up for it.
void IapPanel::OnStarted() {
    started = true;
    OnEnabled();
}

void IapPanel::OnEnabled() {
    if (!started) {
        return;
    }
    // The row is built without waiting for the reload. Entries show a loading animation until
    // their prices arrive.
    if (!IAPManager::Instance()->AreProductsLoaded()) {
        IAPManager::Instance()->Reload();
    }
    RefreshEntries();
    IapEventManager::Instance()->ReceiptValidatedEvent.Subscribe(this, &IapPanel::OnReceiptValidated);
    // Scrolling comes after RefreshEntries, which sends the view back to its start. The exchange
    // uses the preselection up, so the next showing returns to the saved position instead.
    if (const IapShopEntry* entry = FindIapShopEntry(std::exchange(preselectedIapDescription, nullptr))) {
        GridScroller::ScrollToOffset(draggablePanel, Vec2(entry->Object()->LocalPosition()));
    } else {
        Utils::WidgetUtils::RestoreScrollViewPosition(draggablePanel, scrollPosition);
    }
}

void IapPanel::OnDisabled() {
    if (!started || !MainController::IsPlaying()) {
        return;
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
    // Read before the grid is cleared, while the position still belongs to a filled row.
    scrollPosition = draggablePanel->ScrollPosition();
    MenuUtils::Clear(grid);
    preselectedIapDescription = nullptr;
}

// A validated purchase can change what is on offer and whether the player counts as a spender, so
// the whole row is built again.
void IapPanel::OnReceiptValidated(bool success, IAPDescription* /*description*/) {
    if (success) {
        RefreshEntries();
    }
}

void IapPanel::RefreshKeepingScroll() {
    // Saved first, because RefreshEntries resets the view.
    const Vec2 position = draggablePanel->ScrollPosition();
    RefreshEntries();
    Utils::WidgetUtils::RestoreScrollViewPosition(draggablePanel, position);
}

SceneObject* IapPanel::CreateEntry(int x, int width, const Template& entry) {
    SceneObject* object = Instantiate(entry, grid);
    // Centres the entry in its place, measured against a product's width. With the default widths,
    // a pack at x 0 is 330 wide and stands at (330 - 230) / 2 = 50, while a product stands exactly
    // at its x.
    RepositionEntry(x + (width - iapShopEntryWidth) / 2, *object);
    return object;
}

void IapPanel::RepositionEntry(int x, SceneObject& entry) {
    entry.SetLocalPosition(Vec3(x, 0, 0));
}

// Without a local player the list is empty.
std::vector<Ptr<FreeOfferItem>> IapPanel::AvailableFreeOffers() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    std::vector<Ptr<FreeOfferItem>> offers;
    for (FreeOfferDescription* description : DescriptionDatabase::FindDescriptions<FreeOfferDescription>()) {
        if (!player || !description->IsAvailableOnCurrentPlatform()) {
            continue;
        }
        // Until its first claim the player does not hold the offer.
        Ptr<FreeOfferItem> offer = As<FreeOfferItem>(player->FindItem(description));
        if (!offer) {
            // This item only serves to answer the questions below and to fill an entry; it is not
            // given to the player here.
            offer = As<FreeOfferItem>(description->CreateItem());
        }
        if (offer && offer->IsAvailable() && !offer->HasClaimedAll()) {
            offers.push_back(offer);
        }
    }
    return offers;
}

void IapPanel::RefreshEntries() {
    MenuUtils::Clear(grid);
    int x = 0;
    if (IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance()) {
        if (IapPackState* pack = machine->GetActiveIapPackState();
            pack && !pack->description->shopEntryPrefab.empty()) {
            if (auto* entry = CreateEntry(x, iapPackEntryWidth, pack->description->shopEntryPrefab)
                                  ->GetInChildren<IapPackEntry>()) {
                entry->SetIapPackState(pack);
            }
            // The place is used up even if the prefab holds no IapPackEntry, since its object
            // already stands in the row.
            x += iapPackEntryWidth;
        }
    }
    if (TimedIapManager* timed = TimedIapManager::Instance()) {
        for (TimedIapDescription* offer : timed->TimedIapDescriptions()) {
            // Offers that are skipped leave no gap, because x moves on only after an entry is
            // created.
            if (offer->shopEntryPrefab.empty() || !offer->IsAvailable(MainController::GetLocalPlayer(), NowUtc())) {
                continue;
            }
            if (auto* entry =
                    CreateEntry(x, timedIapEntryWidth, offer->shopEntryPrefab)->GetInChildren<TimedIapEntry>()) {
                entry->Show(offer);
            }
            x += timedIapEntryWidth;
        }
    }

    std::vector<Ptr<IAPDescription>> products = IapDatabase::Instance().IapDescriptions();
    std::erase_if(products, [&](const IAPDescription* product) { return !IsIapDescriptionValid(*product); });
    // Spenders see the products in reverse shop order. Orders 10 and 20 become -10 and -20, so 20
    // comes first. Equal orders are settled by id, ascending for both groups, which keeps the row
    // stable between refreshes.
    const int direction = IapUtils::IsSpender(MainController::GetLocalPlayer()) ? -1 : 1;
    std::ranges::sort(products, {}, [&](const IAPDescription* product) {
        return std::pair(std::int64_t{direction} * product->shopOrder, product->id);
    });
    // The cheapest product by defaultUSD is the yardstick for the others' discounts. For an empty
    // list this is the end iterator, which is never dereferenced because the loop below does not
    // run.
    const auto base = std::ranges::min_element(products, {}, [](const IAPDescription* iap) { return iap->defaultUSD; });
    for (IAPDescription* product : products) {
        // The entry is taken from the prefab's own object and used unchecked, so
        // iapShopEntryPrefab must carry an IapShopEntry there.
        CreateEntry(x, iapShopEntryWidth, iapShopEntryPrefab)->Get<IapShopEntry>()->SetIap(product, *base, false);
        x += iapShopEntryWidth;
    }
    if (freeOfferEntryPrefab) {
        for (FreeOfferItem* offer : AvailableFreeOffers()) {
            CreateEntry(x, iapShopEntryWidth, freeOfferEntryPrefab)->Get<FreeOfferEntry>()->SetFreeOfferItem(offer);
            x += iapShopEntryWidth;
        }
    }
    // Callers that want another position must set it after this.
    draggablePanel->ResetPosition();
}

void IapMenu::DeclareFields(Fields& fields) {
    fields.Add("tabbedPanelMenu", tabbedPanelMenu);
}

void IapMenu::Show(ResourceType resourceType) {
    // Set even when no tab matches, and it stays until OnDisabled puts it back to OTHER.
    IapEventManager::Instance()->transactionUISource = TransactionUISource::IAP_STORE;
    for (TabbedPanelMenuTab* tab : tabbedPanelMenu->Tabs()) {
        if (tab->TabPanel()->Get<IapPanel>()->GetResourceType() == resourceType) {
            tabbedPanelMenu->ShowTab(tab);
            return;
        }
    }
}

void IapMenu::Show(IAPDescription& description) {
    IapEventManager::Instance()->transactionUISource = TransactionUISource::IAP_STORE;
    for (TabbedPanelMenuTab* tab : tabbedPanelMenu->Tabs()) {
        if (auto* panel = tab->TabPanel()->Get<IapPanel>(); panel->IsIapDescriptionValid(description)) {
            // Must come before ShowTab, because enabling the panel is what reads the preselection.
            panel->Preselect(&description);
            tabbedPanelMenu->ShowTab(tab);
            return;
        }
    }
}

void IapMenu::ShowAfter(MenuBase* prevMenu, ResourceType resourceType) {
    // When the store is opened from itself, it must neither deactivate itself nor become its own
    // previous menu. A null prevMenu is still passed on, replacing the link left by an earlier
    // opening.
    if (prevMenu != GetMenuBase()) {
        if (prevMenu) {
            prevMenu->Deactivate();
        }
        GetMenuBase()->SetPrevMenu(prevMenu);
    }
    Show(resourceType);
}

void IapMenu::OnDisabled() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->transactionUISource = TransactionUISource::OTHER;
    }
}
