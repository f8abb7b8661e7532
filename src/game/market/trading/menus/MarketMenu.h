#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/social/invites/InviteFriendsMenu.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class FriendNode;
class FriendsMarketPanel;
class Label;
class LayoutGrid;
class LocalPlayer;
class MarketFlyingIcon;
class MarketFriendNode;
class MarketNode;
class MarketNpcItem;
class MarketPanel;
class MarketPlayerEntry;
class MarketSaleBounceEffect;
class MarketWorldPlayerEntry;
class MenuBackButton;
class MyTradesMarketPanel;
class SaleEntry;
class SaleNode;
class ScrollView;
class ServerErrorNode;
class ServerRequest;
class Sprite;
class TabbedPanelMenu;
class TradingManager;
class UserBadge;
class WorldMarketPanel;

namespace Item {
class Appointment;
class IngredientItem;
}  // namespace Item

/// The market: the player's own stall, the default character's, the friends' and the town's strangers', on two tabs.
/// It asks the trading manager for its data and follows its answers while it is open.
class MarketMenu : public MenuElement {
public:
    static constexpr const char* MARKET = "Market";
    static constexpr const char* MARKET_FRIENDS_TAB = "MarketFriendsTab";
    static constexpr const char* MARKET_WORLD_TAB = "MarketWorldTab";

    enum class SalesDisplayedType { PLAYER_SALES = 0, FRIEND_SALES = 1, NPC_SALES = 2, WORLD_SALES = 3 };

    void OpenMenu();
    /// Puts one ingredient on sale, in the first empty slot of the own stall.
    void TryToSell(Item::IngredientItem* item);
    void ShowMenuLoading(bool hideContent);
    void HideMenuLoading();
    void CloseMenu();
    /// The market's error dialog, then closes.
    void HandleError(ServerErrorNode* error);
    /// What a purchase from a friend's or a stranger's stall shows once the server has answered: the goods fly.
    void OnPurchaseAnswered(ServerErrorNode* error, MarketNode* market, SaleNode* sale);
    /// The greyed button reads `disabledKey` when one is given, so that it says why there is nowhere to go.
    void EnableVisitPlayerButton(bool value, const std::string& localizerKey, const std::string& disabledKey = {});
    /// For a header that names no stall: there is nobody to visit.
    void HideVisitPlayerButtons();
    void SetTitleLabel(const std::string& text);
    void SetTitlePortrait(FriendNode* friendNode);
    void SetDefaultFriendTitlePortrait();
    void HideTitlePortraits();
    /// The town's own picture where a stall's owner would stand, while the town has no stall to show.
    void SetTownTitlePortrait();
    void HideFriendsSales();
    void HideWorldSales();
    void HidePlayerSales();
    void SetSelectedGameUser(const std::optional<std::string>& userId) { selectedUserId = userId; }
    const std::optional<std::string>& GetSelectedUserId() const { return selectedUserId; }
    void VisitPlayer();
    MarketFlyingIcon* GetMarketFlyingIcon(const std::string& userId, int slotId);
    void OnMarketFlyingIconDestroyed(const std::string& key);
    void ShowMarket(SalesDisplayedType type, MarketPanel* panel, const std::string& tabName);

    MarketSaleBounceEffect* marketSaleBounceEffect();
    /// The current characters' market, made when there is none.
    MarketNpcItem* marketNpcItem() const;
    TabbedPanelMenu* tabbedMenu() const { return tabbed; }
    MyTradesMarketPanel* playerTradesMarketPanel() const { return playerTradesPanel; }
    WorldMarketPanel* worldMarketPanel() const { return worldPanel; }
    FriendsMarketPanel* friendMarketPanel() const { return friendPanel; }
    SceneObject* Content() const { return content; }

    SalesDisplayedType salesDisplayedType = SalesDisplayedType::PLAYER_SALES;
    bool forcePlayerMarket = false;
    std::optional<std::string> selectedUserId;
    Event<> onMarketMenuDisabled;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void OnFriendsReady();
    void RequestFriendsInfo();
    void OnGetPlayerFriendMarket(ServerErrorNode* error);
    void CancelFriendsInfoRequest();

    Ref<Label> titleLabel;
    Ref<SceneObject> defaultFriendTitlePortrait;
    Ref<SceneObject> townTitlePortrait;
    Ref<UserBadge> playerPortrait;
    Ref<SceneObject> playerPortraitObject;
    Ref<SceneObject> enabledVisitButton;
    Ref<SceneObject> disabledVisitButton;
    Ref<Label> enabledVisitLabel;
    Ref<Label> disabledVisitLabel;
    Ref<TabbedPanelMenu> tabbed;
    Ref<SceneObject> content;
    Ref<MenuBackButton> menuBackButtonScript;
    Ref<MyTradesMarketPanel> playerTradesPanel;
    Ref<WorldMarketPanel> worldPanel;
    Ref<FriendsMarketPanel> friendPanel;
    std::map<std::string, Ref<MarketFlyingIcon>> marketFlyingIcons;
    Ptr<ServerRequest> getFriendsInfoRequest;
    Ptr<MarketSaleBounceEffect> bounceEffect;
    bool listensToFriendsReady = false;
    bool listensToAnswer = false;
};

/// One tab's list of the market menu. Its grid holds entries only while it is shown.
class MarketPanel : public MenuElement {
public:
    void RefreshEntries();
    void SetScrollPosition(std::optional<Vec2> position);
    Vec2 GetScrollPosition() const;
    void OnMarketMenuEnabled() { AddListeners(); }
    void OnMarketMenuDisabled();
    void ResetScrollPosition() { scrollPosition.reset(); }
    MarketMenu* GetMarketMenu() const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void OnMarketPanelEnable() {}
    virtual void OnMarketPanelDisable() {}
    virtual void OnRefreshEntries() {}
    void EnableStep();
    /// Whether this panel's object is the selected tab's panel.
    bool IsSelectedTabPanel() const;
    /// Takes the answer that the menu's loading waited for: an error is shown and closes the menu, sales are listed
    /// if this tab is shown.
    void ShowSalesAnswer(ServerErrorNode* error);

    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    bool started = false;
    std::optional<Vec2> scrollPosition;
    mutable Ref<MarketMenu> marketMenu;
};

/// The own stall's slots: sales on offer, sales sold and waiting to be collected, empty slots and one to buy.
class MyTradesMarketPanel : public MarketPanel {
public:
    void ShowSales();
    void CreateSale(Item::IngredientItem* item);
    /// After a premium slot was bought on that entry.
    void UnlockPremiumSlot(SaleEntry* entry);
    void UpdateMyTradesNotificationIcon();
    void ActivatePanel();
    void OnMyTradesButtonClick();
    void HidePlayerSales();
    SaleEntry* FindEmptySaleEntry() const;
    LayoutGrid* SalesGrid() const { return grid; }

    void DeclareFields(Fields& fields) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnRefreshEntries() override;

private:
    SaleEntry* AddEntry(int slotId);
    void OnGetPlayerSales(ServerErrorNode* error);
    void OnErrorCloses(ServerErrorNode* error);
    void OnCancelSale(ServerErrorNode* error);
    void OnAddFriendSlot(ServerErrorNode* error);
    void OnNpcPurchaseSale(ServerErrorNode* error);

    Template saleEntryTemplate;
    Ref<SceneObject> playerTradesNotificationIcon;
    Ref<Label> playerTradesNotificationLabel;
    Ref<MarketPlayerEntry> playerEntry;
    /// What stands in place of the slots while the player has no stall of his own, in a friend's market.
    Ref<SceneObject> noStallNote;
    bool activeSaleNotFoundOnCancel = false;
    bool reloadsAfterFriendSlot = false;
};

/// The first tab's list: the default character, the friends with goods on offer, and empty places.
///
/// A player may have hundreds of friends: only the places in view, and a few beside them, have entries, made as they
/// scroll into view.
class FriendsMarketPanel : public MarketPanel {
public:
    /// Places beyond either edge of the list's view that have entries.
    static constexpr int ROWS_BEYOND_VIEW = 1;

    void HideFriendSales();
    LayoutGrid* FriendSalesGrid() const { return friendSalesGrid; }
    ScrollView* DraggableSalesPanel() const { return draggableSalesPanel; }

    void DeclareFields(Fields& fields) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnMarketPanelEnable() override;
    void OnMarketPanelDisable() override;
    void OnRefreshEntries() override;
    void OnFrame() override;

private:
    SceneObject* PlaceEntry(const Template& entryTemplate, int place);
    /// Adds the friends' stalls to the rows, and gives the row of the visited friend's.
    std::optional<int> ListFriends();
    /// Gives the rows in view their entries, when they have changed or when forced.
    void ShowRowsInView(bool force);
    SceneObject* MakeRow(int row);
    void SelectVisitedFriend(int row);
    void ClearEntries();
    void OnConnectClicked();
    void OnFacebookLogin(bool loggedIn);
    void OnFacebookLogout();
    void OnNetworkFriendsLoaded(bool success);
    void OnPlatformFriendsLoaded(bool success);
    void OnFriendsLoaded(Ptr<ServerRequest>& request);
    void OnGetFriendSales(ServerErrorNode* error);
    void OnPurchaseFriendSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale);
    void CancelRequests();

    Ref<LayoutGrid> friendSalesGrid;
    Ref<ScrollView> draggableSalesPanel;
    Template friendEntryTemplate;
    Template defaultFriendEntryTemplate;
    Template emptyEntryTemplate;
    Template connectEntryTemplate;
    Ref<SceneObject> friendsGridGroup;
    Ref<SceneObject> loadingAnimation;
    Ptr<ServerRequest> networkFriendsInfoRequest;
    Ptr<ServerRequest> platformFriendsInfoRequest;
    /// The places before the rows, which always have entries: the default friend's, and the connect entry's.
    int fixedPlaces = 0;
    /// The friends' stalls in the list's order, then the empty places (null).
    std::vector<Ptr<MarketFriendNode>> rows;
    /// The entries of the rows in view, from the row `firstRowShown` on.
    std::vector<Ref<SceneObject>> shownRows;
    int firstRowShown = 0;
    /// The visited friend's row, to be scrolled into view on the next frame.
    std::optional<int> rowToReveal;
};

/// The second tab: the strangers' stalls, and the free and paid refresh of their draw.
class WorldMarketPanel : public MarketPanel {
public:
    static constexpr int PAID_REFRESH_BUTTON_DISABLED_SECONDS = 15;

    void HideWorldSales();
    void UpdateRefreshTime();
    void UpdateRefreshButtons();
    void OnFreeRefreshButtonClick();
    void ResetPaidRefreshButtonEnabledAppointment();
    void EnablePaidRefreshButton(bool value);
    void HideAllPaidRefreshButtons();
    void EnableRefreshButtonColliders(bool value);
    LayoutGrid* WorldSalesGrid() const { return worldSalesGrid; }

    void DeclareFields(Fields& fields) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnMarketPanelEnable() override;
    void OnMarketPanelDisable() override;
    void OnRefreshEntries() override;

private:
    void ListWorldPlayers();
    /// An entry for the stall of the town being visited, when the world's list lacks it; null without that stall.
    MarketWorldPlayerEntry* AddVisitedStall(LocalPlayer& viewed);
    /// An entry for one player's stall in the given slot of the list; null when its template makes none.
    MarketWorldPlayerEntry* AddPlayerEntry(MarketFriendNode* stall, int slot);
    /// A draw without a stall: the header names none, and the note over the sales says so.
    void ShowNoStalls();
    void OnGetWorldSales(ServerErrorNode* error);
    void OnPurchaseWorldSale(ServerErrorNode* error, MarketNode* market, SaleNode* sale);

    Ref<LayoutGrid> worldSalesGrid;
    Ref<ScrollView> draggableSalesPanel;
    Template worldPlayerEntryTemplate;
    Ref<Label> refreshLabel;
    Ref<SceneObject> freeRefreshButton;
    Ref<SceneObject> paidRefreshButton;
    Ref<SceneObject> paidRefreshButtonDisabled;
    Ref<SceneObject> worldGridGroup;
    Ref<SceneObject> loadingAnimation;
    Ref<SceneObject> noStallsNote;
    int refreshSecondsLeft = 0;
    Ptr<Item::Appointment> paidRefreshButtonDisabledAppointment;
    Ptr<MarketFriendNode> visitedStall;
};

/// An owner's place in a market list. Exactly one is shown selected.
class MarketPlayerEntry : public MenuElement {
public:
    void SetSelected();
    void SetSelectedBackground(bool selected);

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

protected:
    MarketMenu* FindMarketMenu() const;

    Ref<SceneObject> background;
    Ref<SceneObject> selectedBackground;
};

/// A friend's place: his card, and a tap shows his stall.
class MarketFriendEntry : public MarketPlayerEntry {
public:
    void SetEntry(MarketFriendNode* friendMarket, LayoutGrid* salesGrid, ScrollView* scrollView);
    virtual void OnClick();
    MarketFriendNode* GetMarket() const { return market; }

    void DeclareFields(Fields& fields) override;

protected:
    /// Shows the stall's slots in the sales grid, under that kind.
    void ShowSales(MarketMenu::SalesDisplayedType type);

    Template saleEntryOtherTemplate;
    Template emptySaleTemplate;
    Ref<SceneObject> friendEntryContainer;
    Template friendEntryTemplate;
    Ptr<MarketFriendNode> market;
    Ref<LayoutGrid> salesGrid;
    Ref<ScrollView> draggableSalesPanel;
};

/// A stranger's place on the world tab.
class MarketWorldPlayerEntry : public MarketFriendEntry {
public:
    void OnClick() override;
};

/// The default character's place: his stall is the characters' market.
class MarketDefaultFriendEntry : public MarketPlayerEntry {
public:
    void SetContent(LayoutGrid* salesGrid, ScrollView* scrollView);
    void OnShowSalesClick();
    void ShowDefaultFriendSales();

    void DeclareFields(Fields& fields) override;

private:
    MarketNpcItem* NpcMarket();

    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<UserBadge> portrait;
    Template saleEntryDefaultFriendTemplate;
    Template emptySaleTemplate;
    Ref<LayoutGrid> salesGrid;
    Ref<ScrollView> draggableSalesPanel;
    Ref<MarketNpcItem> npcMarket;
};

/// Asks the player to connect to the social network, for his friends' stalls.
class MarketConnectToFacebookButton : public MenuElement {
public:
    void OnClick() { clickedEvent.Fire(); }

    void DeclareFields(Fields& fields) override;

    Event<> clickedEvent;
};

/// A free place of the friends' list, which invites friends of the social network to the game, so that their stalls
/// may fill it.
class MarketAddFriendEntry : public InviteFacebookFriendEntry {};

namespace Menus {
inline constexpr Resident<MarketMenu> marketMenu{"MarketMenu"};
}
