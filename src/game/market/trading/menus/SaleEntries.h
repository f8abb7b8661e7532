#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/market/trading/menus/StallButtons.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/Menus.h"

class CostGroupDescription;
class ItemDescription;
class Label;
class MarketMenu;
class MarketNpcSaleDescription;
class SaleNode;
class TradingManager;
class UserBadge;
struct MarketNpcSaleItem;

/// One slot of the player's own stall.
class SaleEntry : public MenuElement {
public:
    enum class SaleEntryType { EMPTY = 0, ACTIVE = 1, SOLD = 2, PURCHASABLE = 3 };

    void SetSale(SaleNode* sale, bool isSaleActive);
    void ShowOwnSaleActive();
    void ShowOwnSaleComplete();
    void ShowBuySlot(int slotId);
    void ShowEmptySale(int slotId);
    void OnCollectButtonClick();
    void OnCancelButtonClick();
    void OnCancelConfirmed();
    void OnCreateSaleButtonClick();
    void ShowMarketMenuLoading();

    SaleEntryType type = SaleEntryType::EMPTY;
    SaleNode* GetSale() const { return sale; }
    int GetSlotId() const;

    void DeclareFields(Fields& fields) override;

private:
    void ShowGroups(bool cancel, bool collect, bool empty, bool priceAmount, bool buySlot);
    void ShowBuyer();
    MarketMenu* FindMarketMenu() const;

    Ref<Label> price;
    Ref<Label> amount;
    /// The goods' name, under their picture.
    Ref<Label> itemNameLabel;
    Ref<SceneObject> itemIconContainer;
    Ref<SceneObject> collectedItemIconContainer;
    Ref<SceneObject> cancelGroupGameObject;
    Ref<SceneObject> collectGroupGameObject;
    Ref<SceneObject> emptyGroupGameObject;
    Ref<SceneObject> priceAmountGroupGameObject;
    Ref<SceneObject> buySlotGroupGameObject;
    Ref<UserBadge> npcBuyerPortrait;
    Ref<UserBadge> buyerPortrait;
    Ptr<SaleNode> sale;
    Ref<TradingManager> tradingManager;
    Ref<MarketMenu> marketMenu;
    Ptr<ItemDescription> itemDescription;
};

/// A slot of a friend's or a stranger's stall, which the player may buy.
class SaleEntryOther : public MenuElement {
public:
    void SetSale(const std::string& userId, SaleNode* sale, bool isSaleActive);
    void ShowSaleActive();
    void ShowSaleComplete();
    void ShowLocked();
    void EnableBuyButton(bool value);
    void OnBuyButtonClick();
    void ShowMarketMenuLoading();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> price;
    Ref<Label> amount;
    Ref<Label> itemNameLabel;
    Ref<Label> unlockLevelLabel;
    Ref<SceneObject> itemIconContainer;
    Ref<SceneObject> buyGroupGameObject;
    Ref<SceneObject> soldGroupGameObject;
    Ref<SceneObject> lockedGroupGameObject;
    Ref<SceneObject> buyButton;
    std::string userId;
    Ptr<SaleNode> sale;
    Ptr<ItemDescription> itemDescription;
    Ref<TradingManager> tradingManager;
    Ref<MarketMenu> marketMenu;
};

/// An offer of the default character's stall, the characters' market.
class SaleEntryDefaultFriend : public MenuElement {
public:
    /// Null, or an offer whose sale the game data do not know, shows an empty place.
    void SetSale(MarketNpcSaleItem* sale);
    void ShowSaleActive();
    void ShowSaleComplete();
    void EnableBuyButton(bool value);
    bool CanPurchase() const;
    void OnBuyButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> price;
    Ref<Label> soldAmount;
    Ref<Label> buyAmount;
    Ref<Label> itemNameLabel;
    Ref<SceneObject> soldGameObject;
    Ref<SceneObject> soldItemIconContainer;
    Ref<SceneObject> buyGroupGameObject;
    Ref<SceneObject> buyItemIconContainer;
    Ref<SceneObject> emptyGameObject;
    Ref<SceneObject> buyButton;
    MarketNpcSaleItem* sale = nullptr;
    int saleId = 0;
    MarketNpcSaleDescription* saleDescription = nullptr;
    Ptr<ItemDescription> itemDescription;
    Ref<MarketMenu> marketMenu;
};

/// Icons of goods or coins that fly from a sale to the HUD, one after another; then it is gone.
class MarketFlyingIcon : public Component {
public:
    static constexpr float FLYICON_INITIAL_DELAY = 0.2f;
    static constexpr float FLYICON_DELAY = 0.1f;
    static constexpr float FLYICON_DURATION = 0.5f;

    /// No item flies coins.
    void SetData(SceneObject* fromTransform, SceneObject* toTransform, ItemDescription* itemDescription, int itemCount);
    void SetMarketFlyingIconKey(const std::string& key) { marketFlyingIconKey = key; }
    /// Once; an icon that has nowhere to fly destroys itself.
    void StartFlyingIcons();
    bool IsStarted() const { return started; }

    void OnDestroyed() override;

    Event<std::string> DestroyEvent;

private:
    Task Fly();

    Ref<SceneObject> toTransform;
    Ptr<ItemDescription> itemDescription;
    int itemCount = 0;
    bool started = false;
    std::string marketFlyingIconKey;
};

/// Bounces the entry that a collect or a purchase came from, once.
class MarketSaleBounceEffect : public Managed {
public:
    void SetData(SceneObject* target);
    void StartBounce();

    Ref<SceneObject> targetTransform;
    bool started = false;
};
