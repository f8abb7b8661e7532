/*
 * Checks the loaded game data as a whole, so a faulty entry fails here even when the code that
 * reads it is right. The main test goes from an ingredient to the building that makes it, to its
 * recipe and on to the recipe's own inputs, comparing unlock levels on the way. The others look at
 * how a served dish is nested in the scene and at whether the templates named by food buildings
 * exist.
 */
#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "tests/support/PlayerFixture.h"

namespace {

using FoodEconomy = PlayerFixture;

constexpr int kDeepestChain = 3;
constexpr int kPancakes = 42001;

// Needs a dish for which IsProduct() holds and whose producer is a food building, since the
// lookups are dereferenced unchecked. Both callers test IsProduct() first.
Ptr<FoodBuildingProductDescription> RecipeOf(const IngredientItemDescription& dish) {
    const Ptr<FoodBuildingDescription> building =
        GameData::Find<ItemDescription>(dish.producerId)->GetItemComponentDescription<FoodBuildingDescription>();
    return building->FindProduct(dish.productComponentDescription->productId);
}

// Counts cooked layers down to raw ingredients, which pass even with no steps left. With 3 steps a
// dish made of dishes made of dishes passes, and a fourth layer fails. The limit also ends the
// recursion if recipes lead back to themselves.
bool IsMadeWithin(const IngredientItemDescription& ingredient, int steps) {
    if (!ingredient.IsProduct()) {
        return true;
    }
    return steps > 0 &&
           std::ranges::all_of(IngredientUtils::GetIngredientItemsInCosts(RecipeOf(ingredient)->cost->costs),
                               [&](const auto& input) { return IsMadeWithin(*input, steps - 1); });
}

TEST_F(FoodEconomy, EveryDishCanBeCookedWhenItUnlocks) {
    for (const IngredientItemDescription* dish : IngredientDatabase::Instance().ingredientItemDescriptions) {
        SCOPED_TRACE(dish->Name());
        // This stands before the product filter because raw ingredients need a cash price as well.
        EXPECT_GT(dish->GetCashCost(), 0);
        if (!dish->IsProduct()) {
            continue;
        }
        const auto recipe = RecipeOf(*dish);
        // Compares addresses: the way from dish to recipe and back must end at the very same
        // description.
        EXPECT_EQ(recipe->GetIngredient(), dish);
        EXPECT_TRUE(IsMadeWithin(*dish, kDeepestChain));
        EXPECT_TRUE(Templates::Exists("Food/" + dish->dishPrefab));
        const int level = dish->GetLevelRequirement();
        for (const auto& input : IngredientUtils::GetIngredientItemsInCosts(recipe->cost->costs)) {
            EXPECT_LE(input->GetLevelRequirement(), level) << input->Name();
        }
        const auto* limit = GameData::Find<BuildingItemDescription>(dish->producerId)
                                ->GetRequirements()
                                ->FindRequirement<Requirements::ItemCountBasedRequirement>();
        // A limit of 0 at the dish's own level would unlock a dish whose building the player may
        // not yet own.
        EXPECT_GT(limit->GetItemCountAtLevel(level), 0);

        const ProductItemDescription& product = *recipe->productItemDescription;
        if (product.IsEventProduct()) {
            // A club event's dish earns its stars by the event's milestones, not by dishes cooked.
            for (int star = 1; star < std::ssize(product.levels); ++star) {
                EXPECT_TRUE(product.levels[star]->requirements) << "star " << star;
            }
            continue;
        }
        for (int star = 1; star < std::ssize(product.levels); ++star) {
            EXPECT_GT(product.levels[star]->exp, product.levels[star - 1]->exp);
            // A level that improves nothing yields no text, so this also catches a star that costs
            // experience and gives nothing in return.
            EXPECT_TRUE(ProductMenuUtils::CreateLevelImprovementText(product, star));
        }
    }
}

TEST_F(FoodEconomy, AServedDishPopsUpInAHolderOfItsOwn) {
    SceneObject* table = SceneObject::Create("Table");
    SceneObject* dish = GameData::Find<IngredientItemDescription>(kPancakes)->CreateDish(table);
    ASSERT_EQ(table->ChildCount(), 1);
    EXPECT_EQ(table->Child(0), dish);
    // The returned object is a plain holder, and the clip player sits one step below it with the
    // model as its child. Each count is asserted first because Child(0) is used right after.
    ASSERT_EQ(dish->ChildCount(), 1);
    SceneObject* popper = dish->Child(0);
    EXPECT_TRUE(popper->Get<ClipPlayer>());
    ASSERT_EQ(popper->ChildCount(), 1);
    EXPECT_EQ(popper->Child(0)->Name(), "Pancakes");
}

TEST_F(FoodEconomy, EveryFoodBuildingHasAllItsLooks) {
    for (const BuildingItemDescription* building : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
        const auto* kitchen = building->GetItemComponentDescription<FoodBuildingDescription>();
        if (!kitchen) {
            continue;
        }
        for (const FoodBuildingLevelDescription* level : kitchen->levels) {
            // The icon has no field of its own; its path is the idle prefab's path with a suffix,
            // so renaming that prefab means renaming the icon too.
            for (const auto& path :
                 {level->buildingPrefab, level->busyBuildingPrefab, level->buildingPrefab + "_icon"}) {
                EXPECT_TRUE(Templates::Exists(path)) << path;
            }
        }
    }
}

}  // namespace
