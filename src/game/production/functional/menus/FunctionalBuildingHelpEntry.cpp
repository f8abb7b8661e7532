/*
 * Drives the help badge over a building through two views, a plain one and one with the cost,
 * which ShowCostView always switches together. A building has to be set before anything else,
 * since the help steps do nothing without one. The help button prices what the helper lacks: with
 * nothing missing the help is given at once, otherwise a purchase dialog comes first and its
 * confirmation leads to the same TryHelp. The background layer forwards its clicks and drags to
 * the badge, which then goes back to the plain view.
 */
#include "game/production/functional/menus/FunctionalBuildingHelpEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/UIFollow.h"

namespace {

namespace Texts = Utils::LocalizationUtils;

}  // namespace

void FunctionalBuildingHelpEntry::DeclareFields(Fields& fields) {
    fields.Add("costIndicatorContainer", costIndicatorContainer);
    fields.Add("simpleIndicatorContainer", simpleIndicatorContainer);
    fields.Add("costLabel", costLabel);
    fields.Add("iconCostContainer", iconCostContainer);
    fields.Operation("OnHelpButtonClicked", &FunctionalBuildingHelpEntry::OnHelpButtonClicked);
    fields.Operation("OnFunctionalBuildingClicked", &FunctionalBuildingHelpEntry::OnFunctionalBuildingClicked);
}

// The building must not be null, as its description is read at once. The old icon is cleared
// first, so a second call for another building does not pile up icons.
void FunctionalBuildingHelpEntry::SetFunctionalBuildingComponent(FunctionalBuilding* building) {
    functionalBuilding = building;
    MenuUtils::Clear(iconCostContainer);
    const CostGroupDescription* cost = building->functionalBuildingDescription().helpCost;
    // A building without a help cost, or with an empty group, gets no icon. Of a longer group the
    // badge shows the first cost and no other.
    if (cost && !cost->costs.empty()) {
        MenuUtils::SetUILayer(cost->costs.front()->CreateIcon(iconCostContainer));
    }
    RefreshCost();
    ShowCostView(false);
}

// Runs at setup and again on each tap, because the progress text depends on the helper, whose
// stock may have changed in between.
void FunctionalBuildingHelpEntry::RefreshCost() {
    const CostGroupDescription* cost =
        functionalBuilding ? functionalBuilding->functionalBuildingDescription().helpCost.Get() : nullptr;
    LocalPlayer* helper = MainController::GetLocalPlayer();
    if (cost && helper && !cost->costs.empty()) {
        costLabel->SetText(cost->costs.front()->GetProgressText(*helper));
    }
}

void FunctionalBuildingHelpEntry::ShowCostView(bool show) {
    MenuUtils::SetActive(costIndicatorContainer, show);
    MenuUtils::SetActive(simpleIndicatorContainer, !show);
    // The player has just asked for it: it comes out from under the HUD rather than stay hidden there.
    UIFollow* follow = Object()->Get<UIFollow>();
    // The follower may sit on the badge or on one of its parents. A badge with neither still
    // switches its views.
    if (!follow) {
        follow = Object()->GetInParents<UIFollow>();
    }
    if (follow) {
        follow->SetKeepsInSight(show);
        follow->ForceRefresh();
    }
}

void FunctionalBuildingHelpEntry::OnFunctionalBuildingClicked() {
    ShowCostView(true);
    RefreshCost();
}

void FunctionalBuildingHelpEntry::OnBackgroundLayerClick() {
    ShowCostView(false);
}

// Closes the cost view like a click, then hands the drag to the object that FallThrough finds, so
// that a drag begun on this layer is not lost there.
void FunctionalBuildingHelpEntry::OnBackgroundLayerDragStart() {
    ShowCostView(false);
    if (SceneObject* ground = Pointers::FallThrough()) {
        ground->Send("OnDragStart");
    }
}

void FunctionalBuildingHelpEntry::OnHelpButtonClicked() {
    LocalPlayer* helper = MainController::GetLocalPlayer();
    if (!functionalBuilding || !helper) {
        return;
    }
    const Ptr<CostGroupDescription> cost = functionalBuilding->functionalBuildingDescription().helpCost;
    // 0 stands both for a building without a help cost and for a helper who lacks nothing, and
    // both go straight to TryHelp without cash. A price of 3 opens the dialog for 3 cash instead.
    const int cashPrice = cost ? IngredientUtils::GetMissingIngredientCashCostFromCost(*cost, *helper) : 0;
    if (cashPrice < 1) {
        TryHelp(false);
        return;
    }
    const auto cashCost = Make<CashCostDescription>();
    cashCost->amount = cashPrice;
    // The cost cannot be null here, since a null cost gave a price of 0 and returned above. The
    // dialog is answered later, which is why TryHelp looks up the building and the helper again.
    Menus::purchaseConfirmMenu->Show(Texts::Get(IngredientUtils::GetBuyMissingItemsTextId(cost->costs)), cashCost,
                                     nullptr, Bind(this, [this] { TryHelp(true); }));
}

void FunctionalBuildingHelpEntry::TryHelp(bool withCash) {
    LocalPlayer* helper = MainController::GetLocalPlayer();
    if (!functionalBuilding || !helper) {
        return;
    }
    LootRewards rewards;
    // The component decides whether the help counts. When it refuses, there are no rewards to show
    // and the building neither refreshes its icon nor bounces.
    if (!functionalBuilding->component().TryHelp(NowUtc(), *helper, withCash, rewards)) {
        return;
    }
    // The last steps use this local reference, so they do not depend on the badge's own field once
    // the help icon is being refreshed.
    Ref<FunctionalBuilding> building = functionalBuilding;
    Rewardlet::CreateFromRewards(rewards, building->Object());
    building->RefreshHelpIcon();
    building->BounceBuilding();
}

void FunctionalBuildingHelpBackgroundLayer::DeclareFields(Fields& fields) {
    fields.Add("helpEntry", helpEntry);
    fields.Operation("OnClick", &FunctionalBuildingHelpBackgroundLayer::OnClick);
    fields.Operation("OnDragStart", &FunctionalBuildingHelpBackgroundLayer::OnDragStart);
}

void FunctionalBuildingHelpBackgroundLayer::OnClick() {
    if (helpEntry) {
        helpEntry->OnBackgroundLayerClick();
    }
}

void FunctionalBuildingHelpBackgroundLayer::OnDragStart() {
    if (helpEntry) {
        helpEntry->OnBackgroundLayerDragStart();
    }
}
