/*
 * Asks the player to confirm clearing debris, shows the price, and carries the removal out. Show
 * stores the building and fills the menu; the button then calls RemoveBuilding on the menu above
 * it. If the player can pay, the building's TryRemove does the work and the menu closes. If not,
 * he is offered what is missing, with a callback that runs RemoveBuilding again.
 */
#include "game/world/buildings/menus/RemoveBuildingMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/kinds/RemovableBuilding.h"

namespace Texts = Utils::LocalizationUtils;

void RemoveBuildingMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("titleLabel", titleLabel);
    fields.Add("removeCostIconContainer", removeCostIconContainer);
    fields.Add("removeCostLabel", removeCostLabel);
}

Item::RemovableBuildingComponent* RemoveBuildingMenu::GetRemovableBuildingComponent() const {
    return removableBuilding ? removableBuilding->removableBuildingComponent.Get() : nullptr;
}

void RemoveBuildingMenu::Show(RemovableBuilding* building) {
    removableBuilding = building;
    GetMenuBase()->Activate();

    ItemDescription* debris = building->removableBuildingComponent->GetItem()->description;
    // The item name must be registered before the title is fetched, because the title text takes
    // it as a replacement.
    Texts::SetTempReplacementText("item", Texts::Get(debris->Name()));
    titleLabel->SetText(Texts::Get("RemoveItem?"));

    // The menu can be shown for one piece of debris after another, so the previous icon goes
    // first.
    MenuUtils::Clear(iconContainer);
    if (SceneObject* icon = debris->CreateIcon(iconContainer)) {
        MenuUtils::SetUILayer(icon);
        StartTask(MenuUtils::SyncRenderQueueFromUIPanel(icon, 1));
    }

    const CostGroupDescription* cost = building->GetRemovableBuildingDescription()->removeCost;
    // The first cost of the group is the one displayed. A null group and an empty one both pass
    // null, which ShowCost presents as free.
    ShowCost(cost && !cost->costs.empty() ? cost->costs.front().Get() : nullptr);
}

void RemoveBuildingMenu::ShowCost(const CostDescription* cost) {
    MenuUtils::Clear(removeCostIconContainer);
    if (!cost) {
        removeCostLabel->SetText(Texts::Get("Free"));
        return;
    }
    cost->CreateIcon(removeCostIconContainer);
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const auto* amount = As<AmountCostDescription>(cost);
    // Item costs, and costs that carry no amount, show the player's progress text. Any other
    // amount cost shows the bare number, so an amount of 50 reads "50".
    const bool showsProgress = !amount || As<ItemCostDescription>(cost);
    removeCostLabel->SetText(showsProgress ? cost->GetProgressText(player) : std::to_string(amount->amount));
}

void RemoveBuildingMenu::RemoveBuilding() {
    if (!removableBuilding) {
        return;
    }
    CostGroupDescription* cost = removableBuilding->GetRemovableBuildingDescription()->removeCost;
    // Affordability is checked before TryRemove so that a shortage leads to an offer instead of a
    // silent refusal. If TryRemove still fails, the menu stays open.
    if (cost && !cost->CanAfford(*MainController::GetLocalPlayer())) {
        OfferWhatIsMissing(*cost);
    } else if (removableBuilding->TryRemove()) {
        GetMenuBase()->BackToPreviousMenu();
    }
}

void RemoveBuildingMenu::OfferWhatIsMissing(CostGroupDescription& cost) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const auto event = Make<GemSpendAnalyticsEvent>(&player, GemSpendGameAction::Other, GemSpendType::Other,
                                                    GemSpendGameFeature::Other);
    // The retry goes through RemoveBuilding from the top, so the building and the cost are checked
    // again before anything is paid.
    const auto retry = Bind(this, [this](ZarvoAnalyticsEvent*) { RemoveBuilding(); });
    // The offer to buy the missing ingredients comes first; if it cannot be shown, the player is
    // sent to the menu for the first cost he lacks.
    if (!IngredientUtils::TryShowBuyMissingIngredientsFromCost(&cost, player, GetMenuBase(), event, retry,
                                                               /*validation=*/true)) {
        cost.GotoFirstNotEnoughMenu(GetMenuBase());
    }
}

void RemoveBuildingButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &RemoveBuildingButton::OnClick);
}

void RemoveBuildingButton::OnClick() {
    Object()->GetInParents<RemoveBuildingMenu>()->RemoveBuilding();
}
