/*
 * Fills one product's card and keeps its mastery parts current. SetProductDescription ties the
 * card to a product and to the local player's item for it, subscribes to that item's two events
 * and draws everything once. Afterwards an experience event redraws the mastery parts, and a level
 * event redraws the cook time and stars as well. A click on the cook button goes to the card
 * around it and on to the menu, which deals with the queue. The locked card reuses all this and
 * adds the reasons for the lock.
 */
#include "game/production/foodbuildings/menus/FoodBuildingProductEntry.h"

#include <fmt/ranges.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"
#include "game/guilds/events/menus/GuildEventProductMasteryUpgradeMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductMasteryManager.h"
#include "game/production/products/menus/ProductMasteryInfoMenu.h"
#include "game/production/products/menus/ProductMasteryStar.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 0.5f};

// Gives at most two lines, the level first and then the items, and leaves out what is already met.
// If the level is met but items A and B are missing, the result is the single line
// "RequiresSpecificItems" in the player's language, followed by "A, B". With no requirements, or
// none unmet, it is empty.
std::string LockText(const IngredientItemDescription& ingredient) {
    if (!ingredient.requirements) {
        return {};
    }
    std::vector<std::string> lines;
    if (const auto* level = ingredient.FindPlayerLevelRequirement(); level && !level->IsSatisfied()) {
        // The level has to be set before the Get below, which looks up the text that mentions it.
        Texts::SetTempReplacementText("level", level->level);
        lines.push_back(Texts::Get("LockedUntilLevel"));
    }
    std::vector<std::string> missing;
    for (const auto& needed : ingredient.requirements->FindRequirements<Requirements::OwnSpecificItemRequirement>()) {
        if (!needed->IsSatisfied()) {
            missing.push_back(needed->GetItemName());
        }
    }
    if (!missing.empty()) {
        lines.push_back(fmt::format("{} {}", Texts::Get("RequiresSpecificItems"), fmt::join(missing, ", ")));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

void FoodBuildingProductEntryCookButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &FoodBuildingProductEntryCookButton::OnClick);
}

void FoodBuildingProductEntryCookButton::OnClick() {
    // The button keeps no product of its own, so it must sit inside a card: the card found among
    // its parents is used at once.
    Object()->GetInParents<FoodBuildingProductEntry>()->OnCook();
}

void FoodBuildingProductEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("productNameLabel", productNameLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("amountContainer", amountContainer);
    fields.Add("amountLabel", amountLabel);
    fields.Add("actionLabel", actionLabel);
    fields.Add("ingredientGrid", ingredientGrid);
    fields.Add("foodBuildingProductIngredientEntryPrefab", foodBuildingProductIngredientEntryPrefab);
    fields.Add("foodBuildingProductAmountCostEntryPrefab", foodBuildingProductAmountCostEntryPrefab);
    fields.Add("masteryContainer", masteryContainer);
    fields.Add("masteryLevelLabel", masteryLevelLabel);
    fields.Add("masteryStarsContainer", masteryStarsContainer);
    fields.Add("masteryStars", masteryStars);
    fields.Add("upgradeMasteryArrow", upgradeMasteryArrow);
    fields.Operation("OnMasteryInfo", &FoodBuildingProductEntry::OnMasteryInfo);
    fields.Operation("OnMasteryUpgrade", &FoodBuildingProductEntry::OnMasteryUpgrade);
}

void FoodBuildingProductEntry::SetProductDescription(FoodBuildingProductDescription* product) {
    // A card can be given another product. This must come before productItem changes, because
    // StopListening unsubscribes from the item that is held at that moment.
    StopListening();
    productDescription = product;
    productItem = MainController::GetLocalPlayer()->GetProductItem(product->ProductId());
    productItem->ExpUpdatedEvent.Subscribe(this, &FoodBuildingProductEntry::RefreshMastery);
    productItem->LevelUpdatedEvent.Subscribe(this, &FoodBuildingProductEntry::RefreshLevel);

    ProductItemDescription* dish = productItem->productDescription;
    Object()->SetName(dish->Name());
    MenuUtils::SetText(productNameLabel, Texts::Get(dish->Name()));
    MenuUtils::SetText(actionLabel, Texts::Get(dish->actionVerb));
    ProductMenuUtils::SetItemIcon(iconContainer, dish);
    RefreshStock();
    RefreshPrice();
    // This draws the mastery parts and the stars too, so they need no calls of their own here.
    RefreshLevel();
}

void FoodBuildingProductEntry::StopListening() {
    if (productItem) {
        productItem->ExpUpdatedEvent.UnsubscribeAll(this);
        productItem->LevelUpdatedEvent.UnsubscribeAll(this);
    }
}

bool FoodBuildingProductEntry::IsMasteryAvailable() const {
    const ProductItemDescription& dish = *productItem->productDescription;
    // A dish with a single level has nothing to rise to, so it shows no mastery. An event product
    // with three levels shows it even while mastery is still locked for the player; an ordinary
    // one waits for the unlock.
    return dish.levels.size() > 1 && (dish.IsEventProduct() || ProductMasteryManager::IsProductMasteryUnlocked());
}

void FoodBuildingProductEntry::RefreshLevel() {
    MenuUtils::SetText(timeLabel, ProductMenuUtils::FormatTime(productItem->LevelDescription()->cookTime, false));
    RefreshMastery();
    RefreshStars();
}

// Runs on its own when only experience changes: that can bring up the arrow, but leaves the cook
// time as it is.
void FoodBuildingProductEntry::RefreshMastery() {
    const bool isAvailable = IsMasteryAvailable();
    MenuUtils::SetActive(masteryContainer, isAvailable);
    MenuUtils::SetActive(upgradeMasteryArrow, isAvailable && productItem->HasEnoughExpToLevelUp());
    MenuUtils::SetText(masteryLevelLabel, std::to_string(productItem->LevelIndex()));
}

void FoodBuildingProductEntry::RefreshStars() {
    const bool isAvailable = IsMasteryAvailable();
    MenuUtils::SetActive(masteryStarsContainer, isAvailable);
    // With mastery unavailable the loop ends before its first step, so the hidden stars are left
    // as they were.
    for (int i = 0; isAvailable && i < std::ssize(masteryStars); ++i) {
        masteryStars[i]->Refresh(*productItem, i);
    }
}

void FoodBuildingProductEntry::RefreshStock() {
    const std::vector<ItemDescription*> made = productItem->productDescription->GetContainedItemDescriptions();
    // The label can count only one item. A product that makes two kinds, none, or a single null
    // one hides the whole container.
    const bool makesOneKind = made.size() == 1 && made.front();
    MenuUtils::SetActive(amountContainer, makesOneKind);
    if (makesOneKind && amountLabel) {
        amountLabel->SetItem(made.front()->id, 0);
    }
}

void FoodBuildingProductEntry::RefreshPrice() {
    if (!ingredientGrid) {
        return;
    }
    SceneObject* row = ingredientGrid->Object();
    MenuUtils::Clear(row);
    // The list goes together with the row, or FindCostEntry could hand out a line of the previous
    // fill.
    ingredientEntries.clear();
    for (CostDescription* cost : productDescription->cost->costs) {
        // A cost that is neither an item nor an amount gets no line, and FindCostEntry gives null
        // for it.
        if (auto* itemCost = As<ItemCostDescription>(cost)) {
            auto* entry =
                Instantiate<FoodBuildingProductIngredientEntry>(foodBuildingProductIngredientEntryPrefab, row);
            entry->SetCost(itemCost);
            ingredientEntries.push_back(entry);
        } else if (auto* amountCost = As<AmountCostDescription>(cost)) {
            auto* entry =
                Instantiate<FoodBuildingProductAmountCostEntry>(foodBuildingProductAmountCostEntryPrefab, row);
            entry->SetCost(amountCost);
            ingredientEntries.push_back(entry);
        }
    }
    // The grid is laid out once, after the last line is in, and centred only then.
    ingredientGrid->Reposition();
    MenuUtils::CenterGrid(ingredientGrid);
}

FoodBuildingProductEntryCookButton* FoodBuildingProductEntry::FindActionButton() const {
    return Object()->GetInChildren<FoodBuildingProductEntryCookButton>();
}

FoodBuildingProductCostEntry* FoodBuildingProductEntry::FindCostEntry(const CostDescription* cost) const {
    for (FoodBuildingProductCostEntry* entry : ingredientEntries) {
        // Compares pointers, not contents: the caller must pass the very object from the product's
        // cost list, as an equal copy finds nothing.
        if (entry->GetCostDescription() == cost) {
            return entry;
        }
    }
    return nullptr;
}

void FoodBuildingProductEntry::OnCook() {
    Object()->GetInParents<FoodBuildingMenu>()->StartAddToQueue(productDescription);
}

void FoodBuildingProductEntry::OnMasteryInfo() {
    // Asks only for the general unlock, so an event product that already shows its mastery does
    // not open the info before that.
    if (ProductMasteryManager::IsProductMasteryUnlocked()) {
        Menus::productMasteryInfoMenu->Show(productItem);
    }
}

void FoodBuildingProductEntry::OnMasteryUpgrade() {
    // The item is tested first because IsMasteryAvailable dereferences it.
    if (productItem && IsMasteryAvailable()) {
        GuildEventProductMasteryUpgradeMenu::Create(GetMenuBase(), productItem);
    }
}

void FoodBuildingProductLockedEntry::DeclareFields(Fields& fields) {
    FoodBuildingProductEntry::DeclareFields(fields);
    fields.Add("lockedLabel", lockedLabel);
}

void FoodBuildingProductLockedEntry::SetProductDescription(FoodBuildingProductDescription* product) {
    FoodBuildingProductEntry::SetProductDescription(product);
    // Worked out once, when the product is set. The card does not listen to the requirements, so
    // the text stays until the product is set again.
    MenuUtils::SetText(lockedLabel, LockText(*product->GetIngredient()));
    if (iconContainer) {
        // Tints what is inside the container now, so it has to follow the base call, which puts
        // the icon there.
        MenuUtils::SetChildrenWidgetColors(iconContainer, kLockedTint);
    }
}
