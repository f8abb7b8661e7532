/*
 * Does the kitchen part of a level-up run: collects finished dishes, cooks what is still wanted,
 * improves recipes and serves orders. Cook is the heart of it: it takes its counts from ToCook,
 * opens one kitchen after another and taps the cook buttons until the counts or the makings run
 * out. When a task asks for a better recipe, it goes through RaiseMastery to ImproveRecipe while
 * the kitchen's menu is open. The methods that tap their way through menus go back to a settled
 * world before the next one begins.
 */
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <algorithm>
#include <map>

#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

void LevelUpJourney::ImproveRecipe() {
    const bool isAsked = Asked<LevelUpProductTaskDescription>() != nullptr;
    // Coins go into a recipe only if no kitchen is left to save for, or if a task asks for it.
    if ((OpenKitchens().empty() || isAsked) && game.CanTap("ProductMasteryInfoMenu/Upgrade")) {
        game.Tap("ProductMasteryInfoMenu/Upgrade");
        game.Wait(0.5);
        // The upgrade may turn out too dear, and its notice would otherwise cover the menu to go
        // back from.
        CloseIfThere("NotEnoughCoinMenu/Close");
    }
    GoBackFrom("ProductMasteryInfoMenu");
}

void LevelUpJourney::CollectReady() {
    for (int tap = 0; tap < 10 && game.CanTap("CompletedDishes"); ++tap) {
        game.Tap("CompletedDishes");
        game.Wait(0.5);
        // With the storage full, further taps would only bring the notice back, so room is made
        // and collecting ends for now.
        if (game.Shows("StorageAlert/Close")) {
            MakeRoom();
            break;
        }
        CloseMenus();
    }
    Settle();
}

std::map<int, int> LevelUpJourney::ToCook() {
    std::map<int, int> dishes = Wanted();
    for (const auto& [id, count] : Makings()) {
        if (RecipeOf(id) && Count(id) < count) {
            // The larger of the two needs counts, not their sum. With 2 wanted, 5 needed as
            // makings and 1 in store, it is max(2, 4) = 4.
            dishes[id] = std::max(dishes[id], count - Count(id));
        }
    }
    return dishes;
}

void LevelUpJourney::Cook() {
    // One tally for all kitchens, counted down as dishes are started, so that a second kitchen
    // does not cook the same ones again.
    std::map<int, int> wanted = ToCook();
    for (Building* kitchen : BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
        const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
        // Asked anew for each kitchen, since the one before may have fulfilled the task.
        const bool isAsked = Asked<LevelUpProductTaskDescription>() != nullptr;
        const bool cooksWanted = std::ranges::any_of(
            queue->foodBuildingDescription->products,
            [&](const auto& product) { return product->GetIngredient() && wanted[product->GetIngredient()->id] > 0; });
        // He passes by a kitchen that has nothing ready, and no room for what is wanted of it.
        const bool isIdle = queue->GetCompletedProducts().empty() && (!cooksWanted || queue->IsQueueFull());
        if (!kitchen->IsBuildingCompleted() || (!isAsked && isIdle)) {
            continue;
        }
        const auto isOpen = [&] { return IsInMenuOf(*kitchen); };
        TapBuilding(*kitchen);
        if (!isOpen()) {
            // The first tap collected what was ready.
            CloseMenus();
            Settle();
            // The second try is told what to look for, the open menu of this very kitchen; without
            // it the kitchen is left out.
            if (!TapBuilding(*kitchen, isOpen)) {
                CloseMenus();
                continue;
            }
        }
        if (isAsked) {
            RaiseMastery(*queue);
        }
        // What the story asks for first, so that the orders do not take its makings.
        const std::map<int, int> story = StoryWants();
        // A copy, so that the reordering does not reach the kitchen's shared description.
        std::vector<Ptr<FoodBuildingProductDescription>> products = queue->foodBuildingDescription->products;
        // Stable, so the dishes keep their menu order within both halves.
        std::ranges::stable_partition(products, [&](const Ptr<FoodBuildingProductDescription>& product) {
            return product->GetIngredient() && story.contains(product->GetIngredient()->id);
        });
        for (const Ptr<FoodBuildingProductDescription>& product : products) {
            const IngredientItemDescription* dish = product->GetIngredient();
            const std::string button = product->Name() + "/Cook";
            // The button is looked at before each tap, so the loop also ends when the kitchen
            // takes no more.
            while (dish && wanted[dish->id] > 0 && game.CanTap(button)) {
                game.Tap(button);
                game.Wait(0.3);
                if (game.CanTap("NotEnoughProductsMenu/Close")) {
                    game.Tap("NotEnoughProductsMenu/Close");
                    // Short of makings: the dish stays in the tally, and the next product gets its
                    // turn.
                    break;
                }
                wanted[dish->id] -= 1;
            }
        }
        GoBackFrom("FoodBuildingMenu");
        Settle();
    }
}

void LevelUpJourney::RaiseMastery(const Item::FoodBuildingComponent& queue) {
    for (const auto& product : queue.foodBuildingDescription->products) {
        // Takes the first product that shows the arrow and stops there, so one visit raises one
        // recipe at most.
        if (game.Shows(product->Name() + "/Arrow") && game.CanTap(product->Name() + "/Mastery")) {
            game.Tap(product->Name() + "/Mastery");
            game.WaitFor("ProductMasteryInfoMenu/Close", 3);
            game.Wait(0.5);
            ImproveRecipe();
            return;
        }
    }
}

void LevelUpJourney::Serve() {
    TapWhenFree("OrdersButton");
    game.Wait(0.5);
    // Goes on until no ready pin can be tapped. The pause after serving gives the pin time to go,
    // or the same order would be tapped twice.
    while (game.CanTap("ReadyPin")) {
        game.Tap("ReadyPin");
        game.Tap("JobsMapMenu/Serve");
        game.Wait(1.5);
    }
    if (game.CanTap("JobsMapMenu/Close")) {
        game.Tap("JobsMapMenu/Close");
    }
    Settle();
}
