#include "game/monetization/menus/IapMenu.h"

#include <algorithm>
#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/monetization/menus/IapShopEntry.h"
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
    fields.Add("resourceType", resourceType);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
}

bool IapPanel::IsIapDescriptionValid(const IAPDescription& description) const {
    if (description.IsBundle() || !description.IsAvailableToPurchase() || description.lootDescriptions.empty()) {
        return false;
    }
    const LootDescription& loot = *description.lootDescriptions.front();
    return (resourceType == ResourceType::Gold && loot.GetFirstSubEntryDescription<LootSubEntryCoinDescription>()) ||
           (resourceType == ResourceType::Gems && loot.GetFirstSubEntryDescription<LootSubEntryPaidCashDescription>());
}

IapShopEntry* IapPanel::FindIapShopEntry(const IAPDescription* description) const {
    const std::vector<IapShopEntry*> entries = grid->GetAllInChildren<IapShopEntry>();
    const auto found = std::ranges::find(entries, description, &IapShopEntry::GetIapDescription);
    return found != entries.end() ? *found : nullptr;
}

void IapPanel::Preselect(IAPDescription* description) {
    preselectedIapDescription = description;
}

void IapPanel::OnStarted() {
    started = true;
    OnEnabled();
}

void IapPanel::OnEnabled() {
    if (!started) {
        return;
    }
    if (!IAPManager::Instance()->AreProductsLoaded()) {
        IAPManager::Instance()->Reload();
    }
    RefreshEntries();
    IapEventManager::Instance()->ReceiptValidatedEvent.Subscribe(this, &IapPanel::OnReceiptValidated);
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
    scrollPosition = draggablePanel->ScrollPosition();
    MenuUtils::Clear(grid);
    preselectedIapDescription = nullptr;
}

void IapPanel::OnReceiptValidated(bool success, IAPDescription* /*description*/) {
    if (success) {
        RefreshEntries();
    }
}

SceneObject* IapPanel::CreateEntry(int x, const Template& entry) {
    SceneObject* object = Instantiate(entry, grid);
    RepositionEntry(x, *object);
    return object;
}

void IapPanel::RepositionEntry(int x, SceneObject& entry) {
    entry.SetLocalPosition(Vec3(x, 0, 0));
}

void IapPanel::RefreshEntries() {
    MenuUtils::Clear(grid);
    int x = 0;
    // TODO(monetization): first the active offer pack and the available timed offers, `iapPackEntryWidth` and
    // `timedIapEntryWidth` apart.

    std::vector<Ptr<IAPDescription>> products = IapDatabase::Instance().IapDescriptions();
    std::erase_if(products, [&](const IAPDescription* product) { return !IsIapDescriptionValid(*product); });
    const int direction = IapUtils::IsSpender(MainController::GetLocalPlayer()) ? -1 : 1;
    std::ranges::sort(products, {}, [&](const IAPDescription* product) {
        return std::pair(std::int64_t{direction} * product->shopOrder, product->id);
    });
    const auto base = std::ranges::min_element(products, {}, [](const IAPDescription* iap) { return iap->defaultUSD; });
    for (IAPDescription* product : products) {
        CreateEntry(x, iapShopEntryPrefab)->Get<IapShopEntry>()->SetIap(product, *base, false);
        x += iapShopEntryWidth;
    }
    draggablePanel->ResetPosition();
}

void IapMenu::DeclareFields(Fields& fields) {
    fields.Add("tabbedPanelMenu", tabbedPanelMenu);
}

void IapMenu::Show(ResourceType resourceType) {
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
            panel->Preselect(&description);
            tabbedPanelMenu->ShowTab(tab);
            return;
        }
    }
}

void IapMenu::ShowAfter(MenuBase* prevMenu, ResourceType resourceType) {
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
