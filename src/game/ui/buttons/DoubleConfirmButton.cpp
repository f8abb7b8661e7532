/*
 * Takes a tap and either confirms it at once or shows a tooltip and waits for a second one.
 * OnClick keeps no counter: the tap is a second one when the button's tooltip object is active.
 * The spending button adds the price to this flow. It decides from the cost whether to ask, and
 * tries the not-enough menu on the first tap and again on confirming, with the price read anew
 * each time.
 */
#include "game/ui/buttons/DoubleConfirmButton.h"

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/ui/tooltips/ToolTipBase.h"

namespace {

constexpr const char* kToolTipTemplate = "UI/ToolTips/DoubleConfirmToolTip";

struct Armed {
    Ref<DoubleConfirmToolTip> activeConfirmToolTip;
};

// False as well when the group has no item cost, or when that cost gives no item.
bool CostsRareItem(const CostGroupDescription& costs) {
    const auto* itemCost = costs.GetCost<ItemCostDescription>();
    const ItemDescription* item = itemCost ? itemCost->GetItemDescription() : nullptr;
    return item && (As<VoucherItemDescription>(item) || item->HasItemComponentDescription<StickerDescription>());
}

}  // namespace

void DoubleConfirmButton::DeclareFields(Fields& fields) {
    fields.Add("confirmToolTip", confirmToolTip);
    fields.Operation("OnClick", &DoubleConfirmButton::OnClick);
}

void DoubleConfirmButton::OnClick() {
    const bool isFirstTap = !confirmToolTip || !confirmToolTip->Object()->IsActiveSelf();
    if (isFirstTap && ShouldDoubleConfirm()) {
        if (!OnFirstTap()) {
            ShowToolTip();
        }
        return;
    }
    // Hidden before OnConfirm, so that the next tap counts as a first one again.
    HideToolTip();
    OnConfirm();
}

bool DoubleConfirmButton::ShouldDoubleConfirm() {
    return Prefs::GetBool(PrefName::ConfirmCashSpend);
}

void DoubleConfirmButton::ShowToolTip() {
    if (!confirmToolTip) {
        // Measured before the tooltip is put under this object, so that it cannot count in the
        // bounds. Bounds from (-50, -20) to (50, 20) place it at (0, 20).
        const Rect bounds = WidgetBounds(*Object(), Object()).value_or(Rect());
        confirmToolTip = Instantiate<DoubleConfirmToolTip>(kToolTipTemplate, Object());
        confirmToolTip->Object()->SetLocalPosition({bounds.Center().x, bounds.Max().y, 0});
    }
    Ref<DoubleConfirmToolTip>& active = PerRun<Armed>().activeConfirmToolTip;
    // The active tooltip may be this button's own, so switching it off has to come before
    // switching the new one on.
    if (active) {
        active->SetActive(false);
    }
    active = confirmToolTip;
    confirmToolTip->SetActive(true);
    confirmToolTip->FadeOut();
}

void DoubleConfirmButton::HideToolTip() {
    if (confirmToolTip) {
        confirmToolTip->SetActive(false);
    }
}

bool SpendDoubleConfirmButton::ShouldDoubleConfirm() {
    const Ptr<CostGroupDescription> costs = GetCost();
    if (!costs) {
        return false;
    }
    if (CostsRareItem(*costs)) {
        return true;
    }
    // With the preference on, a cash cost of whatever size asks. With it off, the threshold
    // decides: 19 goes through on the first tap, 20 asks.
    if (DoubleConfirmButton::ShouldDoubleConfirm()) {
        return costs->GetCost<CashCostDescription>() != nullptr;
    }
    return costs->GetCashCost() >= DOUBLE_CONFIRM_CASH_COST_THRESHOLD;
}

bool SpendDoubleConfirmButton::TryShowNotEnoughMenu() {
    const Ptr<CostGroupDescription> costs = GetCost();
    if (!costs || costs->CanAfford(*MainController::GetLocalPlayer())) {
        return false;
    }
    costs->GotoFirstNotEnoughMenu(GetMenuBase());
    return true;
}

void SpendDoubleConfirmButton::OnConfirm() {
    if (!TryShowNotEnoughMenu()) {
        OnSpendConfirm();
    }
}
