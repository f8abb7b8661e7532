/*
 * Runs a dialog that offers to skip a wait for a price, with one callback for yes and one for no.
 * Show stores both callbacks and the cost; the buttons find the dialog among their parents and
 * hand their clicks to it. Disabling the dialog drops the callbacks, so they have to be called
 * before it closes.
 */
#include "game/ui/dialogs/SkipMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/costs/CostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

/// By value, since the callback may show the dialog anew.
void Call(SkipMenu::Callback callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void SkipMenu::DeclareFields(Fields& fields) {
    fields.Add("costLabel", costLabel);
    fields.Add("costIconContainer", costIconContainer);
    fields.Operation("Cancel", &SkipMenu::Cancel);
}

void SkipMenu::Show(CostDescription* cost, Callback skip, Callback cancel) {
    onSkip = std::move(skip);
    onCancel = std::move(cancel);
    SetCost(cost);
    GetMenuBase()->Activate();
}

void SkipMenu::SetCost(CostDescription* cost) {
    costDescription = cost;
    MenuUtils::SetPrice(cost, costIconContainer, costLabel);
}

// Closes in either case, also when the player cannot pay and has been sent to the not-enough menu.
// The callback comes before Deactivate because OnDisabled empties it.
void SkipMenu::Skip() {
    if (!TryShowNotEnoughToSkip()) {
        Call(onSkip);
    }
    GetMenuBase()->Deactivate();
}

void SkipMenu::Cancel() {
    Call(onCancel);
}

bool SkipMenu::TryShowNotEnoughToSkip() {
    // Without a cost there is nothing to pay, so the skip goes ahead.
    if (!costDescription || costDescription->CanAfford(*MainController::GetLocalPlayer())) {
        return false;
    }
    costDescription->GotoNotEnoughMenu(nullptr);
    return true;
}

void SkipMenu::OnDisabled() {
    onSkip = {};
    onCancel = {};
}

Ptr<CostGroupDescription> SkipConfirmButton::GetCost() {
    CostDescription* cost = Dialog()->Cost();
    // No cost gives no group at all, instead of a group that holds a null.
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

Ref<SkipMenu> SkipConfirmButton::Dialog() const {
    return Object()->GetInParents<SkipMenu>();
}

void SkipCancelButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &SkipCancelButton::OnClick);
}

void SkipCancelButton::OnClick() {
    // Outside a SkipMenu the click does nothing.
    if (SkipMenu* menu = Object()->GetInParents<SkipMenu>()) {
        menu->Cancel();
    }
}
