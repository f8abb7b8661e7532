/*
 * Fills the order panel of the supply shed with boxes on offer and the one still locked. The menu
 * hands an entry its description and the count the shed holds, and later passes new counts to
 * RefreshCount, which settles whether the entry can be tapped. A tap goes through checks for the
 * limit, a free slot and the price, and ends in the menu's TryOrderSupplies, at once or after the
 * missing goods have been bought.
 */
#include "game/production/supplyshed/menus/ResourcesBoxOrderEntry.h"
#include "game/guilds/events/GuildEventManager.h"

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/supplyshed/menus/SupplyShedMenu.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

void ShowIngredient(IngredientItemDescription& ingredient, SceneObject* iconContainer, Label& nameLabel) {
    MenuUtils::Clear(iconContainer);
    ingredient.CreateIcon(iconContainer);
    nameLabel.SetText(Texts::Get(ingredient.Name()));
}

}  // namespace

void ResourcesBoxOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("durationLabel", durationLabel);
    fields.Add("countLimitLabel", countLimitLabel);
    fields.Add("costContainer", costContainer);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
    fields.Add("disabledCostContainer", disabledCostContainer);
    fields.Add("enabledBackground", enabledBackground);
    fields.Add("disabledBackground", disabledBackground);
    fields.Operation("OnClick", &ResourcesBoxOrderEntry::OnClick);
}

// The description must name an ingredient, because it is dereferenced here; the menu leaves out
// boxes for which it is null. The description is stored before RefreshCount, which reads the limit
// and the costs from it.
void ResourcesBoxOrderEntry::SetResourcesBoxDescription(SupplyShedMenu* menu, ResourcesBoxDescription* description,
                                                        int count) {
    supplyShedMenu = menu;
    resourcesBoxDescription = description;
    ShowIngredient(*description->GetIngredientItemDescription(), iconContainer, *nameLabel);
    durationLabel->SetText(Utils::TimeUtils::GetTimeStringInDaysOrHoursOrMinutes(
        description->orderDuration, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    RefreshCount(count);
}

// The limit depends on the player's level. With a limit of 3, a count of 2 shows "2/3" and can be
// tapped, while 3 shows "3/3", switches the collider off and swaps the backgrounds. isEnabled has
// to be set before RefreshCost, which chooses the cost display by it.
void ResourcesBoxOrderEntry::RefreshCount(int count) {
    const int limit = resourcesBoxDescription->GetMaxBoxCount(MainController::GetLocalPlayer()->LevelNumber());
    countLimitLabel->SetText(fmt::format("{}/{}", count, limit));
    isEnabled = count < limit;
    Object()->Get<BoxCollider>()->SetEnabled(isEnabled);
    enabledBackground->SetActive(isEnabled);
    disabledBackground->SetActive(!isEnabled);
    RefreshCost();
}

void ResourcesBoxOrderEntry::RefreshCost() {
    MenuUtils::Clear(costIconContainer);
    costContainer->SetActive(isEnabled);
    disabledCostContainer->SetActive(!isEnabled);
    if (!isEnabled) {
        return;
    }
    const CostGroupDescription* group = resourcesBoxDescription->costs;
    if (!group || group->costs.empty()) {
        costLabel->SetText(Texts::Get("Free"));
        return;
    }
    // Only the first cost of the group is shown, though TryShowBuyMissingCosts tests the group as
    // a whole.
    costLabel->SetText(group->costs.front()->GetProgressText(*MainController::GetLocalPlayer()));
    group->costs.front()->CreateIcon(costIconContainer);
}

void ResourcesBoxOrderEntry::OnClick() {
    // The order of the tests matters: a player without a free slot sees a slot bounce and is not
    // offered missing goods for a box that could not be placed.
    if (isEnabled && !supplyShedMenu->TryBounceSlotIfFull() && !TryShowBuyMissingCosts()) {
        Order();
    }
}

// Returning true stops OnClick from ordering, as the price is not yet covered. The order then
// comes from onBought, once the purchase has gone through. If the purchase cannot be offered, the
// player is sent to a menu for the first cost that falls short, and nothing is ordered.
bool ResourcesBoxOrderEntry::TryShowBuyMissingCosts() {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const Ptr<CostGroupDescription> costs = resourcesBoxDescription->costs;
    if (!costs || costs->CanAfford(player)) {
        return false;
    }
    const auto event = Make<GemSpendAnalyticsEvent>(
        &player, GemSpendGameAction::BuyMissingIngredientsSupplyShed, GemSpendType::Ingredients,
        GemSpendGameFeature::CoreLoop_Production_SupplyShed, GuildEventManager::GetActiveGuildEventLevel());
    const auto onBought = Bind(this, [this](ZarvoAnalyticsEvent*) { Order(); });
    if (!IngredientUtils::TryShowBuyMissingIngredientsFromCost(costs, player, GetMenuBase(), event, onBought, true)) {
        costs->GotoFirstNotEnoughMenu(GetMenuBase());
    }
    return true;
}

// The menu looks for a free slot again, which matters after a purchase, when the check made in
// OnClick is out of date.
void ResourcesBoxOrderEntry::Order() {
    supplyShedMenu->TryOrderSupplies(this, resourcesBoxDescription);
}

void ResourcesBoxLockedOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelRequirementLabel", levelRequirementLabel);
}

void ResourcesBoxLockedOrderEntry::SetResourcesBoxDescription(const ResourcesBoxDescription& description) {
    IngredientItemDescription& ingredient = *description.GetIngredientItemDescription();
    ShowIngredient(ingredient, iconContainer, *nameLabel);
    // The level has to be registered under its key before the text is fetched, or the text would
    // be built without it.
    Texts::SetTempReplacementText(LOCALIZATION_LEVEL_KEY, ingredient.GetLevelRequirement());
    levelRequirementLabel->SetText(Texts::Get(LOCALIZATION_UNLOCK_AT_LEVEL_KEY));
}
