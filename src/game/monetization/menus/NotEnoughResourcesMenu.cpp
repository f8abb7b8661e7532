/*
 * Opens the popups shown when the player cannot pay, reports each shortage to analytics, and fills
 * the panel that sells packs of the missing resource. Both menus go through one helper, which
 * activates the menu and then sends the event. The panel builds its cells when it is enabled,
 * though not before it has started, and drops them when it is disabled. While open it marks itself
 * as the transaction source in the shared IapEventManager, and a successfully validated receipt
 * closes its menu.
 */
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"

#include <stdexcept>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapLayoutsDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

std::optional<DeltaDnaVirtualCurrencyCategory> CategoryOf(ResourceType resource) {
    switch (resource) {
        case ResourceType::Gold:
            return DeltaDnaVirtualCurrencyCategory::COINS;
        case ResourceType::Gems:
            return DeltaDnaVirtualCurrencyCategory::GEMS;
        case ResourceType::Vouchers:
            return DeltaDnaVirtualCurrencyCategory::VOUCHERS;
        case ResourceType::Stickers:
            return DeltaDnaVirtualCurrencyCategory::TOKENS;
        // None has no category, so its event goes out without that parameter.
        case ResourceType::None:
            break;
    }
    return std::nullopt;
}

void ShowShortage(MenuBase& menu, MenuBase* prevMenu, ResourceType resource, std::optional<int> spendAmount) {
    // A resident menu may still remember where it was last opened from.
    menu.SetPrevMenu(nullptr);
    menu.Activate(prevMenu);

    LocalPlayer* player = MainController::GetLocalPlayer();
    ZarvoAnalyticsEvent event(AnalyticsEventName::currencyNotEnough, player);
    if (const auto category = CategoryOf(resource)) {
        event.AddParam(AnalyticsEventParameter::currencyCategory, EnumName(*category));
    }
    // An amount is sent only when the caller gave a price and the resource is Gold or Gems, whose
    // balances are read here. It is the missing part: a price of 100 with 30 held is sent as 70.
    if (spendAmount && (resource == ResourceType::Gold || resource == ResourceType::Gems)) {
        const int held = resource == ResourceType::Gold ? player->Coins() : player->Cash();
        event.AddParam(AnalyticsEventParameter::currencyNotEnoughAmount, *spendAmount - held);
    }
    event.Send();
}

// Accepts a product of exactly the base type whose loot at the player's level has a single entry,
// and whose first sub entry is exactly of the given kind. Comparing typeid turns away derived
// types too, which a cast would let through.
bool IsPlainPackOf(const IAPDescription& product, const std::type_info& subEntryKind) {
    const LootDescription* loot = product.GetLootDescription(MainController::GetLocalPlayer()->LevelNumber());
    if (typeid(product) != typeid(IAPDescription) || !loot || loot->entries.size() != 1) {
        return false;
    }
    const auto* first = loot->GetFirstSubEntryDescription<LootSubEntryDescription>();
    return first && typeid(*first) == subEntryKind;
}

}  // namespace

void NotEnoughResourcesMenu::Show(MenuBase* prevMenu, ResourceType resourceType, std::optional<int> spendAmount) {
    ShowShortage(*GetMenuBase(), prevMenu, resourceType, spendAmount);
}

void NotEnoughStickerMenu::DeclareFields(Fields& fields) {
    fields.Add("openButton", openButton);
    fields.Add("buttonGrid", buttonGrid);
}

void NotEnoughStickerMenu::Show(MenuBase* prevMenu) {
    ShowShortage(*GetMenuBase(), prevMenu, ResourceType::Stickers, std::nullopt);
    // The button leads to the tent, which is no help to a player who has come from there.
    openButton->SetActive(!prevMenu || prevMenu != Menus::prizeTentMenu->GetMenuBase());
    // Laid out last, once it is settled whether the button shows.
    buttonGrid->Reposition();
}

void NotEnoughResourcesIapPanel::DeclareFields(Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
}

void NotEnoughResourcesIapPanel::OnStarted() {
    // OnEnabled does nothing until this flag is set, so the first fill happens from here and later
    // ones come straight from OnEnabled.
    started = true;
    OnEnabled();
}

void NotEnoughResourcesIapPanel::OnEnabled() {
    IapEventManager* reports = IapEventManager::Instance();
    if (!started || !reports) {
        return;
    }
    reports->transactionUISource = TransactionUISource::NOT_ENOUGH_CURR_POPUP;
    // The entries are built below without waiting for the reload to end.
    if (!IAPManager::Instance()->AreProductsLoaded()) {
        IAPManager::Instance()->Reload();
    }
    RefreshEntries();
    // OnDisabled takes this subscription back, so a panel that is enabled again does not react
    // twice to one receipt.
    reports->ReceiptValidatedEvent.Subscribe(this, &NotEnoughResourcesIapPanel::OnReceiptValidated);
}

void NotEnoughResourcesIapPanel::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->transactionUISource = TransactionUISource::OTHER;
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
    MenuUtils::Clear(grid->Object());
}

void NotEnoughResourcesIapPanel::OnReceiptValidated(bool success, IAPDescription* /*description*/) {
    // A failed validation leaves the menu open with its entries.
    if (success) {
        GetMenuBase()->Deactivate();
    }
}

void NotEnoughResourcesIapPanel::RefreshEntries() {
    MenuUtils::Clear(grid->Object());
    // The panel must be set up for Gold or Gems, because this lookup throws for any other
    // resource.
    IAPDescription* base = GetBaseIapDescription(resourceType);
    for (const IapLayoutsDescription* layouts : DescriptionDatabase::FindDescriptions<IapLayoutsDescription>()) {
        if (layouts->resourceType == resourceType) {
            AddEntries(*layouts, base);
        }
    }
    // Done once after all the layouts have added their cells, as several may match the resource
    // and share the grid.
    grid->Reposition();
    draggablePanel->ResetPosition();
}

void NotEnoughResourcesIapPanel::AddEntries(const IapLayoutsDescription& layouts, IAPDescription* base) {
    const IapLayoutDescription* layout = layouts.FindValidLayout();
    if (!layout) {
        return;
    }
    for (const IapLayoutEntryDescription* entry : layout->entries) {
        auto* product = DescriptionDatabase::FindDescription<IAPDescription>(entry->iapId);
        // An entry whose product is unknown or cannot be bought now is skipped, and the rest of
        // the layout still shows.
        if (!product || !product->IsAvailableToPurchase()) {
            continue;
        }
        if (auto* cell = Instantiate<IapShopEntry>(entry->prefab, grid->Object())) {
            cell->SetIap(product, base, layouts.hideDiscountIfSpender);
            cell->SetBanner(Utils::LocalizationUtils::Get(entry->bannerTitle));
        }
    }
}

IAPDescription* NotEnoughResourcesIapPanel::GetBaseIapDescription(ResourceType resource) {
    if (resource != ResourceType::Gold && resource != ResourceType::Gems) {
        throw std::logic_error("This loot sub entry type is not supported currently.");
    }
    const std::type_info& kind =
        resource == ResourceType::Gold ? typeid(LootSubEntryCoinDescription) : typeid(LootSubEntryPaidCashDescription);
    IAPDescription* cheapest = nullptr;
    for (IAPDescription* product : IapDatabase::Instance().IapDescriptions()) {
        // On equal prices the later product wins, because of the <=. With plain packs at 4.99,
        // 1.99 and 1.99 the third one becomes the base. If no plain pack exists the result stays
        // null, which SetIap accepts.
        if (IsPlainPackOf(*product, kind) && (!cheapest || product->defaultUSD <= cheapest->defaultUSD)) {
            cheapest = product;
        }
    }
    return cheapest;
}
