/*
 * Shows one dish's mastery levels and offers the next one for sale. Create hands the dish to a
 * menu made from its prefab and fills it before activating it; Refresh redraws stars, step
 * tooltips, cost and buttons from the product item, and runs again after the start and after an
 * upgrade. The button keeps no state of its own: it finds the menu among its parents, asks it for
 * the cost and passes the confirmed purchase back to it.
 */
#include "game/guilds/events/menus/GuildEventProductMasteryUpgradeMenu.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductMasteryStar.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipHook.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* kCookTimeText = "GuildEventProductUpgradeCookTime";
constexpr const char* kPointsText = "GuildEventProductUpgradePoints";
constexpr const char* kNextUpgradeText = "GuildEventProductNextUpgrade";

// Finds the ingredient's entry for the event that is running now. Gives null without a manager, an
// active event, an ingredient or an event component on it, which GetImprovementText takes as "no
// points to speak of".
const IngredientGuildEventEntryDescription* ActiveEventEntry(const IngredientItemDescription* ingredient) {
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    if (!active || !ingredient || !ingredient->guildEventComponentDescription) {
        return nullptr;
    }
    return ingredient->guildEventComponentDescription->FindGuildEventEntry(active->description->id);
}

}  // namespace

GuildEventProductMasteryUpgradeMenu* GuildEventProductMasteryUpgradeMenu::Create(MenuBase* previousMenu,
                                                                                 ProductItem* productItem) {
    auto* menu = UIController::Instance()->CreateMenu<GuildEventProductMasteryUpgradeMenu>(MENU_PREFAB);
    // Has to be set before the Refresh below, which reads the product item without a null check,
    // as do the cost and upgrade methods.
    menu->productItem = productItem;
    // May be null: the icon container then stays empty and the improvement texts fall back on the
    // product's own name.
    menu->ingredientItemDescription = productItem->productDescription->GetIngredientItemDescription();
    MenuUtils::Clear(menu->iconContainer);
    if (menu->ingredientItemDescription) {
        MenuUtils::SetUILayer(menu->ingredientItemDescription->CreateIcon(menu->iconContainer));
    }
    menu->Refresh();
    // Activated last, so that the menu already has its texts and cost entries when it appears.
    menu->GetMenuBase()->Activate(previousMenu);
    return menu;
}

void GuildEventProductMasteryUpgradeMenu::DeclareFields(Fields& fields) {
    fields.Add("costIconPrefab", costIconPrefab);
    fields.Add("iconContainer", iconContainer);
    fields.Add("nextLevelLabel", nextLevelLabel);
    fields.Add("masteryStars", masteryStars);
    fields.Add("masteryStarContainers", masteryStarContainers);
    fields.Add("costGrid", costGrid);
    fields.Add("upgradeButton", upgradeButton);
    fields.Add("lockedButton", lockedButton);
    fields.Add("lockedLabel", lockedLabel);
    fields.Add("nameLabel", nameLabel);
}

void GuildEventProductMasteryUpgradeMenu::OnStarted() {
    // Its buttons settle their own state when they start; what shows is decided after them.
    Refresh();
}

void GuildEventProductMasteryUpgradeMenu::OnDisabled() {
    // The menu lives for one showing, so the pointer that Create returns must not be used once the
    // menu has been disabled.
    Destroy(Object());
}

void GuildEventProductMasteryUpgradeMenu::Refresh() {
    const ProductItemDescription& product = *productItem->productDescription;
    nameLabel->SetText(Texts::Get(product.Name()));
    for (int i = 0; i < std::ssize(masteryStars); ++i) {
        masteryStars[i]->Refresh(*productItem, i);
    }
    // A dish with n levels has n - 1 steps between them: 4 levels give 3 steps, so containers 0 to
    // 2 show and any further ones are hidden.
    const int steps = static_cast<int>(product.levels.size()) - 1;
    for (int i = 0; i < std::ssize(masteryStarContainers); ++i) {
        SceneObject* container = masteryStarContainers[i];
        container->SetActive(i < steps);
        if (i < steps) {
            // A step that brings nothing to tell gets an empty text, which also replaces the
            // tooltip of an earlier Refresh.
            TextToolTipHook::SetItem(container, GetImprovementText(i).value_or(""));
        }
    }

    // Refresh runs more than once on the same menu, so without this each run would add the cost
    // entries again. It comes before the early return, so the last level shows no cost left over
    // from the step before.
    MenuUtils::Clear(costGrid->Object());
    const ProductLevelDescription* next = productItem->GetNextLevelDescription();
    if (!next) {
        nextLevelLabel->SetText("");
        upgradeButton->SetActive(false);
        lockedButton->SetActive(false);
        return;
    }
    // A level without requirements must come out as open, because the locked branch below reads
    // the requirements without a null check.
    const bool isOpen = Requirements::IsSatisfiedNullChecked(next->requirements);
    upgradeButton->SetActive(isOpen);
    lockedButton->SetActive(!isOpen);
    // The cost shows only for an open level; a locked one gives its reason instead. An open level
    // without a cost leaves the grid empty.
    if (isOpen && next->cost) {
        for (AmountCostDescription* cost : DescriptionsOf<AmountCostDescription>(next->cost->costs)) {
            Instantiate<FoodBuildingProductAmountCostEntry>(costIconPrefab, costGrid->Object())->SetCost(cost);
        }
        costGrid->Reposition();
    } else if (!isOpen) {
        const auto& first = next->requirements->requirements;
        // Just the first requirement of the group is named, however many there are.
        lockedLabel->SetText(first.empty() ? "" : first.front()->GetDescriptionText());
    }
    // The step that starts at the current level: at index 2 it is the text for going from 2 to 3.
    // The replacement has to be in place before the Get below, which builds the line around it.
    Texts::SetTempReplacementText("upgrade", GetImprovementText(productItem->LevelIndex()).value_or(""));
    nextLevelLabel->SetText(Texts::Get(kNextUpgradeText));
}

// Cook time comes first: a step that both cooks faster and earns more points tells only of the
// time. No text comes back when either end of the step is missing or when neither value improves.
OptionalText GuildEventProductMasteryUpgradeMenu::GetImprovementText(int step) const {
    const ProductItemDescription& product = *productItem->productDescription;
    const ProductLevelDescription* before = productItem->GetLevelDescription(step);
    const ProductLevelDescription* after = productItem->GetLevelDescription(step + 1);
    if (!before || !after) {
        return std::nullopt;
    }
    const std::string itemName =
        Texts::Get(ingredientItemDescription ? ingredientItemDescription->Name() : product.Name());
    if (OptionalText text = ProductMenuUtils::CreateCookTimeImproveText(*product.levels.front(), *before, *after,
                                                                        kCookTimeText, itemName)) {
        return text;
    }
    const IngredientGuildEventEntryDescription* entry = ActiveEventEntry(ingredientItemDescription);
    if (!entry) {
        return std::nullopt;
    }
    const int bonus = entry->GetBonusPoints(after->Level());
    // Both bonuses are the full amounts at their levels. Going from 5 to 8, the text gets 8 and
    // not the gain of 3; an equal or lower bonus gives no text.
    if (bonus <= entry->GetBonusPoints(before->Level())) {
        return std::nullopt;
    }
    Texts::SetTempReplacementText("points", bonus);
    return Texts::Get(kPointsText);
}

CostGroupDescription* GuildEventProductMasteryUpgradeMenu::GetUpgradeCost() const {
    const ProductLevelDescription* next = productItem->GetNextLevelDescription();
    // Null as well for a next level that has no cost.
    return next ? next->cost.Get() : nullptr;
}

void GuildEventProductMasteryUpgradeMenu::TryUpgrade() {
    productItem->TryLevelUp();
    // Redraws from the item whatever came of the attempt, so the stars and the cost follow the
    // level it really has.
    Refresh();
}

Ptr<CostGroupDescription> GuildEventProductMasteryUpgradeButton::GetCost() {
    // The button has to sit below the menu in the scene, since the result of the search is used
    // unchecked. The cost is looked up on each call, so after an upgrade it is that of the
    // following level.
    return Object()->GetInParents<GuildEventProductMasteryUpgradeMenu>()->GetUpgradeCost();
}

void GuildEventProductMasteryUpgradeButton::OnSpendConfirm() {
    Object()->GetInParents<GuildEventProductMasteryUpgradeMenu>()->TryUpgrade();
}
