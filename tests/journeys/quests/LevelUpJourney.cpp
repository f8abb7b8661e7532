// A new player plays as a busy one would: a minute at a time, with the game closed in between, serving whatever the
// board asks for with what the kitchens can cook, and thinking and ordering supplies for it.

#include <fmt/format.h>

#include <set>

#include "engine/input/Input.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TutorialJourney.h"

namespace {

constexpr int kGoal = 3;
constexpr int kMostRounds = 40;
constexpr int kRoundsBetweenRestarts = 1;

/// What closes the menus that pop up by themselves, frontmost first.
constexpr const char* kDismissals[] = {"Next",
                                       "Collect Rewards",
                                       "LevelUpMenu/Confirm",
                                       "ProductMasteryUnlockMenu/OK",
                                       "ProductLevelUpMenu/OK",
                                       "WorkstationLevelUpMenu/OK",
                                       "StorageAlert/Close",
                                       "SpeechMenu/Continue"};

constexpr int kShed = 204018;
constexpr int kEnoughOfASupply = 8;
/// The shed's supplies, whose ids follow one another from the first.
constexpr int kFirstSupply = 41101;
constexpr const char* kSupplies[] = {"Flour",        "Lemons",   "Eggs",        "Tomatoes",  "Milk", "Honey",
                                     "Strawberries", "Potatoes", "CoffeeBeans", "Chocolate", "Rice", "Fish"};

/// What may have opened by itself.
constexpr const char* kMenus[] = {"ThoughtsMenu", "SupplyShedMenu", "FoodBuildingMenu", "JobsMapMenu"};

class LevelUpJourney : public TutorialJourney {
protected:
    /// Until nothing has popped up for a while.
    void Settle() {
        for (int tap = 0, quiet = 0; tap < 20 && quiet < 3; ++tap) {
            game.Wait(0.5);
            const auto button = std::ranges::find_if(kDismissals, [&](const char* name) { return game.CanTap(name); });
            if (button == std::end(kDismissals)) {
                ++quiet;
                continue;
            }
            quiet = 0;
            game.Tap(*button);
        }
    }

    /// Looks there first, as a player drags the town into view.
    void TapBuilding(Building& building) {
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        game.WaitUntil([&] { return !camera.IsTweening(); }, "the camera", 5);
        game.Wait(0.3);
        if (game.CanTap(building.Object())) {
            game.Tap(building.Object());
            return game.Wait(0.5);
        }
        const Vec3 place = building.Object()->Position();
        camera.CenterZoomRotate(place.x, place.z, camera.CurrentZoomDistance() * 0.7f, {}, {}, 0);
        // Whoever strolls past would take the tap.
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            actor->SetActive(false);
        }
        game.Wait(0.5);
        for (const char* menu : kMenus) {
            GoBackFrom(menu);
        }
        game.Tap(building.Object());
        game.Wait(0.5);
    }

    /// The dishes that the board waits for, by their ingredient's id.
    static std::set<int> Wanted() {
        std::set<int> wanted;
        for (const RestaurantOrderItem* order : RestaurantOrdersManager::Instance()->AllOrders()) {
            for (const OrderIngredient* line : order->OrderIngredients()) {
                if (Player().GetItemCount(line->ingredientItemDescription->id) < line->count) {
                    wanted.insert(line->ingredientItemDescription->id);
                }
            }
        }
        return wanted;
    }

    void Cook() {
        const std::set<int> wanted = Wanted();
        for (Building* kitchen :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
            if (!kitchen->IsBuildingCompleted()) {
                continue;
            }
            TapBuilding(*kitchen);
            if (game.CanTap("CompletedDishes")) {
                game.Tap("CompletedDishes");
                game.Wait(0.5);
                TapBuilding(*kitchen);
            }
            const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
            for (const auto& product : queue->foodBuildingDescription->products) {
                const IngredientItemDescription* dish = product->GetIngredient();
                const std::string button = product->Name() + "/Cook";
                if (dish && wanted.contains(dish->id) && game.CanTap(button)) {
                    game.Tap(button);
                    game.Wait(0.3);
                    if (game.CanTap("NotEnoughProductsMenu/Close")) {
                        game.Tap("NotEnoughProductsMenu/Close");
                    }
                }
            }
            GoBackFrom("FoodBuildingMenu");
            Settle();
        }
    }

    /// Harvests the ripe thoughts and thinks up new ones in the free slots, the quickest kind first.
    void Think() {
        Settle();
        game.Tap("ThoughtsButton");
        game.WaitFor("ThoughtsMenu/Close", 3);
        game.Wait(0.5);
        const auto& slots = Player().FindItemWithType<ThoughtSlotsItem>()->ThoughtSlots();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot]->IsReadyToBeCollected(NowUtc()) && !game.Shows("StorageAlert/Close")) {
                game.Tap(fmt::format("Slot{}/ThoughtSlot", slot + 1));
                game.Wait(0.6);
            }
        }
        const auto isFree = [](const Ptr<ThoughtSlot>& slot) { return slot->CanBeUsed(); };
        for (int thought = 0; thought < 2 && std::ranges::any_of(slots, isFree); ++thought) {
            const std::string button = fmt::format("{:02}/Thought", thought);
            for (int tap = 0; tap < 4 && std::ranges::any_of(slots, isFree) && game.CanTap(button); ++tap) {
                game.Tap(button);
                game.Wait(0.4);
            }
        }
        CloseIfThere("StorageAlert/Close");
        GoBackFrom("ThoughtsMenu");
        Settle();
    }

    /// Unpacks what has come and orders every supply again.
    void Restock() {
        Building* shed = BuildingManager::Instance()->GetBuildingWithId(kShed);
        if (!shed) {
            return;
        }
        TapBuilding(*shed);
        for (int box = 0; box < 8; ++box) {
            const std::string name = fmt::format("Boxes/{:03}", box);
            for (int tap = 0; tap < 10 && game.Shows(name + "/Count"); ++tap) {
                game.Tap(name);
                game.Wait(0.3);
                if (game.CanTap("StorageAlert/Close")) {
                    game.Tap("StorageAlert/Close");
                    break;
                }
            }
        }
        for (int supply = 0; supply < std::ssize(kSupplies); ++supply) {
            const std::string button = fmt::format("Orders/{}", kSupplies[supply]);
            if (game.CanTap(button) && IsShort(supply)) {
                game.Tap(button);
                game.Wait(0.3);
            }
        }
        GoBackFrom("SupplyShedMenu");
        Settle();
    }

    /// Through whatever it has opened on top of itself.
    void GoBackFrom(const char* menu) {
        const std::string close = fmt::format("{}/Close", menu);
        for (int key = 0; key < 4 && game.Shows(close); ++key) {
            game.PressKey(Key::Escape);
            game.Wait(0.6);
        }
        if (game.Shows(close)) {
            throw DriverError(fmt::format("{} stays open: {}", menu, game.DescribeScreen()));
        }
    }

    /// Whether the pantry has room for another box of it.
    static bool IsShort(int supply) { return Player().GetItemCount(kFirstSupply + supply) < kEnoughOfASupply; }

    void CloseIfThere(const char* button) {
        if (game.CanTap(button)) {
            game.Tap(button);
            game.Wait(0.5);
        }
    }

    void Serve() {
        Settle();
        game.Tap("OrdersButton");
        game.Wait(0.5);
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
};

TEST_F(LevelUpJourney, ANewPlayerLevelsUpByTapsAndTimeAlone) {
    WaitForWorld();
    PlayTutorial();
    int round = 0;
    for (; round < kMostRounds && Player().LevelNumber() < kGoal; ++round) {
        Settle();
        Restock();
        Cook();
        Serve();
        Think();
        game.Skip(60);
        if (round % kRoundsBetweenRestarts == kRoundsBetweenRestarts - 1) {
            RestartIntoWorld();
        }
    }
    EXPECT_EQ(Player().LevelNumber(), kGoal) << game.DescribeScreen();
}

}  // namespace
