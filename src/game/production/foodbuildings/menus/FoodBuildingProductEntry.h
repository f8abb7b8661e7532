/*
 * Declares a product's card in the food building menu, the button that cooks from it, and the
 * variant for a product still locked. A card shows nothing of its own until SetProductDescription
 * has run, and its refresh methods rely on the product and item stored there. From then on it
 * listens to the item until it is destroyed or given another product.
 */
#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class CostDescription;
class FoodBuildingProductCostEntry;
class FoodBuildingProductDescription;
class ItemCountLabel;
class Label;
class LayoutGrid;
class ProductItem;
class ProductMasteryStar;

/// Starts cooking the product of the entry around it.
class FoodBuildingProductEntryCookButton : public Component {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};

/// One product's card in the food building menu. Its template may leave out any part.
class FoodBuildingProductEntry : public MenuElement {
public:
    FoodBuildingProductDescription* ProductDescription() const { return productDescription; }
    // Virtual so that code holding a plain card pointer also gets the lock text and tint of a
    // locked one.
    virtual void SetProductDescription(FoodBuildingProductDescription* product);

    /// Both are null when there is none.
    FoodBuildingProductEntryCookButton* FindActionButton() const;
    FoodBuildingProductCostEntry* FindCostEntry(const CostDescription* cost) const;

    void OnCook();
    void OnMasteryInfo();
    void OnMasteryUpgrade();

    void DeclareFields(Fields& fields) override;
    // Without this, an event of the product item could still call a card that is gone.
    void OnDestroyed() override { StopListening(); }

protected:
    // Open to the locked card, which greys the icon inside.
    Ref<SceneObject> iconContainer;

private:
    bool IsMasteryAvailable() const;
    void StopListening();
    void RefreshLevel();
    void RefreshMastery();
    void RefreshStars();
    void RefreshStock();
    void RefreshPrice();

    Ref<Label> productNameLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> amountContainer;
    Ref<ItemCountLabel> amountLabel;
    Ref<Label> actionLabel;
    Ref<LayoutGrid> ingredientGrid;
    Template foodBuildingProductIngredientEntryPrefab;
    Template foodBuildingProductAmountCostEntryPrefab;
    Ref<SceneObject> masteryContainer;
    Ref<Label> masteryLevelLabel;
    Ref<SceneObject> masteryStarsContainer;
    // The position in the list is the star's number, starting at 0.
    std::vector<Ref<ProductMasteryStar>> masteryStars;
    Ref<SceneObject> upgradeMasteryArrow;

    Ptr<FoodBuildingProductDescription> productDescription;
    // Null until a product is set, which StopListening and OnMasteryUpgrade check.
    Ptr<ProductItem> productItem;
    // Ingredient and currency lines together, in the order of the product's costs. Stays empty
    // when the template has no ingredientGrid.
    std::vector<Ref<FoodBuildingProductCostEntry>> ingredientEntries;
};

/// The next product to unlock, and what that takes.
class FoodBuildingProductLockedEntry : public FoodBuildingProductEntry {
public:
    void SetProductDescription(FoodBuildingProductDescription* product) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> lockedLabel;
};
