#pragma once

#include <functional>
#include <string>

#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/Menus.h"

class CostGroupDescription;
class Label;
class SaleEntry;
class SceneObject;
class TradingManager;

/// Asks whether to pay gems for something of the market, such as taking a sale down.
class MarketConfirmMenu : public MenuElement {
public:
    void Show(const std::string& title, const std::string& cashLabelText, std::function<void()> onConfirm,
              std::function<void()> onCancel);
    void Confirm();
    void Cancel();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> titleLabel;
    Ref<Label> cashLabel;
    std::function<void()> OnConfirm;
    std::function<void()> OnCancel;
};

class MyTradesCancelOkButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

class MyTradesCancelAbortButton : public MenuBackButton {
public:
    void OnClick() override;
};

/// Buys the next premium slot of the own stall, for gems.
class UnlockPremiumSlotButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<SaleEntry> saleEntry;
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ref<TradingManager> tradingManager;
    Ptr<CostGroupDescription> cost;
};

/// Adds a slot that the player's friends on the social network earn him.
class UnlockFriendSlotButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// Draws the strangers' stalls anew before the free draw is due, for gems.
class MarketPaidRefreshWorldButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
};

namespace Menus {
inline constexpr Resident<MarketConfirmMenu> marketCancelConfirmMenu{"MarketCancelConfirmMenu"};
}
