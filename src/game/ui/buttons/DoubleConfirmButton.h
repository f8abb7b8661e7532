#pragma once

#include "game/ui/menus/MenuElement.h"

class CostGroupDescription;
class DoubleConfirmToolTip;

/// A button that may ask for a second tap, which counts while its tooltip shows. Only one such tooltip shows at a time.
/// Unless its template names one, the button makes its own.
class DoubleConfirmButton : public MenuElement {
public:
    virtual void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { HideToolTip(); }
    void OnDisabled() override { HideToolTip(); }

protected:
    /// As it stands, by the player's preference.
    virtual bool ShouldDoubleConfirm();
    /// True when it has dealt with the tap, so that no tooltip is wanted.
    virtual bool OnFirstTap() { return false; }
    virtual void OnConfirm() = 0;

private:
    void ShowToolTip();
    void HideToolTip();

    Ref<DoubleConfirmToolTip> confirmToolTip;
};

/// The base of every button that spends. It asks twice for vouchers, stickers and much cash, and sends a player who
/// cannot pay to the not-enough menu. The spending itself is OnSpendConfirm's.
class SpendDoubleConfirmButton : public DoubleConfirmButton {
public:
    static constexpr int DOUBLE_CONFIRM_CASH_COST_THRESHOLD = 20;

    /// What a tap would spend as the button stands; null when it is free.
    Ptr<CostGroupDescription> Price() { return GetCost(); }

protected:
    /// Null counts as free.
    virtual Ptr<CostGroupDescription> GetCost() = 0;
    virtual void OnSpendConfirm() = 0;
    /// True when the player cannot pay, and has been told.
    virtual bool TryShowNotEnoughMenu();

    bool ShouldDoubleConfirm() override;
    bool OnFirstTap() override { return TryShowNotEnoughMenu(); }
    void OnConfirm() override;
};
