/*
 * Runs the market window: it decides whose sales to show, fetches them and switches between the
 * panels. OpenMenu asks for the friends' details, then for the player's and friends' markets, and
 * OnGetPlayerFriendMarket picks the panel from the answer. salesDisplayedType and selectedUserId
 * are the state shared with the panels; they steer the selection, the purchase answers and the
 * visit button. MarketPanel, at the end, gives the panels their common cycle of enabling,
 * refreshing and remembering the scroll position. Small helpers for names, slots and players come
 * first.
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

namespace MarketMenuUtils {

// Added up in 64 bits, so that large counts cannot overflow before the clamp. Counts of 6, 4 and
// -20 give 0, and a sum above MOST_SLOTS_SHOWN is cut to it.
int SlotsShown(long long freeSlots, long long premiumSlots, long long friendSlots) {
    return static_cast<int>(
        std::clamp(freeSlots + premiumSlots + friendSlots, 0LL, static_cast<long long>(MOST_SLOTS_SHOWN)));
}

// Padded with a zero so that names sort like numbers: 7 becomes "07" and stands before "10". This
// holds up to 99.
std::string SlotName(int slot) {
    return fmt::format("{:02}", slot);
}

// Three digits, for lists longer than a stall's slots: 7 becomes "007", and the order by name
// holds up to 999.
std::string PlaceName(int place) {
    return fmt::format("{:03}", place);
}

// Gives an empty string when the node or its id is missing, so callers can compare ids without
// checking for null.
std::string UserIdOf(const MarketFriendNode& market) {
    return market.friendNode && market.friendNode->userId ? *market.friendNode->userId : std::string();
}

void ClearGrid(LayoutGrid* grid) {
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

LocalPlayer* ViewedPlayer() {
    return MainController::GetCurrentlyViewedPlayer();
}

bool IsViewingOwnWorld() {
    return ViewedPlayer() == MainController::GetLocalPlayer();
}

// Returns the first match in list order, or null. With knownItemsOnly, a sale whose item has no
// description in the game's data is passed over and the search goes on. The list keeps ownership
// of the result.
const SaleNode* FirstSaleOfSlot(const std::vector<Ptr<SaleNode>>& sales, int slotId, bool knownItemsOnly) {
    for (const Ptr<SaleNode>& sale : sales) {
        if (sale && sale->slotId == slotId &&
            (!knownItemsOnly || DescriptionDatabase::FindDescription<ItemDescription>(sale->id))) {
            return sale;
        }
    }
    return nullptr;
}

}  // namespace MarketMenuUtils

using namespace MarketMenuUtils;

// The menu.

void MarketMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("defaultFriendTitlePortrait", defaultFriendTitlePortrait);
    fields.Add("townTitlePortrait", townTitlePortrait);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("playerPortraitObject", playerPortraitObject);
    fields.Add("enabledVisitButton", enabledVisitButton);
    fields.Add("disabledVisitButton", disabledVisitButton);
    fields.Add("enabledVisitLabel", enabledVisitLabel);
    fields.Add("disabledVisitLabel", disabledVisitLabel);
    fields.Add("tabbedMenu", tabbed);
    fields.Add("content", content);
    fields.Add("menuBackButtonScript", menuBackButtonScript);
    fields.Add("playerTradesMarketPanel", playerTradesPanel);
    fields.Add("worldMarketPanel", worldPanel);
    fields.Add("friendMarketPanel", friendPanel);
    fields.Operation("VisitPlayer", &MarketMenu::VisitPlayer);
    fields.Operation("CloseMenu", &MarketMenu::CloseMenu);
}

// Opens the window behind a loading screen and starts the chain of requests. The content stays
// hidden until OnGetPlayerFriendMarket arrives or the missing session ends the attempt.
void MarketMenu::OpenMenu() {
    // Activating the window enables its panels, which refresh themselves; the value from before is
    // put back afterwards, whatever they did to it.
    const SalesDisplayedType remembered = salesDisplayedType;
    GetMenuBase()->Activate();
    salesDisplayedType = remembered;
    // Subscribed before anything is asked for, so the answer cannot be missed. The flag prevents a
    // second subscription if the menu is opened again without having been disabled.
    if (TradingManager* market = TradingManager::instance(); market && !listensToAnswer) {
        market->getPlayerFriendsMarketEvent.Subscribe(this, &MarketMenu::OnGetPlayerFriendMarket);
        listensToAnswer = true;
    }
    ShowMenuLoading(/*hideContent=*/true);
    if (!ServerAccess::IsLoggedIn()) {
        // Without a session there is nothing to show: say so, and leave.
        HideMenuLoading();
        if (ServerManager* server = ServerManager::Instance()) {
            server->ShowRetryLaterErrorDialog(nullptr, "", nullptr, 0, 0);
        }
        CloseMenu();
        return;
    }
    // If the friends are not ready yet, the request waits for their event; its flag keeps repeated
    // openings from queueing more than one handler.
    if (FriendManager::Instance().IsFriendsReady()) {
        RequestFriendsInfo();
    } else if (!listensToFriendsReady) {
        FriendManager::Instance().FriendsReadyEvent.Subscribe(this, &MarketMenu::OnFriendsReady);
        listensToFriendsReady = true;
    }
}

void MarketMenu::OnFriendsReady() {
    // One event is enough: left in place, the handler would ask again each time the event fired.
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    listensToFriendsReady = false;
    RequestFriendsInfo();
}

// The friends' details come first and the markets second, either from the callback or at once when
// no request for details is made. A started request is kept so that closing the menu can cancel
// it.
void MarketMenu::RequestFriendsInfo() {
    const Ref<MarketMenu> self = this;
    ServerRequest* request = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(
        [self](const FriendManager::Players& /*players*/) {
            // The menu may be gone by the time the answer comes, so self is checked before
            // anything is touched.
            if (self) {
                self->getFriendsInfoRequest = nullptr;
                if (TradingManager* market = TradingManager::instance()) {
                    market->GetPlayerFriendsMarket();
                }
            }
        },
        request);
    if (!asked) {
        if (TradingManager* market = TradingManager::instance()) {
            market->GetPlayerFriendsMarket();
        }
    } else if (request) {
        getFriendsInfoRequest = request;
    }
}

// Chooses what the market opens on, in this order: the stall of the player being visited, the
// default character's when her town is visited, her unsold offers at home, and last the player's
// own stall.
void MarketMenu::OnGetPlayerFriendMarket(ServerErrorNode* error) {
    HideMenuLoading();
    // Read and cleared in one step, before the error check, so that a request for the player's own
    // stall counts for one answer, even a failed one.
    const bool forced = std::exchange(forcePlayerMarket, false);
    if (error) {
        HandleError(error);
        return;
    }
    TradingManager* market = TradingManager::instance();
    LocalPlayer* viewed = ViewedPlayer();
    // A visited player opens in the friends' tab if he is a friend, otherwise in the world's.
    // Without a TradingManager the list of friends is empty, and so the world tab is used.
    if (!IsViewingOwnWorld() && viewed && !viewed->IsNpc()) {
        const std::vector<std::string> friends = market ? market->GetFriendIds() : std::vector<std::string>{};
        if (std::ranges::find(friends, viewed->userId) != friends.end()) {
            ShowMarket(SalesDisplayedType::FRIEND_SALES, friendPanel, MARKET_FRIENDS_TAB);
        } else {
            ShowMarket(SalesDisplayedType::WORLD_SALES, worldPanel, MARKET_WORLD_TAB);
        }
        return;
    }
    if (viewed && viewed->IsNpc()) {
        ShowMarket(SalesDisplayedType::NPC_SALES, friendPanel, MARKET_FRIENDS_TAB);
        return;
    }
    MarketNpcItem* npcMarket = marketNpcItem();
    if (!forced && npcMarket && npcMarket->HasActiveSales()) {
        // No user is selected here, and an id left from an earlier stall would mark the wrong
        // friend.
        selectedUserId.reset();
        npcMarket->TryRefreshNpcMarket();
        ShowMarket(SalesDisplayedType::NPC_SALES, friendPanel, MARKET_FRIENDS_TAB);
        return;
    }
    // The player's own sales are shown with the friends' tab open beside them.
    ShowMarket(SalesDisplayedType::PLAYER_SALES, playerTradesPanel, MARKET_FRIENDS_TAB);
}

// Brings one panel to the front and fills it. The type is set first because the panels read it as
// they refresh, which may already happen when their tab is shown.
void MarketMenu::ShowMarket(SalesDisplayedType type, MarketPanel* panel, const std::string& tabName) {
    salesDisplayedType = type;
    if (tabbed) {
        TabbedPanelMenuTab* selected = tabbed->SelectedTab();
        // The tab is not shown again if its panel is already the one wanted.
        if (!selected || !panel || selected->TabPanel() != panel->Object()) {
            tabbed->ShowTab(tabName);
        }
        if (TabbedPanelMenuTab* tab = tabbed->SelectedTab()) {
            tab->SetSelected(true);
        }
    }
    if (panel) {
        panel->RefreshEntries();
    }
}

void MarketMenu::TryToSell(Item::IngredientItem* item) {
    if (playerTradesPanel) {
        playerTradesPanel->CreateSale(item);
    }
}

void MarketMenu::ShowMenuLoading(bool hideContent) {
    Menus::loadingMenu->Show(Utils::LocalizationUtils::Get("MarketLoading"));
    if (hideContent) {
        MenuUtils::SetActive(content, false);
    }
}

// Brings the content back whether or not ShowMenuLoading hid it, and even if there is no loading
// menu, so calling it more than once does no harm.
void MarketMenu::HideMenuLoading() {
    if (LoadingMenu* loading = Menus::loadingMenu.Get()) {
        loading->Hide();
    }
    MenuUtils::SetActive(content, true);
}

// Goes through the back button if there is one, so that closing in code takes the same path as the
// player's own tap; otherwise the menu is simply deactivated.
void MarketMenu::CloseMenu() {
    if (menuBackButtonScript) {
        menuBackButtonScript->OnClick();
    } else if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void MarketMenu::HandleError(ServerErrorNode* error) {
    TradingManager::ShowMarketError(error);
    CloseMenu();
}

// Finishes a purchase for the panel whose sales are displayed. A sale that was not found leaves
// the menu open after a dialog, so the player can choose another; any other error closes it.
void MarketMenu::OnPurchaseAnswered(ServerErrorNode* error, MarketNode* market, SaleNode* sale) {
    HideMenuLoading();
    if (error) {
        if (error->errorCode == ServerErrorCodes::SALE_NOT_FOUND) {
            const Ref<MarketMenu> self = this;
            TradingManager::ShowMarketPurchaseActiveSaleNotFoundDialog([self] {
                if (self) {
                    self->HideMenuLoading();
                }
            });
        } else {
            CloseMenu();
        }
        return;
    }
    if (tabbed && tabbed->SelectedTab()) {
        tabbed->SelectedTab()->SetSelected(true);
    }
    // An answer without the seller's stall, or without its sale, has nothing to fly.
    if (market && market->userId && sale) {
        // The icon is looked up by seller and slot, which matches the place the goods were bought
        // from.
        if (MarketFlyingIcon* icon = GetMarketFlyingIcon(*market->userId, sale->slotId)) {
            icon->StartFlyingIcons();
        } else {
            MainController::LogAction("[MarketMenu.OnPurchaseAnswered] marketFlyingIcon is null");
        }
    }
    // Reached for each purchase without an error, even when there was no icon to fly.
    marketSaleBounceEffect()->StartBounce();
}

// Shows one of the two buttons and sets the text of both. Without a disabledKey the disabled
// button carries the same text as the enabled one.
void MarketMenu::EnableVisitPlayerButton(bool value, const std::string& localizerKey, const std::string& disabledKey) {
    MenuUtils::SetActive(enabledVisitButton, value);
    MenuUtils::SetActive(disabledVisitButton, !value);
    const std::string text = Utils::LocalizationUtils::Get(localizerKey);
    MenuUtils::SetText(enabledVisitLabel, text);
    MenuUtils::SetText(disabledVisitLabel, disabledKey.empty() ? text : Utils::LocalizationUtils::Get(disabledKey));
}

void MarketMenu::HideVisitPlayerButtons() {
    MenuUtils::SetActive(enabledVisitButton, false);
    MenuUtils::SetActive(disabledVisitButton, false);
}

void MarketMenu::SetTitleLabel(const std::string& text) {
    if (titleLabel) {
        titleLabel->SetPlainText(text);
    }
}

void MarketMenu::SetTitlePortrait(FriendNode* friendNode) {
    MenuUtils::SetActive(defaultFriendTitlePortrait, false);
    MenuUtils::SetActive(townTitlePortrait, false);
    MenuUtils::SetActive(playerPortraitObject, true);
    // Without a friend node the portrait is shown as it was last set.
    if (playerPortrait && friendNode) {
        playerPortrait->SetFriendNode(friendNode);
    }
}

void MarketMenu::SetDefaultFriendTitlePortrait() {
    // Switched on before the badge is looked up, since that search does not ask for inactive
    // children.
    MenuUtils::SetActive(defaultFriendTitlePortrait, true);
    MenuUtils::SetActive(townTitlePortrait, false);
    const NpcDescription* first = NpcDatabase::Instance().FindFirstNpcDescription();
    if (auto* badge = defaultFriendTitlePortrait ? defaultFriendTitlePortrait->GetInChildren<UserBadge>() : nullptr;
        badge && first) {
        badge->TrySetNpcBadge(first->UserId());
    }
    MenuUtils::SetActive(playerPortraitObject, false);
}

void MarketMenu::HideTitlePortraits() {
    MenuUtils::SetActive(defaultFriendTitlePortrait, false);
    MenuUtils::SetActive(playerPortraitObject, false);
    MenuUtils::SetActive(townTitlePortrait, false);
}

void MarketMenu::SetTownTitlePortrait() {
    HideTitlePortraits();
    MenuUtils::SetActive(townTitlePortrait, true);
}

void MarketMenu::HideFriendsSales() {
    if (friendPanel) {
        friendPanel->HideFriendSales();
    }
}

void MarketMenu::HideWorldSales() {
    if (worldPanel) {
        worldPanel->HideWorldSales();
    }
}

void MarketMenu::HidePlayerSales() {
    if (playerTradesPanel) {
        playerTradesPanel->HidePlayerSales();
    }
}

// Reloads the game into the town whose sales are displayed. For another player it needs
// selectedUserId and his friend node; if either is missing, nothing happens.
void MarketMenu::VisitPlayer() {
    UserManager* users = UserManager::Instance();
    TradingManager* market = TradingManager::instance();
    if (!users || !market) {
        return;
    }
    switch (salesDisplayedType) {
        case SalesDisplayedType::NPC_SALES:
            users->ReloadGameForNpc(VisitFriendSource::Market);
            return;
        case SalesDisplayedType::PLAYER_SALES:
            users->ReloadGameForLocalPlayer();
            return;
        case SalesDisplayedType::WORLD_SALES: {
            // With nobody selected the search result is set to the end of the map, so the check
            // below covers both that case and an unknown id.
            const auto found =
                selectedUserId ? market->worldMarketView().find(*selectedUserId) : market->worldMarketView().end();
            if (found != market->worldMarketView().end() && found->second->friendNode) {
                users->ReloadGameForPlayer(*found->second->friendNode, VisitFriendSource::Market);
            }
            return;
        }
        case SalesDisplayedType::FRIEND_SALES:
            // Compared by the id in the friend node, as the entries do when they mark the selected
            // friend, and not by the map's key.
            for (const auto& [userId, friendMarket] : market->friendMarketView()) {
                if (selectedUserId && UserIdOf(*friendMarket) == *selectedUserId && friendMarket->friendNode) {
                    users->ReloadGameForPlayer(*friendMarket->friendNode, VisitFriendSource::Market);
                    return;
                }
            }
            return;
    }
}

// Keeps one icon for each seller and slot, and reuses it while it exists. An entry whose icon is
// gone is replaced by a new one under the same key.
MarketFlyingIcon* MarketMenu::GetMarketFlyingIcon(const std::string& userId, int slotId) {
    const std::string key = userId + std::to_string(slotId);
    if (const auto found = marketFlyingIcons.find(key); found != marketFlyingIcons.end() && found->second) {
        return found->second;
    }
    // Placed under the content if there is any, so that it is hidden along with it; otherwise
    // under the menu itself.
    SceneObject* object = SceneObject::Create("MarketFlyingIcon_" + key, content ? content.Get() : Object());
    MenuUtils::SetUILayer(object);
    auto* icon = object->Add<MarketFlyingIcon>();
    icon->SetMarketFlyingIconKey(key);
    icon->DestroyEvent.Subscribe(this, &MarketMenu::OnMarketFlyingIconDestroyed);
    marketFlyingIcons[key] = icon;
    return icon;
}

// Forgets an icon that has ended by itself, so the map does not keep growing while the menu stays
// open.
void MarketMenu::OnMarketFlyingIconDestroyed(const std::string& key) {
    if (const auto found = marketFlyingIcons.find(key); found != marketFlyingIcons.end()) {
        if (found->second) {
            found->second->DestroyEvent.UnsubscribeAll(this);
        }
        marketFlyingIcons.erase(found);
    }
}

// Made on first use and kept for later purchases.
MarketSaleBounceEffect* MarketMenu::marketSaleBounceEffect() {
    if (!bounceEffect) {
        bounceEffect = Make<MarketSaleBounceEffect>();
    }
    return bounceEffect;
}

// Creates the default character's market if none is current yet.
MarketNpcItem* MarketMenu::marketNpcItem() const {
    MarketNpcItem* current = MarketNpcItem::GetCurrentNpcMarket();
    return current ? current : MarketNpcItem::CreateNpcMarket();
}

// Tells the panels that the market is open, including those whose tabs are not selected, then
// reports the opening. The player's own panel is told through its own field, apart from the tabs.
void MarketMenu::OnEnabled() {
    if (tabbed) {
        for (const Ref<TabbedPanelMenuTab>& tab : tabbed->Tabs()) {
            if (tab && tab->TabPanel()) {
                if (auto* panel = tab->TabPanel()->Get<MarketPanel>()) {
                    panel->OnMarketMenuEnabled();
                }
            }
        }
    }
    if (playerTradesPanel) {
        playerTradesPanel->OnMarketMenuEnabled();
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, std::string(MARKET));
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::EnterMarket));
    event.AddParam(AnalyticsEventParameter::UIType, std::string(MARKET));
    event.Send();
}

void MarketMenu::CancelFriendsInfoRequest() {
    // Taken out of the field before Cancel runs, so the menu no longer counts it as pending
    // whatever the cancelling sets off.
    if (const Ptr<ServerRequest> request = std::exchange(getFriendsInfoRequest, nullptr)) {
        request->Cancel();
    }
}

// Undoes what opening set up: the request, the subscriptions and the flying icons. Both flags have
// to go back to false, or the next OpenMenu would skip its subscriptions and wait for answers it
// never hears.
void MarketMenu::OnDisabled() {
    CancelFriendsInfoRequest();
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    listensToFriendsReady = false;
    if (tabbed) {
        for (const Ref<TabbedPanelMenuTab>& tab : tabbed->Tabs()) {
            if (!tab || !tab->TabPanel()) {
                continue;
            }
            if (auto* panel = tab->TabPanel()->Get<MarketPanel>()) {
                // The tabs that are not selected start from the top next time; the selected one
                // keeps its place.
                if (tab.Get() != tabbed->SelectedTab()) {
                    panel->ResetScrollPosition();
                }
                panel->OnMarketMenuDisabled();
            }
        }
    }
    if (playerTradesPanel) {
        playerTradesPanel->OnMarketMenuDisabled();
    }
    for (auto& [key, icon] : marketFlyingIcons) {
        if (icon) {
            // Unsubscribed before it is destroyed, because OnMarketFlyingIconDestroyed erases from
            // the very map this loop walks through.
            icon->DestroyEvent.UnsubscribeAll(this);
            Destroy(icon->Object());
        }
    }
    marketFlyingIcons.clear();
    if (TradingManager* market = TradingManager::instance()) {
        market->getPlayerFriendsMarketEvent.UnsubscribeAll(this);
    }
    listensToAnswer = false;
    // Fired last, so listeners find the menu already cleaned up.
    onMarketMenuDisabled.Fire();
}

// The world panel's refresh time and buttons are brought up to date each frame, whichever panel is
// displayed.
void MarketMenu::OnFrame() {
    if (worldPanel) {
        worldPanel->UpdateRefreshTime();
        worldPanel->UpdateRefreshButtons();
    }
}

// Panels.

void MarketPanel::DeclareFields(Fields& fields) {
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("marketMenu", marketMenu);
}

// Falls back on a search through the parents if the template did not set the field, and remembers
// the result. It may still be null, so callers check it.
MarketMenu* MarketPanel::GetMarketMenu() const {
    if (!marketMenu) {
        marketMenu = Object()->GetInParents<MarketMenu>();
    }
    return marketMenu;
}

bool MarketPanel::IsSelectedTabPanel() const {
    const MarketMenu* menu = GetMarketMenu();
    const TabbedPanelMenu* tabs = menu ? menu->tabbedMenu() : nullptr;
    const TabbedPanelMenuTab* selected = tabs ? tabs->SelectedTab() : nullptr;
    return selected && selected->TabPanel() == Object();
}

// The common end of a request for sales: takes the loading screen away, then either reports the
// error and closes the menu, or redraws. A panel that is not selected skips the redraw, since
// EnableStep refreshes it when it is next enabled.
void MarketPanel::ShowSalesAnswer(ServerErrorNode* error) {
    MarketMenu* menu = GetMarketMenu();
    if (menu) {
        menu->HideMenuLoading();
    }
    if (error) {
        TradingManager::ShowMarketError(error);
        if (menu) {
            menu->CloseMenu();
        }
        return;
    }
    if (IsSelectedTabPanel()) {
        RefreshEntries();
    }
}

// The panel fills the grid first, and then it is sorted by name and laid out. The scroll position
// goes back to the start, so callers who want another one have to set it afterwards.
void MarketPanel::RefreshEntries() {
    OnRefreshEntries();
    if (grid) {
        grid->SetEnabled(true);
        grid->SetSortByName(true);
        grid->Reposition();
    }
    if (draggablePanel) {
        draggablePanel->ResetPosition();
    }
}

void MarketPanel::SetScrollPosition(std::optional<Vec2> position) {
    if (position && draggablePanel) {
        draggablePanel->SetScrollPosition(*position);
    }
}

Vec2 MarketPanel::GetScrollPosition() const {
    return draggablePanel ? draggablePanel->ScrollPosition() : Vec2{};
}

void MarketPanel::OnStarted() {
    started = true;
    EnableStep();
}

void MarketPanel::OnEnabled() {
    EnableStep();
}

// Shared by OnStarted and OnEnabled. An enabling that comes before the start does nothing, and
// OnStarted then makes up for it, so the panel is not filled before it is ready.
void MarketPanel::EnableStep() {
    if (!started) {
        return;
    }
    OnMarketPanelEnable();
    RefreshEntries();
    // Has to follow RefreshEntries, which resets the position. Before the first disabling nothing
    // is remembered, and the list stays at its start.
    SetScrollPosition(scrollPosition);
}

void MarketPanel::OnDisabled() {
    // Remembered before the grid is emptied, while the position still belongs to the full list.
    if (draggablePanel) {
        scrollPosition = draggablePanel->ScrollPosition();
    }
    ClearGrid(grid);
    OnMarketPanelDisable();
}

// Subscriptions end with the menu and not with the tab, so a panel in an unselected tab goes on
// hearing the market's answers while the menu is open.
void MarketPanel::OnMarketMenuDisabled() {
    RemoveListeners();
    ClearGrid(grid);
}
