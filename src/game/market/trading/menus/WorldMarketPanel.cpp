/*
 * Runs the market tab that lists strangers' stalls and the timers of its refresh buttons. A
 * refresh looks at the request state in TradingManager: it shows the loading animation, asks the
 * server, or lists the stalls it already has. Listing ends by clicking one entry, which ties the
 * list to the sales grid and the header that the tabs share. Two grids are in play: grid holds the
 * stalls, worldSalesGrid the sales of the chosen one. UpdateRefreshTime must run before
 * UpdateRefreshButtons, which reads the seconds it stored.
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
#include "game/market/trading/TradingStallBuilding.h"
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
#include "game/world/buildings/BuildingManager.h"

using namespace MarketMenuUtils;

namespace {

constexpr int kRefreshTimeUnits = 3;

}  // namespace

// The town's strangers.

void WorldMarketPanel::DeclareFields(Fields& fields) {
    MarketPanel::DeclareFields(fields);
    fields.Add("worldSalesGrid", worldSalesGrid);
    fields.Add("draggableSalesPanel", draggableSalesPanel);
    fields.Add("worldPlayerEntryTemplate", worldPlayerEntryTemplate);
    fields.Add("refreshLabel", refreshLabel);
    fields.Add("freeRefreshButton", freeRefreshButton);
    fields.Add("paidRefreshButton", paidRefreshButton);
    fields.Add("paidRefreshButtonDisabled", paidRefreshButtonDisabled);
    fields.Add("worldGridGroup", worldGridGroup);
    fields.Add("loadingAnimation", loadingAnimation);
    fields.Add("noStallsNote", noStallsNote);
    fields.Operation("OnFreeRefreshButtonClick", &WorldMarketPanel::OnFreeRefreshButtonClick);
}

void WorldMarketPanel::AddListeners() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getWorldSalesEvent.Subscribe(this, &WorldMarketPanel::OnGetWorldSales);
        market->purchaseSaleEvent.Subscribe(this, &WorldMarketPanel::OnPurchaseWorldSale);
    }
}

// Mirrors AddListeners: an event subscribed there needs its line here too, or it would go on
// calling this panel after the listeners are removed.
void WorldMarketPanel::RemoveListeners() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getWorldSalesEvent.UnsubscribeAll(this);
        market->purchaseSaleEvent.UnsubscribeAll(this);
    }
}

// Empties the sales of the chosen stall only; the list of stalls in grid stays.
void WorldMarketPanel::HideWorldSales() {
    ClearGrid(worldSalesGrid);
}

void WorldMarketPanel::OnRefreshEntries() {
    TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    // A request is already under way, so only the animation is shown and no second one is sent.
    if (market->isRefreshingWorldMarket || market->isGettingWorldMarket) {
        ClearGrid(grid);
        MenuUtils::SetActive(loadingAnimation, true);
    } else if (market->hasGotWorldMarket) {
        MenuUtils::SetActive(loadingAnimation, false);
        ListWorldPlayers();
    } else {
        // Nothing has been received and nothing is on its way, so this pass sends a request
        // itself. The old entries go first, so that they do not stand beside the loading
        // animation.
        ClearGrid(grid);
        MenuUtils::SetActive(loadingAnimation, true);
        if (market->ShouldRefreshAutomaticallyWorldSales()) {
            market->AppointmentRefreshWorldSales();
        } else {
            market->GetCurrentWorldSales();
        }
        if (UserManager* users = UserManager::Instance()) {
            // Cleared last, after ShouldRefreshAutomaticallyWorldSales has been asked, and
            // whichever of the two requests was sent.
            users->autoRefreshWorldMarketIfExpired = false;
        }
    }
}

// Rebuilds the list from scratch and picks the entry to select. Slot 0 is kept for the stall of
// the town being visited and the others count from 1: with stalls A, B and C while visiting B, A
// gets 1, B gets 0 and C gets 2.
void WorldMarketPanel::ListWorldPlayers() {
    ClearGrid(grid);
    // Hidden at the start of each listing, since ShowNoStalls may have left it on from an earlier,
    // empty one.
    MenuUtils::SetActive(noStallsNote, false);
    TradingManager* market = TradingManager::instance();
    if (!market || !grid) {
        return;
    }
    const LocalPlayer* viewed = ViewedPlayer();
    const bool visiting = viewed && !IsViewingOwnWorld();
    int next = 1;
    MarketWorldPlayerEntry* visited = nullptr;
    MarketWorldPlayerEntry* first = nullptr;
    MarketWorldPlayerEntry* chosenBefore = nullptr;
    const MarketMenu* menu = Menus::marketMenu.Get();
    // The choice is remembered by user id because the entries themselves were just cleared; the
    // loop finds the new entry with the same id. With no earlier choice the optional is empty and
    // matches no id.
    const std::optional<std::string> chosenId = menu ? menu->GetSelectedUserId() : std::nullopt;
    for (const auto& [userId, worldMarket] : market->worldMarketView()) {
        if (!worldMarket || !worldMarket->friendNode || !worldMarket->marketNode) {
            // An incomplete record is passed over before it takes a slot number, so the numbering
            // has no gap.
            continue;
        }
        const bool isVisited = visiting && userId == viewed->userId;
        MarketWorldPlayerEntry* entry = AddPlayerEntry(worldMarket, isVisited ? 0 : next);
        if (!entry) {
            continue;
        }
        if (isVisited) {
            visited = entry;
        } else {
            // Only a stall that got an entry and is not the visited one uses up a number.
            ++next;
        }
        // Keeps the earliest entry, in the order of the map and not of the slots.
        first = first ? first : entry;
        chosenBefore = chosenId == userId ? entry : chosenBefore;
    }
    if (visiting && !visited) {
        // The visited stall was not among those drawn, so it is added by hand. This may still give
        // null, and the choice then falls to the earlier or first entry.
        visited = AddVisitedStall(*ViewedPlayer());
    }
    // Some stall is always chosen, so that the header over the sales names whose they are, never the stall of the
    // other tab: the town's that the player is in, else the one he chose before, else the first.
    if (MarketWorldPlayerEntry* chosen = visited ? visited : chosenBefore ? chosenBefore : first) {
        // Goes through the same click as the player's own choice, so selection has a single path.
        chosen->OnClick();
    } else {
        ShowNoStalls();
    }
    // Done once, after all entries have been added and named.
    grid->Reposition();
}

void WorldMarketPanel::ShowNoStalls() {
    // The note belongs to this panel and is set at once, while the header and selection below are
    // shared with the other tab and change only when this tab is the selected one.
    MenuUtils::SetActive(noStallsNote, true);
    MarketMenu* menu = GetMarketMenu();
    if (!menu || !IsSelectedTabPanel()) {
        return;
    }
    menu->HideWorldSales();
    menu->SetTownTitlePortrait();
    menu->SetTitleLabel(Utils::LocalizationUtils::Get("MarketNoStalls"));
    menu->HideVisitPlayerButtons();
    // An empty selection keeps the id of a stall that is no longer listed from being taken as the
    // earlier choice next time.
    menu->SetSelectedGameUser(std::nullopt);
}

MarketWorldPlayerEntry* WorldMarketPanel::AddVisitedStall(LocalPlayer& viewed) {
    // The town's stalls that the player drew need not hold the one whose town he is in, which its stall loaded on the
    // visit; without it nothing would be chosen, and the header would name nobody.
    BuildingManager* buildings = BuildingManager::Instance();
    const std::vector<TradingStallBuildingVisit*> stalls =
        buildings ? buildings->FindBuildingComponents<TradingStallBuildingVisit>(
                        [](TradingStallBuildingVisit& stall) { return stall.currentlyViewedPlayerMarket != nullptr; })
                  : std::vector<TradingStallBuildingVisit*>{};
    const Ptr<FriendNode> owner = viewed.GetFriendNode();
    // Both halves are needed, the owner and a stall building whose market has loaded. Without
    // either, the caller gets null and chooses among the drawn stalls.
    if (stalls.empty() || !owner) {
        return nullptr;
    }
    // Kept in a member rather than a local, because the entry is handed a plain pointer to this
    // record and the record must outlive the call.
    visitedStall = Make<MarketFriendNode>();
    visitedStall->friendNode = owner;
    visitedStall->marketNode = stalls.front()->currentlyViewedPlayerMarket;
    return AddPlayerEntry(visitedStall, 0);
}

// grid must not be null here; ListWorldPlayers returns early without one. Null is returned when
// the template gives no object or holds no MarketWorldPlayerEntry, and callers must check for it.
MarketWorldPlayerEntry* WorldMarketPanel::AddPlayerEntry(MarketFriendNode* stall, int slot) {
    SceneObject* object = MenuUtils::CreateFromTemplate(worldPlayerEntryTemplate, grid->Object());
    // Inactive children are searched too, so a template that is saved switched off still yields
    // its entry.
    auto* entry = object ? object->GetInChildren<MarketWorldPlayerEntry>(Inactive::Include) : nullptr;
    if (!entry) {
        return nullptr;
    }
    entry->SetEntry(stall, worldSalesGrid, draggableSalesPanel);
    object->SetName(SlotName(slot));
    return entry;
}

void WorldMarketPanel::OnGetWorldSales(ServerErrorNode* error) {
    ShowSalesAnswer(error);
}

void WorldMarketPanel::OnPurchaseWorldSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale) {
    MarketMenu* menu = GetMarketMenu();
    // The purchase event comes from the TradingManager and not from this tab, so an answer that
    // arrives while other sales are displayed is left alone here.
    if (!menu || menu->salesDisplayedType != MarketMenu::SalesDisplayedType::WORLD_SALES) {
        return;
    }
    menu->OnPurchaseAnswered(error, market, sale);
}

void WorldMarketPanel::UpdateRefreshTime() {
    const TradingManager* market = TradingManager::instance();
    // Rounded up, so the free refresh is not offered early: 0.2 seconds left counts as 1 and keeps
    // the countdown on, and only 0 or less ends it. No manager counts as no time left.
    refreshSecondsLeft = market ? static_cast<int>(std::ceil(market->GetWorldMarketRefreshTimeLeft())) : 0;
    if (refreshLabel) {
        if (refreshSecondsLeft > 0) {
            refreshLabel->SetText(Utils::LocalizationUtils::Get("MarketFreeRefreshIn") + " " +
                                  TimeFormatUtils::FormatTime(static_cast<float>(refreshSecondsLeft), kRefreshTimeUnits,
                                                              /*includeTrailingZeros=*/true, /*includeSeconds=*/true,
                                                              Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        }
        // At zero the label is hidden with its last text still in it; the text is written again
        // before the label is next shown.
        refreshLabel->Object()->SetActive(refreshSecondsLeft > 0);
    }
}

// Chooses between the free and the paid button from refreshSecondsLeft, so that value must be
// fresh. While time remains only the paid pair can show, and only if the settings allow it; once
// time is up the paid pair is hidden.
void WorldMarketPanel::UpdateRefreshButtons() {
    const TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    if (refreshSecondsLeft <= 0) {
        HideAllPaidRefreshButtons();
        // When the sales are due to refresh by themselves, the free button is not brought up.
        if (!market->ShouldRefreshAutomaticallyWorldSales()) {
            MenuUtils::SetActive(freeRefreshButton, true);
        }
        return;
    }
    if (market->marketSettingsDescription().refreshWorldPremiumEnabled) {
        // No appointment means that no paid refresh has been made through this panel yet, so the
        // button is enabled. Otherwise it stays disabled until the appointment has run out.
        EnablePaidRefreshButton(!paidRefreshButtonDisabledAppointment ||
                                paidRefreshButtonDisabledAppointment->IsCompleted(NowUtc()));
    } else {
        HideAllPaidRefreshButtons();
    }
    MenuUtils::SetActive(freeRefreshButton, false);
}

// The two objects are one button in two looks, so exactly one of them is shown;
// HideAllPaidRefreshButtons is the way to show neither.
void WorldMarketPanel::EnablePaidRefreshButton(bool value) {
    MenuUtils::SetActive(paidRefreshButton, value);
    MenuUtils::SetActive(paidRefreshButtonDisabled, !value);
}

void WorldMarketPanel::HideAllPaidRefreshButtons() {
    MenuUtils::SetActive(paidRefreshButton, false);
    MenuUtils::SetActive(paidRefreshButtonDisabled, false);
}

void WorldMarketPanel::EnableRefreshButtonColliders(bool value) {
    // Only the two buttons that can be pressed are listed, not the disabled look of the paid one.
    // A missing button or one without a collider is skipped.
    for (SceneObject* button : {freeRefreshButton.Get(), paidRefreshButton.Get()}) {
        if (button) {
            if (auto* collider = button->Get<BoxCollider>()) {
                collider->SetEnabled(value);
            }
        }
    }
}

void WorldMarketPanel::OnFreeRefreshButtonClick() {
    if (TradingManager* market = TradingManager::instance()) {
        // The request goes out before the entries are refreshed, so that the refresh can already
        // see it as under way.
        market->AppointmentRefreshWorldSales();
    }
    RefreshEntries();
}

// Starts the pause after a paid refresh. The appointment is made on first use and then reused,
// hence the Reset before each Start. The disabled look is set at once instead of waiting for the
// next UpdateRefreshButtons.
void WorldMarketPanel::ResetPaidRefreshButtonEnabledAppointment() {
    if (!paidRefreshButtonDisabledAppointment) {
        paidRefreshButtonDisabledAppointment = Make<Item::Appointment>();
    }
    paidRefreshButtonDisabledAppointment->Reset();
    paidRefreshButtonDisabledAppointment->Start(NowUtc(), static_cast<float>(PAID_REFRESH_BUTTON_DISABLED_SECONDS));
    EnablePaidRefreshButton(false);
}

void WorldMarketPanel::OnMarketPanelEnable() {
    EnableRefreshButtonColliders(true);
    MenuUtils::SetActive(worldGridGroup, true);
}

void WorldMarketPanel::OnMarketPanelDisable() {
    EnableRefreshButtonColliders(false);
    // Switched off here because an answer may still be pending when the tab is left;
    // OnRefreshEntries turns it on again if it is needed.
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(worldGridGroup, false);
}
