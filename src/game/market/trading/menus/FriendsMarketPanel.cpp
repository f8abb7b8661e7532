/*
 * Lists the friends' stalls beside the default character's and shows the sales of the one chosen.
 * Loaded friends lead to a friends' info request, then to a request for their sales, whose answer
 * rebuilds the list through RefreshEntries. The rebuild puts the fixed places first and gathers
 * the stalls into rows; scene objects are then made just for the rows in or near the view, and
 * OnFrame renews them as the list scrolls. rows, shownRows, firstRowShown and fixedPlaces describe
 * one list together, so they are reset together in ClearEntries before anything is added.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/market/trading/menus/MarketMenuUtils.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/menus/MenuUtils.h"

using namespace MarketMenuUtils;

// The base call binds the grid, the scroll view and the menu, which the methods below share with
// MarketPanel.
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

// Both friend sources are heard apart, since each handler has to check whether the other source
// has finished too. A manager that does not exist is passed over.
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

// Has to name the same events as AddListeners, or a closed market would still answer them. It runs
// when the whole menu is disabled, not when this panel alone is.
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

// Empties the grid of sales alone; the list of friends, in the other grid, stays.
void FriendsMarketPanel::HideFriendSales() {
    ClearGrid(friendSalesGrid);
}

// Makes one cell of the list at a given place. An empty template gives a bare object, which still
// takes up its cell; without a grid nothing is made and null comes back.
SceneObject* FriendsMarketPanel::PlaceEntry(const Template& entryTemplate, int place) {
    if (!grid) {
        return nullptr;
    }
    SceneObject* object = entryTemplate ? MenuUtils::CreateFromTemplate(entryTemplate, grid->Object())
                                        : SceneObject::Create("Place", grid->Object());
    if (object) {
        // The grid sorts its children by name, so the name decides where the entry stands. Two
        // entries with the same place number would have no settled order.
        object->SetName(PlaceName(place));
        MenuUtils::SetUILayer(object);
    }
    return object;
}

// Rebuilds the list from nothing, in an order that matters: fixed places first, because friends'
// rows are numbered after them, then the rows, then their entries, and last the choice of whose
// sales to show.
void FriendsMarketPanel::OnRefreshEntries() {
    MenuUtils::SetActive(loadingAnimation, false);
    ClearEntries();
    if (SceneObject* object = PlaceEntry(defaultFriendEntryTemplate, 0)) {
        if (auto* entry = object->GetInChildren<MarketDefaultFriendEntry>(Inactive::Include)) {
            entry->SetContent(friendSalesGrid, draggableSalesPanel);
        }
    }
    // The default character holds place 0, so with a valid session the first friend stands at
    // place 1.
    fixedPlaces = 1;
    if (!FacebookAccess::IsSessionValid()) {
        if (SceneObject* object = PlaceEntry(connectEntryTemplate, 1)) {
            if (auto* connect = object->GetInChildren<MarketConnectToFacebookButton>(Inactive::Include)) {
                connect->clickedEvent.Subscribe(this, &FriendsMarketPanel::OnConnectClicked);
            }
        }
        // A bare cell fills place 2 after the connect entry at place 1, so without a session the
        // friends' rows start at place 3.
        PlaceEntry(Template(), 2);
        fixedPlaces = 3;
    }
    // Until the friends are ready no stall is listed and no row counts as visited; the padding
    // below still fills the list.
    const std::optional<int> visitedRow =
        FriendManager::Instance().IsFriendsReady() ? ListFriends() : std::optional<int>();
    const TradingManager* market = TradingManager::instance();
    const int least = market ? market->marketSettingsDescription().minFriendsEntries : 0;
    // Null rows pad the list to its least length and are drawn with the empty template. With 3
    // fixed places, 4 friends and a least of 10, three null rows are added; a least of 0 adds
    // none.
    while (fixedPlaces + static_cast<int>(rows.size()) < least) {
        rows.emplace_back(nullptr);
    }
    // Forced, because after ClearEntries a list without rows looks the same as what is already
    // shown, and the grid would not be given its window.
    ShowRowsInView(true);
    // Left for the next OnFrame: RefreshEntries still lays out the grid and resets the scroll
    // position once this method returns, which would undo a scroll made here.
    rowToReveal = visitedRow;
    if (visitedRow) {
        SelectVisitedFriend(*visitedRow);
    }
    const MarketMenu* menu = GetMarketMenu();
    auto* defaultFriend = grid ? grid->Object()->GetInChildren<MarketDefaultFriendEntry>() : nullptr;
    if (!menu || !defaultFriend) {
        return;
    }
    if (menu->salesDisplayedType == MarketMenu::SalesDisplayedType::NPC_SALES) {
        defaultFriend->ShowDefaultFriendSales();
    } else if (menu->salesDisplayedType == MarketMenu::SalesDisplayedType::WORLD_SALES && IsSelectedTabPanel()) {
        // The market opened on a stranger's stall, whose sales belong to the other tab: this one shows the default
        // character's as it opens, under her name, rather than an empty panel under his.
        defaultFriend->OnShowSalesClick();
    }
}

// Appends the stalls worth showing to rows and returns the row of the friend being visited, if he
// is among them. Friends with a relationship come first, and each group runs from the highest
// level down.
std::optional<int> FriendsMarketPanel::ListFriends() {
    TradingManager* market = TradingManager::instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!market || !player) {
        return std::nullopt;
    }
    std::vector<MarketFriendNode*> related;
    std::vector<MarketFriendNode*> others;
    std::vector<std::string> relationshipIds;
    if (RelationshipItem* relationships = const_cast<LocalPlayer*>(player)->GetRelationshipItem()) {
        relationshipIds = relationships->GetNonNpcRelationshipIds();
    }
    for (const auto& [userId, friendMarket] : market->friendMarketView()) {
        const MarketNode* stall = friendMarket ? friendMarket->marketNode.Get() : nullptr;
        // Passes over the player's own stall and those with neither active nor completed sales. It
        // also drops markets without a friend node, which byLevel and the loop below rely on.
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
    // Each group is sorted by itself before they are joined. Related friends of levels 12 and 30
    // and others of levels 45 and 30 give 30, 12, 45, 30. The stable sort keeps equal levels in
    // the order of the market view.
    std::ranges::stable_sort(related, byLevel);
    std::ranges::stable_sort(others, byLevel);
    related.insert(related.end(), others.begin(), others.end());
    const LocalPlayer* viewed = ViewedPlayer();
    const bool visiting = viewed && viewed != player;
    std::optional<int> visitedRow;
    for (MarketFriendNode* friendMarket : related) {
        const bool isVisited = visiting && UserIdOf(*friendMarket) == viewed->userId;
        // A stall with completed sales but no active ones got past the first check and is dropped
        // here, unless its owner is being visited: his stall has to be listed to be selected.
        if (!isVisited && friendMarket->marketNode->active.empty()) {
            continue;
        }
        // Taken before the append, so the current size is the index his row is about to get.
        if (isVisited) {
            visitedRow = static_cast<int>(rows.size());
        }
        rows.emplace_back(friendMarket);
    }
    return visitedRow;
}

// Carries out a pending reveal, then brings the entries in line with the scroll position. The
// request is taken out as it is read, so it runs once, and it is dropped if the grid or the scroll
// view is missing.
void FriendsMarketPanel::OnFrame() {
    // The visited friend's entry heads the view once the list has been laid out and scrolled to its top, as far as
    // the list reaches, so that what stands before him is out of sight rather than cut in half.
    if (const std::optional<int> row = std::exchange(rowToReveal, std::nullopt); row && grid && draggablePanel) {
        // The cell is worked out from the row's place and the full count, not from an object,
        // since the visited friend's entry may not have been made yet.
        const Rect local = grid->PlaceCell(fixedPlaces + *row, fixedPlaces + static_cast<int>(rows.size()));
        const Rect cell = TransformRect(grid->Object()->WorldMatrix(), local);
        const float viewHeight = draggablePanel->GetPanel().WorldViewRect().height;
        // An area as tall as the view whose upper edge is the cell's, with y growing upwards. A
        // cell from 100 to 180 in a view 500 high gives an area from -320 to 180, so revealing it
        // puts the cell at the top.
        const Rect fromHisTop = Rect::FromMinMax({cell.x, cell.Max().y - viewHeight}, cell.Max());
        draggablePanel->RevealArea(fromHisTop, /*atOnce=*/true);
        draggablePanel->KeepWithinBounds(/*atOnce=*/true);
    }
    // Comes after the scroll above, so that the rows at the new position get their entries in the
    // same frame.
    ShowRowsInView(false);
}

// Makes entries for the rows in view and ROWS_BEYOND_VIEW around them, and removes the rest.
// Without a scroll view all rows get one. Unless forced, it returns early when the range has not
// changed, as it is called each frame.
void FriendsMarketPanel::ShowRowsInView(bool force) {
    const int rowCount = static_cast<int>(rows.size());
    const auto [first, end] =
        grid && draggablePanel ? grid->RowsInView(draggablePanel->GetPanel(), fixedPlaces, rowCount, ROWS_BEYOND_VIEW)
                               : std::pair(0, rowCount);
    if (!grid || (!force && first == firstRowShown && end - first == static_cast<int>(shownRows.size()))) {
        return;
    }
    // A row that stays in view keeps its entry; only those that come into view are made.
    std::vector<Ref<SceneObject>> entries;
    // Old entries are found by their distance from the old first row. If rows 10 to 19 were shown
    // and 13 to 22 are wanted, row 13 takes over index 3, while row 20 would be index 10 and is
    // made anew.
    for (int row = first; row < end; ++row) {
        const int shown = row - firstRowShown;
        const bool kept = shown >= 0 && shown < static_cast<int>(shownRows.size()) && shownRows[shown];
        SceneObject* object = kept ? std::exchange(shownRows[shown], nullptr).Get() : MakeRow(row);
        if (object) {
            entries.emplace_back(object);
        }
    }
    // Entries carried over were swapped for null above, so what remains here, rows 10 to 12 in
    // that example, has left the range.
    for (const Ref<SceneObject>& left : shownRows) {
        DestroyNow(left.Get());
    }
    shownRows = std::move(entries);
    firstRowShown = first;
    // Tells the grid which places have no object, so that the entries stand where their rows
    // belong. With 3 fixed places, first row 13 and 40 rows, it skips 13 places after the third
    // entry and counts 43 in all.
    grid->SetWindow({.firstEntry = fixedPlaces, .skippedPlaces = first, .placeCount = fixedPlaces + rowCount});
    grid->Reposition();
}

// Makes the entry of one row, which has to be a valid index, since at() throws otherwise. A null
// row gets the empty template and is returned without content.
SceneObject* FriendsMarketPanel::MakeRow(int row) {
    MarketFriendNode* market = rows.at(row);
    SceneObject* object = PlaceEntry(market ? friendEntryTemplate : emptyEntryTemplate, fixedPlaces + row);
    auto* entry = object && market ? object->GetInChildren<MarketFriendEntry>(Inactive::Include) : nullptr;
    if (!entry) {
        return object;
    }
    entry->SetEntry(market, friendSalesGrid, draggableSalesPanel);
    // The friend whose stall is shown stays marked when his entry comes back into view.
    const MarketMenu* menu = GetMarketMenu();
    if (menu && menu->salesDisplayedType == MarketMenu::SalesDisplayedType::FRIEND_SALES &&
        menu->selectedUserId == UserIdOf(*market)) {
        entry->SetSelected();
    }
    return object;
}

// Clicks the visited friend's entry in code, so his sales appear just as if the player had chosen
// him. It needs the rows already listed and shown.
void FriendsMarketPanel::SelectVisitedFriend(int row) {
    const int shown = row - firstRowShown;
    SceneObject* object = shown >= 0 && shown < static_cast<int>(shownRows.size()) ? shownRows[shown].Get() : nullptr;
    // Out of view, he gets an entry for the click alone: his stall is shown all the same.
    const bool outOfView = !object;
    if (outOfView) {
        object = MakeRow(row);
    }
    if (auto* entry = object ? object->GetInChildren<MarketFriendEntry>(Inactive::Include) : nullptr) {
        entry->OnClick();
    }
    // The entry made for the click is not in shownRows, so ShowRowsInView would never remove it,
    // and it would stay in the grid as an extra cell.
    if (outOfView) {
        DestroyNow(object);
    }
}

// Brings the list and its bookkeeping back to empty in one step. A row index or pending reveal
// left over from the old list would point at another friend in the new one.
void FriendsMarketPanel::ClearEntries() {
    ClearGrid(grid);
    rowToReveal.reset();
    rows.clear();
    shownRows.clear();
    firstRowShown = 0;
    fixedPlaces = 0;
    if (grid) {
        grid->SetWindow({});
    }
}

// Swaps the list for the loading animation while permission is asked for. OnFacebookLogin later
// rebuilds the list, which hides the animation again.
void FriendsMarketPanel::OnConnectClicked() {
    ClearEntries();
    MenuUtils::SetActive(loadingAnimation, true);
    FacebookAccess::EnsureReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
}

void FriendsMarketPanel::OnFacebookLogin(bool /*loggedIn*/) {
    // The list comes back at once, whether or not the login went through; the friends' stalls join it as their
    // sales come in.
    RefreshEntries();
}

// The rebuild asks again whether the session is valid, and so puts the connect entry back once it
// is not.
void FriendsMarketPanel::OnFacebookLogout() {
    RefreshEntries();
}

void FriendsMarketPanel::OnNetworkFriendsLoaded(bool success) {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* other = controller ? controller->GetSocialPlatformManager() : nullptr;
    // While the other source is ready but has not loaded its friends, nothing is asked for: its
    // own event will do so. With both ready, the one that loads last starts the request, so the
    // sales are not asked for twice.
    if (!success || (other && other->ready() && !other->isFriendsLoaded)) {
        return;
    }
    OnFriendsLoaded(networkFriendsInfoRequest);
}

// The mirror of OnNetworkFriendsLoaded, with a request slot of its own so that one source's
// request does not overwrite the other's.
void FriendsMarketPanel::OnPlatformFriendsLoaded(bool success) {
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* other = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    if (!success || (other && other->ready() && !other->isFriendsLoaded)) {
        return;
    }
    OnFriendsLoaded(platformFriendsInfoRequest);
}

// Asks for the friends' details first and for their sales after that. If no request for details is
// made, the sales are asked for at once; if one is started, it is kept in the given slot so that
// CancelRequests can stop it.
void FriendsMarketPanel::OnFriendsLoaded(Ptr<ServerRequest>& request) {
    const Ref<FriendsMarketPanel> self = this;
    Ptr<ServerRequest>* slot = &request;
    ServerRequest* started = nullptr;
    const bool asked = FriendManager::Instance().TryGetFriendsInfo(
        [self, slot](const FriendManager::Players& /*players*/) {
            // The slot points into the panel, so it may be touched only after self is known to be
            // there still.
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
        // The slot is emptied before Cancel runs, and the local pointer holds the request until
        // the call is over.
        if (const Ptr<ServerRequest> request = std::exchange(*pending, nullptr)) {
            request->Cancel();
        }
    }
}

// An answer that arrives when the game is no longer being played is ignored, before any of the
// panel's objects are touched.
void FriendsMarketPanel::OnGetFriendSales(ServerErrorNode* error) {
    if (!MainController::IsPlaying()) {
        return;
    }
    MenuUtils::SetActive(loadingAnimation, false);
    ShowSalesAnswer(error);
}

void FriendsMarketPanel::OnPurchaseFriendSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale) {
    MarketMenu* menu = GetMarketMenu();
    if (!menu) {
        MainController::LogAction("[FriendsMarketPanel.OnPurchaseFriendSale] marketMenu is null");
        return;
    }
    // The purchase event is not tied to this panel, so an answer is passed on to the menu just
    // while a friend's sales are displayed.
    if (menu->salesDisplayedType != MarketMenu::SalesDisplayedType::FRIEND_SALES) {
        return;
    }
    menu->OnPurchaseAnswered(error, market, sale);
}

void FriendsMarketPanel::OnMarketPanelEnable() {
    MenuUtils::SetActive(friendsGridGroup, true);
}

// Runs each time the panel is disabled. Pending requests are cancelled, but the event
// subscriptions last until the menu itself is disabled.
void FriendsMarketPanel::OnMarketPanelDisable() {
    CancelRequests();
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(friendsGridGroup, false);
}
