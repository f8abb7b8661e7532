#include "game/market/trading/menus/MarketMenu.h"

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

namespace {

constexpr int kRefreshTimeUnits = 3;

std::string SlotName(int slot) {
    return fmt::format("{:02}", slot);
}

std::string PlaceName(int place) {
    return fmt::format("{:03}", place);
}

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

const SaleNode* FirstSaleOfSlot(const std::vector<Ptr<SaleNode>>& sales, int slotId, bool knownItemsOnly) {
    for (const Ptr<SaleNode>& sale : sales) {
        if (sale && sale->slotId == slotId &&
            (!knownItemsOnly || DescriptionDatabase::FindDescription<ItemDescription>(sale->id))) {
            return sale;
        }
    }
    return nullptr;
}

}  // namespace

// The menu.

void MarketMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("defaultFriendTitlePortrait", defaultFriendTitlePortrait);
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

void MarketMenu::OpenMenu() {
    const SalesDisplayedType remembered = salesDisplayedType;
    GetMenuBase()->Activate();
    salesDisplayedType = remembered;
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
    if (FriendManager::Instance().IsFriendsReady()) {
        RequestFriendsInfo();
    } else if (!listensToFriendsReady) {
        FriendManager::Instance().FriendsReadyEvent.Subscribe(this, &MarketMenu::OnFriendsReady);
        listensToFriendsReady = true;
    }
}

void MarketMenu::OnFriendsReady() {
    FriendManager::Instance().FriendsReadyEvent.UnsubscribeAll(this);
    listensToFriendsReady = false;
    RequestFriendsInfo();
}

void MarketMenu::RequestFriendsInfo() {
    const Ref<MarketMenu> self = this;
    ServerRequest* request = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(
        [self](const FriendManager::Players& /*players*/) {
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

void MarketMenu::OnGetPlayerFriendMarket(ServerErrorNode* error) {
    HideMenuLoading();
    const bool forced = std::exchange(forcePlayerMarket, false);
    if (error) {
        HandleError(error);
        return;
    }
    TradingManager* market = TradingManager::instance();
    LocalPlayer* viewed = ViewedPlayer();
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
        selectedUserId.reset();
        npcMarket->TryRefreshNpcMarket();
        ShowMarket(SalesDisplayedType::NPC_SALES, friendPanel, MARKET_FRIENDS_TAB);
        return;
    }
    ShowMarket(SalesDisplayedType::PLAYER_SALES, playerTradesPanel, MARKET_FRIENDS_TAB);
}

void MarketMenu::ShowMarket(SalesDisplayedType type, MarketPanel* panel, const std::string& tabName) {
    salesDisplayedType = type;
    if (tabbed) {
        TabbedPanelMenuTab* selected = tabbed->SelectedTab();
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

void MarketMenu::HideMenuLoading() {
    if (LoadingMenu* loading = Menus::loadingMenu.Get()) {
        loading->Hide();
    }
    MenuUtils::SetActive(content, true);
}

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

void MarketMenu::EnableVisitPlayerButton(bool value, const std::string& localizerKey) {
    MenuUtils::SetActive(enabledVisitButton, value);
    MenuUtils::SetActive(disabledVisitButton, !value);
    const std::string text = Utils::LocalizationUtils::Get(localizerKey);
    MenuUtils::SetText(enabledVisitLabel, text);
    MenuUtils::SetText(disabledVisitLabel, text);
}

void MarketMenu::SetTitleLabel(const std::string& text) {
    if (titleLabel) {
        titleLabel->SetPlainText(text);
    }
}

void MarketMenu::SetTitlePortrait(FriendNode* friendNode) {
    MenuUtils::SetActive(defaultFriendTitlePortrait, false);
    MenuUtils::SetActive(playerPortraitObject, true);
    if (playerPortrait && friendNode) {
        playerPortrait->SetFriendNode(friendNode);
    }
}

void MarketMenu::SetDefaultFriendTitlePortrait() {
    MenuUtils::SetActive(defaultFriendTitlePortrait, true);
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
            const auto found =
                selectedUserId ? market->worldMarketView().find(*selectedUserId) : market->worldMarketView().end();
            if (found != market->worldMarketView().end() && found->second->friendNode) {
                users->ReloadGameForPlayer(*found->second->friendNode, VisitFriendSource::Market);
            }
            return;
        }
        case SalesDisplayedType::FRIEND_SALES:
            for (const auto& [userId, friendMarket] : market->friendMarketView()) {
                if (selectedUserId && UserIdOf(*friendMarket) == *selectedUserId && friendMarket->friendNode) {
                    users->ReloadGameForPlayer(*friendMarket->friendNode, VisitFriendSource::Market);
                    return;
                }
            }
            return;
    }
}

MarketFlyingIcon* MarketMenu::GetMarketFlyingIcon(const std::string& userId, int slotId) {
    const std::string key = userId + std::to_string(slotId);
    if (const auto found = marketFlyingIcons.find(key); found != marketFlyingIcons.end() && found->second) {
        return found->second;
    }
    SceneObject* object = SceneObject::Create("MarketFlyingIcon_" + key, content ? content.Get() : Object());
    MenuUtils::SetUILayer(object);
    auto* icon = object->Add<MarketFlyingIcon>();
    icon->SetMarketFlyingIconKey(key);
    icon->DestroyEvent.Subscribe(this, &MarketMenu::OnMarketFlyingIconDestroyed);
    marketFlyingIcons[key] = icon;
    return icon;
}

void MarketMenu::OnMarketFlyingIconDestroyed(const std::string& key) {
    if (const auto found = marketFlyingIcons.find(key); found != marketFlyingIcons.end()) {
        if (found->second) {
            found->second->DestroyEvent.UnsubscribeAll(this);
        }
        marketFlyingIcons.erase(found);
    }
}

MarketSaleBounceEffect* MarketMenu::marketSaleBounceEffect() {
    if (!bounceEffect) {
        bounceEffect = Make<MarketSaleBounceEffect>();
    }
    return bounceEffect;
}

MarketNpcItem* MarketMenu::marketNpcItem() const {
    MarketNpcItem* current = MarketNpcItem::GetCurrentNpcMarket();
    return current ? current : MarketNpcItem::CreateNpcMarket();
}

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
    if (const Ptr<ServerRequest> request = std::exchange(getFriendsInfoRequest, nullptr)) {
        request->Cancel();
    }
}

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
            icon->DestroyEvent.UnsubscribeAll(this);
            Destroy(icon->Object());
        }
    }
    marketFlyingIcons.clear();
    if (TradingManager* market = TradingManager::instance()) {
        market->getPlayerFriendsMarketEvent.UnsubscribeAll(this);
    }
    listensToAnswer = false;
    onMarketMenuDisabled.Fire();
}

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

void MarketPanel::EnableStep() {
    if (!started) {
        return;
    }
    OnMarketPanelEnable();
    RefreshEntries();
    SetScrollPosition(scrollPosition);
}

void MarketPanel::OnDisabled() {
    if (draggablePanel) {
        scrollPosition = draggablePanel->ScrollPosition();
    }
    ClearGrid(grid);
    OnMarketPanelDisable();
}

void MarketPanel::OnMarketMenuDisabled() {
    RemoveListeners();
    ClearGrid(grid);
}

// The own stall.

void MyTradesMarketPanel::DeclareFields(Fields& fields) {
    MarketPanel::DeclareFields(fields);
    fields.Add("saleEntryTemplate", saleEntryTemplate);
    fields.Add("playerTradesNotificationIcon", playerTradesNotificationIcon);
    fields.Add("playerTradesNotificationLabel", playerTradesNotificationLabel);
    fields.Add("playerEntry", playerEntry);
    fields.Operation("OnMyTradesButtonClick", &MyTradesMarketPanel::OnMyTradesButtonClick);
}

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

void MyTradesMarketPanel::OnRefreshEntries() {
    UpdateMyTradesNotificationIcon();
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        ShowSales();
    }
}

void MyTradesMarketPanel::UpdateMyTradesNotificationIcon() {
    const TradingManager* market = TradingManager::instance();
    const int completed = market ? market->GetPlayerCompleteSalesCount() : 0;
    if (completed >= 1) {
        MenuUtils::SetText(playerTradesNotificationLabel, std::to_string(completed));
    }
    MenuUtils::SetActive(playerTradesNotificationIcon, completed >= 1);
}

SaleEntry* MyTradesMarketPanel::AddEntry(int slotId) {
    SceneObject* object = grid ? MenuUtils::CreateFromTemplate(saleEntryTemplate, grid->Object()) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->SetName(SlotName(slotId));
    return object->GetInChildren<SaleEntry>(Inactive::Include);
}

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
    HidePlayerSales();
    MarketView& view = market->playerMarketView();
    const int total = view.GetTotalSlots();
    for (int slotId = 0; slotId < total; ++slotId) {
        SaleEntry* entry = AddEntry(slotId);
        if (!entry) {
            continue;
        }
        if (const SaleNode* active = FirstSaleOfSlot(view.activeSales, slotId, false)) {
            entry->SetSale(const_cast<SaleNode*>(active), true);
        } else if (const SaleNode* complete = FirstSaleOfSlot(view.completeSales, slotId, false)) {
            entry->SetSale(const_cast<SaleNode*>(complete), false);
        } else {
            entry->ShowEmptySale(slotId);
        }
    }
    if (market->CanAddPremiumSlot()) {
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
    menu->EnableVisitPlayerButton(!IsViewingOwnWorld(), "MarketVisitHome");
    menu->selectedUserId = player ? std::optional(player->userId) : std::nullopt;
}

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

void MyTradesMarketPanel::ActivatePanel() {
    if (MarketMenu* menu = GetMarketMenu()) {
        menu->salesDisplayedType = MarketMenu::SalesDisplayedType::PLAYER_SALES;
    }
    RefreshEntries();
}

void MyTradesMarketPanel::OnMyTradesButtonClick() {
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType != MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        ActivatePanel();
    }
}

void MyTradesMarketPanel::HidePlayerSales() {
    ClearGrid(grid);
}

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

void MyTradesMarketPanel::CreateSale(Item::IngredientItem* item) {
    ActivatePanel();
    MarketMenu* menu = GetMarketMenu();
    SaleEntry* empty = FindEmptySaleEntry();
    if (!empty) {
        if (menu) {
            menu->forcePlayerMarket = true;
            menu->OpenMenu();
        }
        return;
    }
    empty->OnCreateSaleButtonClick();
    if (item) {
        Menus::createSaleMenu->OnSaleItemSelected(item);
    }
}

void MyTradesMarketPanel::OnGetPlayerSales(ServerErrorNode* error) {
    MarketMenu* menu = GetMarketMenu();
    if (error) {
        if (menu) {
            menu->CloseMenu();
        }
        return;
    }
    if (std::exchange(activeSaleNotFoundOnCancel, false) || std::exchange(reloadsAfterFriendSlot, false)) {
        RefreshEntries();
        if (menu) {
            menu->HideMenuLoading();
        }
    }
}

void MyTradesMarketPanel::OnErrorCloses(ServerErrorNode* error) {
    if (MarketMenu* menu = GetMarketMenu(); error && menu) {
        menu->CloseMenu();
    }
}

void MyTradesMarketPanel::OnAddFriendSlot(ServerErrorNode* error) {
    MarketMenu* menu = GetMarketMenu();
    if (error) {
        if (menu) {
            menu->CloseMenu();
        }
        return;
    }
    // The new slot comes with the stall as the server now has it.
    reloadsAfterFriendSlot = true;
    if (TradingManager* market = TradingManager::instance()) {
        market->GetPlayerSales(/*ignoreError=*/false);
    }
}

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
        const Ref<MyTradesMarketPanel> self = this;
        TradingManager::ShowMarketCancelActiveSaleNotFoundDialog([self] {
            if (!self) {
                return;
            }
            if (MarketMenu* owner = self->GetMarketMenu()) {
                owner->ShowMenuLoading(/*hideContent=*/false);
            }
            self->activeSaleNotFoundOnCancel = true;
            if (TradingManager* market = TradingManager::instance()) {
                market->GetPlayerSales(/*ignoreError=*/false);
            }
        });
        return;
    }
    menu->CloseMenu();
}

void MyTradesMarketPanel::OnNpcPurchaseSale(ServerErrorNode* error) {
    MarketMenu* menu = GetMarketMenu();
    if (error) {
        if (menu) {
            menu->CloseMenu();
        }
        return;
    }
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::PLAYER_SALES) {
        RefreshEntries();
    }
}

// Friends.

void FriendsMarketPanel::DeclareFields(Fields& fields) {
    MarketPanel::DeclareFields(fields);
    fields.Add("friendSalesGrid", friendSalesGrid);
    fields.Add("draggableSalesPanel", draggableSalesPanel);
    fields.Add("friendEntryTemplate", friendEntryTemplate);
    fields.Add("defaultFriendEntryTemplate", defaultFriendEntryTemplate);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("connectEntryTemplate", connectEntryTemplate);
    fields.Add("friendsGridGroup", friendsGridGroup);
    fields.Add("loadingAnimation", loadingAnimation);
}

void FriendsMarketPanel::AddListeners() {
    if (const MainController* controller = MainController::Instance()) {
        if (SocialPlatformManager* network = controller->GetFacebookSocialPlatformManager()) {
            network->friendsLoadedEvent.Subscribe(this, &FriendsMarketPanel::OnNetworkFriendsLoaded);
        }
        if (SocialPlatformManager* platform = controller->GetSocialPlatformManager()) {
            platform->friendsLoadedEvent.Subscribe(this, &FriendsMarketPanel::OnPlatformFriendsLoaded);
        }
    }
    FacebookAccess::loginEvent().Subscribe(this, &FriendsMarketPanel::OnFacebookLogin);
    FacebookAccess::logoutEvent().Subscribe(this, &FriendsMarketPanel::OnFacebookLogout);
    if (TradingManager* market = TradingManager::instance()) {
        market->getFriendSalesEvent.Subscribe(this, &FriendsMarketPanel::OnGetFriendSales);
        market->purchaseSaleEvent.Subscribe(this, &FriendsMarketPanel::OnPurchaseFriendSale);
    }
}

void FriendsMarketPanel::RemoveListeners() {
    if (const MainController* controller = MainController::Instance()) {
        if (SocialPlatformManager* network = controller->GetFacebookSocialPlatformManager()) {
            network->friendsLoadedEvent.UnsubscribeAll(this);
        }
        if (SocialPlatformManager* platform = controller->GetSocialPlatformManager()) {
            platform->friendsLoadedEvent.UnsubscribeAll(this);
        }
    }
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    FacebookAccess::logoutEvent().UnsubscribeAll(this);
    if (TradingManager* market = TradingManager::instance()) {
        market->getFriendSalesEvent.UnsubscribeAll(this);
        market->purchaseSaleEvent.UnsubscribeAll(this);
    }
}

void FriendsMarketPanel::HideFriendSales() {
    ClearGrid(friendSalesGrid);
}

SceneObject* FriendsMarketPanel::PlaceEntry(const Template& entryTemplate, int place) {
    if (!grid) {
        return nullptr;
    }
    SceneObject* object = entryTemplate ? MenuUtils::CreateFromTemplate(entryTemplate, grid->Object())
                                        : SceneObject::Create("Place", grid->Object());
    if (object) {
        object->SetName(PlaceName(place));
        MenuUtils::SetUILayer(object);
    }
    return object;
}

void FriendsMarketPanel::OnRefreshEntries() {
    MenuUtils::SetActive(loadingAnimation, false);
    ClearGrid(grid);
    if (SceneObject* object = PlaceEntry(defaultFriendEntryTemplate, 0)) {
        if (auto* entry = object->GetInChildren<MarketDefaultFriendEntry>(Inactive::Include)) {
            entry->SetContent(friendSalesGrid, draggableSalesPanel);
        }
    }
    int place = 1;
    if (!FacebookAccess::IsSessionValid()) {
        if (SceneObject* object = PlaceEntry(connectEntryTemplate, 1)) {
            if (auto* connect = object->GetInChildren<MarketConnectToFacebookButton>(Inactive::Include)) {
                connect->clickedEvent.Subscribe(this, &FriendsMarketPanel::OnConnectClicked);
            }
        }
        PlaceEntry(Template(), 2);
        place = 3;
    }
    if (FriendManager::Instance().IsFriendsReady()) {
        place = ListFriends(place);
    }
    const TradingManager* market = TradingManager::instance();
    const int least = market ? market->marketSettingsDescription().minFriendsEntries : 0;
    for (; place < least; ++place) {
        PlaceEntry(emptyEntryTemplate, place);
    }
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::NPC_SALES && grid) {
        if (auto* entry = grid->Object()->GetInChildren<MarketDefaultFriendEntry>()) {
            entry->ShowDefaultFriendSales();
        }
    }
}

int FriendsMarketPanel::ListFriends(int place) {
    TradingManager* market = TradingManager::instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!market || !player) {
        return place;
    }
    std::vector<MarketFriendNode*> related;
    std::vector<MarketFriendNode*> others;
    std::vector<std::string> relationshipIds;
    if (RelationshipItem* relationships = const_cast<LocalPlayer*>(player)->GetRelationshipItem()) {
        relationshipIds = relationships->GetNonNpcRelationshipIds();
    }
    for (const auto& [userId, friendMarket] : market->friendMarketView()) {
        const MarketNode* stall = friendMarket ? friendMarket->marketNode.Get() : nullptr;
        if (!stall || !friendMarket->friendNode || userId == player->userId ||
            (stall->active.empty() && stall->complete.empty())) {
            continue;
        }
        (std::ranges::find(relationshipIds, userId) != relationshipIds.end() ? related : others)
            .push_back(friendMarket);
    }
    const auto byLevel = [](const MarketFriendNode* a, const MarketFriendNode* b) {
        return a->friendNode->level > b->friendNode->level;
    };
    std::ranges::stable_sort(related, byLevel);
    std::ranges::stable_sort(others, byLevel);
    related.insert(related.end(), others.begin(), others.end());
    const LocalPlayer* viewed = ViewedPlayer();
    const bool visiting = viewed && viewed != player;
    for (MarketFriendNode* friendMarket : related) {
        const bool isVisited = visiting && UserIdOf(*friendMarket) == viewed->userId;
        if (!isVisited && friendMarket->marketNode->active.empty()) {
            continue;
        }
        SceneObject* object = PlaceEntry(friendEntryTemplate, place++);
        auto* entry = object ? object->GetInChildren<MarketFriendEntry>(Inactive::Include) : nullptr;
        if (!entry) {
            continue;
        }
        entry->SetEntry(friendMarket, friendSalesGrid, draggableSalesPanel);
        if (isVisited) {
            entry->OnClick();
        }
    }
    return place;
}

void FriendsMarketPanel::OnConnectClicked() {
    ClearGrid(grid);
    MenuUtils::SetActive(loadingAnimation, true);
    FacebookAccess::EnsureReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
}

void FriendsMarketPanel::OnFacebookLogin(bool loggedIn) {
    if (!loggedIn || !FriendManager::Instance().ShouldGetFriendsInfo()) {
        RefreshEntries();
    }
}

void FriendsMarketPanel::OnFacebookLogout() {
    RefreshEntries();
}

void FriendsMarketPanel::OnNetworkFriendsLoaded(bool success) {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* other = controller ? controller->GetSocialPlatformManager() : nullptr;
    if (!success || (other && other->ready() && !other->isFriendsLoaded)) {
        return;
    }
    OnFriendsLoaded(networkFriendsInfoRequest);
}

void FriendsMarketPanel::OnPlatformFriendsLoaded(bool success) {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* other = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    if (!success || (other && other->ready() && !other->isFriendsLoaded)) {
        return;
    }
    OnFriendsLoaded(platformFriendsInfoRequest);
}

void FriendsMarketPanel::OnFriendsLoaded(Ptr<ServerRequest>& request) {
    const Ref<FriendsMarketPanel> self = this;
    Ptr<ServerRequest>* slot = &request;
    ServerRequest* started = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(
        [self, slot](const FriendManager::Players& /*players*/) {
            if (!self) {
                return;
            }
            *slot = nullptr;
            if (MainController::IsPlaying()) {
                if (TradingManager* market = TradingManager::instance()) {
                    market->GetFriendSales();
                }
            }
        },
        started);
    if (!asked) {
        if (TradingManager* market = TradingManager::instance()) {
            market->GetFriendSales();
        }
    } else if (started) {
        request = started;
    }
}

void FriendsMarketPanel::CancelRequests() {
    for (Ptr<ServerRequest>* pending : {&networkFriendsInfoRequest, &platformFriendsInfoRequest}) {
        if (const Ptr<ServerRequest> request = std::exchange(*pending, nullptr)) {
            request->Cancel();
        }
    }
}

void FriendsMarketPanel::OnGetFriendSales(ServerErrorNode* error) {
    if (!MainController::IsPlaying()) {
        return;
    }
    MarketMenu* menu = GetMarketMenu();
    if (menu) {
        menu->HideMenuLoading();
    }
    MenuUtils::SetActive(loadingAnimation, false);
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

void FriendsMarketPanel::OnPurchaseFriendSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale) {
    MarketMenu* menu = GetMarketMenu();
    if (!menu) {
        MainController::LogAction("[FriendsMarketPanel.OnPurchaseFriendSale] marketMenu is null");
        return;
    }
    if (menu->salesDisplayedType != MarketMenu::SalesDisplayedType::FRIEND_SALES) {
        return;
    }
    menu->HideMenuLoading();
    if (error) {
        if (error->errorCode == ServerErrorCodes::SALE_NOT_FOUND) {
            const Ref<MarketMenu> owner = menu;
            TradingManager::ShowMarketPurchaseActiveSaleNotFoundDialog([owner] {
                if (owner) {
                    owner->HideMenuLoading();
                }
            });
        } else {
            menu->CloseMenu();
        }
        return;
    }
    if (menu->tabbedMenu() && menu->tabbedMenu()->SelectedTab()) {
        menu->tabbedMenu()->SelectedTab()->SetSelected(true);
    }
    // An answer without the seller's stall, or without its sale, has nothing to fly.
    if (market && market->userId && sale) {
        if (MarketFlyingIcon* icon = menu->GetMarketFlyingIcon(*market->userId, sale->slotId)) {
            icon->StartFlyingIcons();
        } else {
            MainController::LogAction("[FriendsMarketPanel.OnPurchaseFriendSale] marketFlyingIcon is null");
        }
    }
    menu->marketSaleBounceEffect()->StartBounce();
}

void FriendsMarketPanel::OnMarketPanelEnable() {
    MenuUtils::SetActive(friendsGridGroup, true);
}

void FriendsMarketPanel::OnMarketPanelDisable() {
    CancelRequests();
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(friendsGridGroup, false);
}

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
    fields.Operation("OnFreeRefreshButtonClick", &WorldMarketPanel::OnFreeRefreshButtonClick);
}

void WorldMarketPanel::AddListeners() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getWorldSalesEvent.Subscribe(this, &WorldMarketPanel::OnGetWorldSales);
        market->purchaseSaleEvent.Subscribe(this, &WorldMarketPanel::OnPurchaseWorldSale);
    }
}

void WorldMarketPanel::RemoveListeners() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getWorldSalesEvent.UnsubscribeAll(this);
        market->purchaseSaleEvent.UnsubscribeAll(this);
    }
}

void WorldMarketPanel::HideWorldSales() {
    ClearGrid(worldSalesGrid);
}

void WorldMarketPanel::OnRefreshEntries() {
    TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    if (market->isRefreshingWorldMarket || market->isGettingWorldMarket) {
        ClearGrid(grid);
        MenuUtils::SetActive(loadingAnimation, true);
    } else if (market->hasGotWorldMarket) {
        MenuUtils::SetActive(loadingAnimation, false);
        ListWorldPlayers();
    } else {
        ClearGrid(grid);
        MenuUtils::SetActive(loadingAnimation, true);
        if (market->ShouldRefreshAutomaticallyWorldSales()) {
            market->AppointmentRefreshWorldSales();
        } else {
            market->GetCurrentWorldSales();
        }
        if (UserManager* users = UserManager::Instance()) {
            users->autoRefreshWorldMarketIfExpired = false;
        }
    }
}

void WorldMarketPanel::ListWorldPlayers() {
    ClearGrid(grid);
    TradingManager* market = TradingManager::instance();
    if (!market || !grid) {
        return;
    }
    const LocalPlayer* viewed = ViewedPlayer();
    const bool visiting = viewed && !IsViewingOwnWorld();
    int next = 1;
    MarketWorldPlayerEntry* visited = nullptr;
    for (const auto& [userId, worldMarket] : market->worldMarketView()) {
        if (!worldMarket || !worldMarket->friendNode || !worldMarket->marketNode) {
            continue;
        }
        SceneObject* object = MenuUtils::CreateFromTemplate(worldPlayerEntryTemplate, grid->Object());
        auto* entry = object ? object->GetInChildren<MarketWorldPlayerEntry>(Inactive::Include) : nullptr;
        if (!entry) {
            continue;
        }
        entry->SetEntry(worldMarket, worldSalesGrid, draggableSalesPanel);
        if (visiting && userId == viewed->userId) {
            object->SetName(SlotName(0));
            visited = entry;
        } else {
            object->SetName(SlotName(next++));
        }
    }
    if (visited) {
        visited->OnClick();
    }
    grid->Reposition();
}

void WorldMarketPanel::OnGetWorldSales(ServerErrorNode* error) {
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

void WorldMarketPanel::OnPurchaseWorldSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale) {
    MarketMenu* menu = GetMarketMenu();
    if (!menu || menu->salesDisplayedType != MarketMenu::SalesDisplayedType::WORLD_SALES) {
        return;
    }
    menu->HideMenuLoading();
    if (error) {
        if (error->errorCode == ServerErrorCodes::SALE_NOT_FOUND) {
            const Ref<MarketMenu> owner = menu;
            TradingManager::ShowMarketPurchaseActiveSaleNotFoundDialog([owner] {
                if (owner) {
                    owner->HideMenuLoading();
                }
            });
        } else {
            menu->CloseMenu();
        }
        return;
    }
    if (menu->tabbedMenu() && menu->tabbedMenu()->SelectedTab()) {
        menu->tabbedMenu()->SelectedTab()->SetSelected(true);
    }
    if (market && market->userId && sale) {
        if (MarketFlyingIcon* icon = menu->GetMarketFlyingIcon(*market->userId, sale->slotId)) {
            icon->StartFlyingIcons();
        }
    }
    menu->marketSaleBounceEffect()->StartBounce();
}

void WorldMarketPanel::UpdateRefreshTime() {
    const TradingManager* market = TradingManager::instance();
    refreshSecondsLeft = market ? static_cast<int>(std::ceil(market->GetWorldMarketRefreshTimeLeft())) : 0;
    if (refreshLabel) {
        if (refreshSecondsLeft > 0) {
            refreshLabel->SetText(Utils::LocalizationUtils::Get("MarketFreeRefreshIn") + " " +
                                  TimeFormatUtils::FormatTime(static_cast<float>(refreshSecondsLeft), kRefreshTimeUnits,
                                                              /*includeTrailingZeros=*/true, /*includeSeconds=*/true,
                                                              Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        }
        refreshLabel->Object()->SetActive(refreshSecondsLeft > 0);
    }
}

void WorldMarketPanel::UpdateRefreshButtons() {
    const TradingManager* market = TradingManager::instance();
    if (!market) {
        return;
    }
    if (refreshSecondsLeft <= 0) {
        HideAllPaidRefreshButtons();
        if (!market->ShouldRefreshAutomaticallyWorldSales()) {
            MenuUtils::SetActive(freeRefreshButton, true);
        }
        return;
    }
    if (market->marketSettingsDescription().refreshWorldPremiumEnabled) {
        EnablePaidRefreshButton(!paidRefreshButtonDisabledAppointment ||
                                paidRefreshButtonDisabledAppointment->IsCompleted(NowUtc()));
    } else {
        HideAllPaidRefreshButtons();
    }
    MenuUtils::SetActive(freeRefreshButton, false);
}

void WorldMarketPanel::EnablePaidRefreshButton(bool value) {
    MenuUtils::SetActive(paidRefreshButton, value);
    MenuUtils::SetActive(paidRefreshButtonDisabled, !value);
}

void WorldMarketPanel::HideAllPaidRefreshButtons() {
    MenuUtils::SetActive(paidRefreshButton, false);
    MenuUtils::SetActive(paidRefreshButtonDisabled, false);
}

void WorldMarketPanel::EnableRefreshButtonColliders(bool value) {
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
        market->AppointmentRefreshWorldSales();
    }
    RefreshEntries();
}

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
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(worldGridGroup, false);
}

// Owners' entries.

namespace {

Ref<MarketPlayerEntry>& CurrentSelected() {
    return PerRun<Ref<MarketPlayerEntry>>();
}

}  // namespace

void MarketPlayerEntry::DeclareFields(Fields& fields) {
    fields.Add("background", background);
    fields.Add("selectedBackground", selectedBackground);
}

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

void MarketPlayerEntry::OnDestroyed() {
    if (CurrentSelected().Get() == this) {
        CurrentSelected() = nullptr;
    }
}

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
    menu->EnableVisitPlayerButton(!viewed || viewed->userId != userId, "MarketVisitButton");
    menu->HideFriendsSales();
    menu->HideWorldSales();
    menu->HidePlayerSales();
    const MarketNode& stall = *market->marketNode;
    // A stall's counts come from the server: a few more slots than any stall may have are never shown.
    const int total = std::clamp(stall.freeSlots + stall.premiumSlots + stall.friendSlots, 0, 64);
    for (int slotId = 0; salesGrid && slotId < total; ++slotId) {
        const SaleNode* active = FirstSaleOfSlot(stall.active, slotId, true);
        const SaleNode* complete = active ? nullptr : FirstSaleOfSlot(stall.complete, slotId, true);
        SceneObject* object = MenuUtils::CreateFromTemplate(
            active || complete ? saleEntryOtherTemplate : emptySaleTemplate, salesGrid->Object());
        if (!object) {
            continue;
        }
        object->SetName(SlotName(slotId));
        if (auto* entry = object->GetInChildren<SaleEntryOther>(Inactive::Include); entry && (active || complete)) {
            entry->SetSale(userId, const_cast<SaleNode*>(active ? active : complete), active != nullptr);
        }
    }
    if (salesGrid) {
        salesGrid->SetSortByName(true);
        salesGrid->Reposition();
    }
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
    fields.Operation("OnClick", &MarketDefaultFriendEntry::OnShowSalesClick);
}

MarketNpcItem* MarketDefaultFriendEntry::NpcMarket() {
    if (!npcMarket) {
        MarketNpcItem* current = MarketNpcItem::GetCurrentNpcMarket();
        npcMarket = current ? current : MarketNpcItem::CreateNpcMarket();
    }
    return npcMarket;
}

void MarketDefaultFriendEntry::SetContent(LayoutGrid* grid, ScrollView* scrollView) {
    salesGrid = grid;
    draggableSalesPanel = scrollView;
    SetSelectedBackground(false);
    NpcDescription* first = NpcDatabase::Instance().FindFirstNpcDescription();
    NpcManager* npcs = NpcManager::Instance();
    const FriendNode* node = first && npcs ? npcs->GetNpcFriendNode(*first) : nullptr;
    MenuUtils::SetText(levelLabel, std::to_string(node ? node->level : NpcManager::NPC_DEFAULT_LEVEL));
    MenuUtils::SetText(nameLabel, first ? Utils::LocalizationUtils::Get(first->Name()) : std::string());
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
    menu->EnableVisitPlayerButton(!viewed || !viewed->IsNpc(), "MarketVisitButton");
    menu->selectedUserId.reset();
    if (MarketNpcItem* market = NpcMarket()) {
        market->TryRefreshNpcMarket();
    }
    ShowDefaultFriendSales();
}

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
    for (MarketNpcSaleItem& sale : market->currentSales) {
        if (!salesGrid) {
            break;
        }
        SceneObject* object = MenuUtils::CreateFromTemplate(saleEntryDefaultFriendTemplate, salesGrid->Object());
        if (!object) {
            continue;
        }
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
    menu->SetTitleLabel(first ? Utils::LocalizationUtils::Get(first->Name()) : std::string());
    menu->SetDefaultFriendTitlePortrait();
    const LocalPlayer* viewed = ViewedPlayer();
    menu->EnableVisitPlayerButton(!viewed || !viewed->IsNpc(), "MarketVisitButton");
}

void MarketConnectToFacebookButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &MarketConnectToFacebookButton::OnClick);
}
