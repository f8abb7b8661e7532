// A new player plays as a busy one would: a few minutes at a time, with the game closed now and then. He serves
// whatever the board asks for, cooks what the story wants, thinks and orders supplies for it, buys each kitchen
// once it is open to him and he can pay for it, and hands in and collects his quests. He never buys cash.

#include <fmt/format.h>

#include <map>
#include <set>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Checkpoint.h"
#include "backend/store/Player.h"
#include "engine/input/Input.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/orders/quests/CompleteOrderQuestTask.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TutorialJourney.h"

namespace {

constexpr int kGoal = 8;
constexpr int kMostRounds = 120;
constexpr int kRoundsBetweenRestarts = 5;

/// What closes the menus that pop up by themselves, frontmost first.
constexpr const char* kDismissals[] = {"Next",
                                       "Collect Rewards",
                                       "LevelUpMenu/Confirm",
                                       "ProductMasteryUnlockMenu/OK",
                                       "ProductLevelUnlockMenu/Upgrade",
                                       "ProductLevelUpMenu/OK",
                                       "WorkstationLevelUpMenu/OK",
                                       "QuestCompleteMenu/Confirm",
                                       "QuestMenu/Close",
                                       "StorageAlert/BuyLevel",
                                       "StorageAlert/Close",
                                       "NotEnoughProductsMenu/Close",
                                       "SpeechMenu/Continue"};

constexpr int kShed = 204018;
constexpr int kEnoughOfASupply = 8;
constexpr int kEnoughOfAThought = 6;
/// The shed's supplies, whose ids follow one another from the first.
constexpr int kFirstSupply = 41101;
constexpr const char* kSupplies[] = {"Flour",        "Lemons",   "Eggs",        "Tomatoes",  "Milk", "Honey",
                                     "Strawberries", "Potatoes", "CoffeeBeans", "Chocolate", "Rice", "Fish"};
/// The thoughts, whose ingredients' ids follow one another from the first, as do their places in the menu.
constexpr int kFirstThought = 41001;
constexpr int kThoughtCount = 9;
/// A dish's product has its id plus this.
constexpr int kProductOffset = 20000;

/// A busy player comes back after a while, and later in the game after a longer one.
constexpr double kShortAbsence = 90;
constexpr double kLongAbsence = 600;
constexpr int kLevelOfLongAbsences = 8;

/// How long a player looks at the town before he decides that nothing more is coming.
constexpr double kGlanceSeconds = 0.3;

/// Rounds in which a task has not moved before its player gives up on doing it himself and skips it.
constexpr int kPatienceRounds = 4;
/// The ways a player turns the view to reach a building: as it is, then from the front, behind and either side.
constexpr std::optional<float> kTurns[] = {std::nullopt, 0, 180, 90, 270};
/// How far one drag moves the shelf of supplies, in pixels.
constexpr float kShelfStep = 360;
/// Cells left free around a new kitchen, so that nobody is walled in.
constexpr int kClearance = 1;

class LevelUpJourney : public TutorialJourney {
protected:
    /// Until nothing has popped up for a while.
    void Settle() {
        for (int tap = 0, quiet = 0; tap < 40 && quiet < 3; ++tap) {
            game.Wait(kGlanceSeconds);
            if (game.Shows("ProductMasteryInfoMenu/Close")) {
                quiet = 0;
                ImproveRecipe();
                continue;
            }
            const auto button = std::ranges::find_if(kDismissals, [&](const char* name) { return game.CanTap(name); });
            if (button == std::end(kDismissals)) {
                // One that is still on its way in does not take taps yet.
                const bool isComing =
                    std::ranges::any_of(kDismissals, [&](const char* name) { return game.Shows(name); });
                quiet = isComing ? 0 : quiet + 1;
                continue;
            }
            quiet = 0;
            game.Tap(*button);
        }
    }

    /// Pays for a better recipe when no kitchen waits for the money.
    void ImproveRecipe() {
        if (OpenKitchens().empty() && game.CanTap("ProductMasteryInfoMenu/Upgrade")) {
            game.Tap("ProductMasteryInfoMenu/Upgrade");
            game.Wait(0.5);
            CloseIfThere("NotEnoughCoinMenu/Close");
        }
        GoBackFrom("ProductMasteryInfoMenu");
    }

    /// A button of the HUD, once what is on its way in has come and been closed.
    void TapWhenFree(const char* button) {
        for (int attempt = 0; attempt < 3 && !game.CanTap(button); ++attempt) {
            game.Wait(1);
            Settle();
        }
        game.Tap(button);
    }

    /// Turned by that much from where the view starts, as a player turns it to see what stands behind another.
    void LookAt(Vec3 place, float turn = 0) {
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        game.WaitUntil([&] { return !camera.IsTweening(); }, "the camera", 5);
        camera.CenterZoomRotate(place.x, place.z, camera.GetDefaultZoomDistance(), turn, {}, 0);
        // Whoever strolls past would take the tap.
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            actor->SetActive(false);
        }
        game.Wait(0.5);
        CloseMenus();
    }

    /// Looks there first, as a player drags the town into view, and taps beside whatever stands in front of it
    /// until the tap has `reached` it.
    bool TapBuilding(Building& building, const std::function<bool()>& reached = {}) {
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        for (const std::optional<float> turn : kTurns) {
            if (turn) {
                LookAt(building.Object()->Position(), *turn);
            }
            game.WaitUntil([&] { return !camera.IsTweening(); }, "the camera", 5);
            game.Wait(0.3);
            for (const Target& spot : SpotsOn(building)) {
                if (!game.CanTap(spot) || IsOnTheInterface(spot)) {
                    continue;
                }
                game.Tap(spot);
                game.Wait(0.5);
                if (!reached || reached()) {
                    return true;
                }
                if (game.Shows("StorageAlert/Close")) {
                    // The tap collected what was ready, and there is no room for it.
                    MakeRoom();
                    return false;
                }
                CloseMenus();
            }
        }
        return false;
    }

    /// Whether the kitchen's own menu is open.
    bool IsInMenuOf(const Building& kitchen) const {
        const std::string title = Utils::LocalizationUtils::Get(kitchen.baseItem->description->Name());
        return game.Shows("FoodBuildingMenu/Close") && game.TextOf("FoodBuildingMenu/TitleBar/Title") == title;
    }

    void CloseMenus() {
        // The trophy hall opens its medals, whose rewards he takes while he is there.
        for (int medal = 0; medal < 10 && game.Shows("AchievementMenu/Close") && game.CanTap("Collect"); ++medal) {
            game.Tap("Collect");
            game.Wait(0.5);
        }
        for (int key = 0; key < 4 && UIController::Instance()->GetActiveMenu(); ++key) {
            game.PressKey(Key::Escape);
            game.Wait(0.6);
        }
    }

    /// Whether a tap there goes to a widget instead of the town.
    static bool IsOnTheInterface(const Target& spot) { return Pointers::HitTest(spot.Place().value()) != nullptr; }

    /// The building, and then points of its footprint.
    static std::vector<Target> SpotsOn(Building& building) {
        std::vector<Target> spots{building.Object()};
        const GridRect plot = building.GetBoundsOnGrid();
        for (const GridPosition cell : plot.GetGridPositions()) {
            spots.push_back(Target::InWorld(GameGrid::ToWorldPosition(cell) + Axis::kUp * 0.3f));
        }
        return spots;
    }

    static int Count(int ingredientId) { return Player().GetItemCount(ingredientId); }

    /// What the board and the story wait for, by ingredient, with how many more of each.
    static std::map<int, int> Wanted() {
        std::map<int, int> needed;
        for (const RestaurantOrderItem* order : RestaurantOrdersManager::Instance()->AllOrders()) {
            for (const OrderIngredient* line : order->OrderIngredients()) {
                needed[line->ingredientItemDescription->id] += line->count;
            }
        }
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                if (task->IsComplete()) {
                    continue;
                }
                const int left = task->description->count - task->GetProgress();
                if (const auto* cook = As<CollectProductTaskDescription>(task->description); cook && cook->productId) {
                    needed[cook->productId - kProductOffset] += left;
                } else if (const auto* start = As<StartProductTaskDescription>(task->description)) {
                    needed[start->productId - kProductOffset] += left;
                } else if (const auto* give = As<ConsumeIngredientTaskDescription>(task->description)) {
                    needed[give->ingredientId] += give->count;
                }
            }
        }
        std::map<int, int> wanted;
        for (const auto& [id, count] : needed) {
            if (Count(id) < count) {
                wanted[id] = count - Count(id);
            }
        }
        return wanted;
    }

    /// The recipe of a dish that his kitchens cook, or null.
    static const FoodBuildingProductDescription* RecipeOf(int dishId) {
        for (Building* kitchen :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
            const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
            for (const auto& product : queue->foodBuildingDescription->products) {
                if (const IngredientItemDescription* dish = product->GetIngredient(); dish && dish->id == dishId) {
                    return product;
                }
            }
        }
        return nullptr;
    }

    /// What the wanted dishes are cooked from, a second time over, by ingredient; raw and cooked alike.
    static std::map<int, int> Makings() {
        std::map<int, int> makings;
        std::map<int, int> wanted = Wanted();
        // Dishes made from dishes want those too, once over.
        for (int depth = 0; depth < 2; ++depth) {
            std::map<int, int> more;
            for (const auto& [dish, count] : wanted) {
                const FoodBuildingProductDescription* recipe = RecipeOf(dish);
                for (const Ptr<CostDescription>& cost : recipe ? recipe->cost->costs : CostGroupDescription::Costs{}) {
                    if (const auto* item = As<ItemCostDescription>(cost)) {
                        makings[item->ItemDescriptionId()] += item->amount * count;
                        more[item->ItemDescriptionId()] += item->amount * count;
                    }
                }
            }
            wanted = std::move(more);
        }
        return makings;
    }

    /// Taps the bubbles over the kitchens whose dishes are ready.
    void CollectReady() {
        for (int tap = 0; tap < 10 && game.CanTap("CompletedDishes"); ++tap) {
            game.Tap("CompletedDishes");
            game.Wait(0.5);
            if (game.Shows("StorageAlert/Close")) {
                MakeRoom();
                break;
            }
            CloseMenus();
        }
        Settle();
    }

    void Cook() {
        std::map<int, int> wanted = Wanted();
        for (Building* kitchen :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
            if (!kitchen->IsBuildingCompleted()) {
                continue;
            }
            const auto isOpen = [&] { return IsInMenuOf(*kitchen); };
            TapBuilding(*kitchen);
            if (!isOpen()) {
                // The first tap collected what was ready.
                CloseMenus();
                Settle();
                if (!TapBuilding(*kitchen, isOpen)) {
                    CloseMenus();
                    continue;
                }
            }
            const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
            for (const auto& product : queue->foodBuildingDescription->products) {
                const IngredientItemDescription* dish = product->GetIngredient();
                const std::string button = product->Name() + "/Cook";
                while (dish && wanted[dish->id] > 0 && game.CanTap(button)) {
                    game.Tap(button);
                    game.Wait(0.3);
                    if (game.CanTap("NotEnoughProductsMenu/Close")) {
                        game.Tap("NotEnoughProductsMenu/Close");
                        break;
                    }
                    wanted[dish->id] -= 1;
                }
            }
            GoBackFrom("FoodBuildingMenu");
            Settle();
        }
    }

    /// Harvests the ripe thoughts and thinks up new ones in the free slots, those that run shortest first.
    void Think() {
        TapWhenFree("ThoughtsButton");
        game.WaitFor("ThoughtsMenu/Close", 3);
        game.Wait(0.5);
        const auto& slots = Player().FindItemWithType<ThoughtSlotsItem>()->ThoughtSlots();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot]->IsReadyToBeCollected(NowUtc()) && !game.Shows("StorageAlert/Close")) {
                game.Tap(fmt::format("Slot{}/ThoughtSlot", slot + 1));
                game.Wait(0.6);
            }
        }
        std::vector<int> thoughts;
        for (int thought = 0; thought < kThoughtCount; ++thought) {
            if (game.CanTap(fmt::format("{:02}/Thought", thought))) {
                thoughts.push_back(thought);
            }
        }
        std::ranges::stable_sort(thoughts, {}, [](int thought) { return Count(kFirstThought + thought); });
        const auto isFree = [](const Ptr<ThoughtSlot>& slot) { return slot->CanBeUsed(); };
        for (const int thought : thoughts) {
            const std::string button = fmt::format("{:02}/Thought", thought);
            if (std::ranges::any_of(slots, isFree) && Count(kFirstThought + thought) < kEnoughOfAThought &&
                game.CanTap(button)) {
                game.Tap(button);
                game.Wait(0.4);
            }
        }
        if (game.Shows("StorageAlert/Close")) {
            MakeRoom();
        }
        GoBackFrom("ThoughtsMenu");
        Settle();
    }

    /// Unpacks what has come and orders every supply again.
    void Restock() {
        Building* shed = BuildingManager::Instance()->GetBuildingWithId(kShed);
        if (!shed) {
            return;
        }
        if (!TapBuilding(*shed, [&] { return game.Shows("SupplyShedMenu/Close"); })) {
            return CloseMenus();
        }
        for (int box = 0; box < 8; ++box) {
            const std::string name = fmt::format("Boxes/{:03}", box);
            for (int tap = 0; tap < 10 && game.Shows(name + "/Count"); ++tap) {
                game.Tap(name);
                game.Wait(0.3);
                if (game.Shows("StorageAlert/Close")) {
                    MakeRoom();
                    break;
                }
            }
        }
        BuyShedRoom();
        const std::map<int, int> makings = Makings();
        std::vector<int> supplies;
        for (int supply = 0; supply < std::ssize(kSupplies); ++supply) {
            supplies.push_back(supply);
        }
        // What the dishes wait for first, and of that what is scarcest.
        std::ranges::stable_sort(supplies, {}, [&](int supply) {
            const auto need = makings.find(kFirstSupply + supply);
            return need == makings.end() ? kEnoughOfASupply : Count(kFirstSupply + supply) - need->second;
        });
        for (const int supply : supplies) {
            const std::string button = fmt::format("Orders/View/Grid/{}", kSupplies[supply]);
            if (IsShort(supply) && ScrollTo(button) && game.CanTap(button)) {
                game.Tap(button);
                game.Wait(0.3);
            }
        }
        GoBackFrom("SupplyShedMenu");
        Settle();
    }

    /// Drags the shelf of supplies along until the cell is wholly in view. False when it is not there at all.
    bool ScrollTo(const std::string& cell) {
        if (!game.Shows(cell)) {
            return false;
        }
        // The window of the shelf, not its content, which runs on far beyond it.
        SceneObject& shelf = game.Object("SupplyShedMenu/Orders/View");
        const Rect view = shelf.Get<ScrollView>()->GetPanel().WorldViewRect();
        const Vec2 middle = FlipVertically(Target(&shelf).Place().value());
        for (int drag = 0; drag < 4; ++drag) {
            const Rect place = WidgetBounds(game.Object(cell)).value();
            if (place.x >= view.x && place.x + place.width <= view.x + view.width) {
                return true;
            }
            const Vec2 step(place.x > view.x ? -kShelfStep : kShelfStep, 0);
            game.Drag(middle - step * 0.5f, middle + step * 0.5f, 0.4);
            game.Wait(0.6);
        }
        return false;
    }

    /// Another delivery slot, when no kitchen waits for the money.
    void BuyShedRoom() {
        if (OpenKitchens().empty() && game.CanTap("Boxes/View/Grid/100")) {
            game.Tap("Boxes/View/Grid/100");
            game.Wait(0.5);
            CloseIfThere("NotEnoughCoinMenu/Close");
            game.Wait(1);
            Settle();
        }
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
    static bool IsShort(int supply) { return Count(kFirstSupply + supply) < kEnoughOfASupply; }

    /// Makes the full storage bigger when he has the parts, and gives up for now otherwise.
    void MakeRoom() {
        game.Wait(0.5);
        if (game.CanTap("StorageAlert/BuyLevel")) {
            game.Tap("StorageAlert/BuyLevel");
            game.Wait(1);
        }
        CloseIfThere("StorageAlert/Close");
        Settle();
    }

    void CloseIfThere(const char* button) {
        if (game.CanTap(button)) {
            game.Tap(button);
            game.Wait(0.5);
        }
    }

    void Serve() {
        TapWhenFree("OrdersButton");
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

    // Building.

    /// The kitchens that the shop sells him now, cheapest first.
    static std::vector<BuildingItemDescription*> OpenKitchens() {
        std::vector<BuildingItemDescription*> kitchens;
        for (BuildingItemDescription* building : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
            if (building->HasItemComponentDescription<FoodBuildingDescription>() && building->IsPurchasable() &&
                !building->IsHiddenInShop() && building->AreRequirementsSatisfied() &&
                !Player().FindItem(building->id)) {
                kitchens.push_back(building);
            }
        }
        std::ranges::sort(kitchens, {}, [](const BuildingItemDescription* kitchen) { return kitchen->GetCoinCost(); });
        return kitchens;
    }

    /// Free, and outside the rooms.
    static bool IsOpenGround(const GridRect& plot) {
        const GroundMap& map = GameGrid::Map();
        return std::ranges::all_of(plot.GetGridPositions(), [&](GridPosition cell) {
            return map.IsValidForBuilding(cell, nullptr, GroundLayer::Default) && !map.GetRoom(cell);
        });
    }

    /// The cell nearest the middle of his land where the building and a path around it fit.
    static std::optional<GridPosition> FindRoom(Vec2Int size) {
        const GridRect land = GameGrid::UnlockedBounds();
        std::optional<GridPosition> best;
        int bestDistance = 0;
        for (int x = land.XMin(); x + size.x <= land.XMax(); ++x) {
            for (int y = land.YMin(); y + size.y <= land.YMax(); ++y) {
                const GridRect plot = GridRect({x, y}, size).Grown(kClearance);
                if (!land.Contains(plot) || !IsOpenGround(plot)) {
                    continue;
                }
                const int distance = plot.DistanceFromGridPosition(land.GetPositionInCentre());
                if (!best || distance < bestDistance) {
                    best = GridPosition{x, y};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    static Vec3 MiddleOf(GridRect plot) {
        const Vec2 middle = Vec2(plot.width - 1, plot.height - 1) * 0.5f;
        return GameGrid::ToWorldPosition(plot.Position()) + Vec3(middle.x, 0, middle.y);
    }

    /// From its shelf to the land, by dragging it out, then moving it to its place, and confirming it there.
    void Buy(const BuildingItemDescription& item, GridPosition cell) {
        const Vec3 place = MiddleOf(GridRect(cell, item.Size()));
        Settle();
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        camera.CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        game.Wait(0.5);
        TapWhenFree("BuildButton");
        game.Wait(1);
        if (const std::string tab = EnumName(item.category) + "Tab"; game.CanTap(tab)) {
            game.Tap(tab);
            game.Wait(0.5);
        }
        game.Drag(item.Name() + "/Icon", Target::InWorld(place));
        game.Wait(0.5);
        const EditBuilding* floating = GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding();
        if (floating && floating->EditingGridPosition() != cell) {
            game.Drag(Target::InWorld(MiddleOf(floating->GetEditingBoundsOnGrid())), Target::InWorld(place));
            game.Wait(0.5);
        }
        ASSERT_TRUE(floating && floating->IsPlaceable()) << item.Name() << " at " << cell.x << ", " << cell.y;
        // Its buttons stand above it, so he looks at it squarely to find them.
        const Vec3 middle = MiddleOf(floating->GetEditingBoundsOnGrid());
        camera.CenterZoomRotate(middle.x, middle.z, {}, {}, {}, 0);
        game.Wait(0.5);
        game.Tap("BuildingEditButtons/OK");
        game.Wait(1);
        if (game.CanTap("ShopMenu/Exit")) {
            game.Tap("ShopMenu/Exit");
        }
        Settle();
    }

    void BuyKitchens() {
        for (BuildingItemDescription* kitchen : OpenKitchens()) {
            const std::optional<GridPosition> cell = FindRoom(kitchen->Size());
            if (kitchen->GetCoinCost() > Player().Coins() || !cell) {
                return;
            }
            Buy(*kitchen, *cell);
            EXPECT_TRUE(Player().FindItem(kitchen->id)) << kitchen->Name() << " " << game.DescribeScreen();
        }
    }

    /// Starts the works that cost nothing, and opens the presents that finished works have left.
    void Build() {
        for (Building* building :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::BuildableBuildingComponent>()) {
            const auto* works = building->baseItem->FindComponent<Item::BuildableBuildingComponent>();
            if (works->IsBuildingUnpacked() || works->IsBuilding(NowUtc())) {
                continue;
            }
            int& lookedAt = levelLookedAt[building->baseItem->description->id];
            if (works->CanStartBuilding() && works->CanAffordToStartBuilding() && OpenKitchens().empty() &&
                lookedAt < Player().LevelNumber()) {
                lookedAt = Player().LevelNumber();
                TapBuilding(*building);
                CloseIfThere("BuildableRepairMenu/Build");
                CloseMenus();
                CloseIfThere("BuildableLockedMenu/Close");
                Settle();
            }
            for (int tap = 0; tap < 6 && works->CanBeUnpacked(NowUtc()); ++tap) {
                TapBuilding(*building);
                Settle();
            }
        }
    }

    // Quests.

    /// How far each task had come, and since which round.
    struct Progress {
        int steps = 0;
        int since = 0;
    };

    /// Hands in what the quests ask for, skips for cash what has stood still too long, and collects what is done.
    void FollowQuests(int round) {
        Settle();
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                const auto key = std::pair(quest->description->id, task->description->id);
                Progress& progress = progressOf[key];
                if (task->GetProgress() != progress.steps || progress.since == 0) {
                    progress = {task->GetProgress(), round};
                }
            }
        }
        for (int card = 0; card < std::ssize(Player().GetQuestItem()->GetActiveQuests()); ++card) {
            TapWhenFree("QuestButton/Content");
            game.Wait(0.6);
            const std::string name = fmt::format("Cards/{:02}", card);
            if (!game.CanTap(name)) {
                GoBackFrom("QuestNavigationMenu");
                continue;
            }
            game.Tap(name);
            game.Wait(0.6);
            WorkOnQuest(round);
            if (game.CanTap("StoryPage/Complete")) {
                game.Tap("StoryPage/Complete");
                game.WaitFor("QuestCompleteMenu/Confirm", 5);
                game.Wait(0.5);
                game.Tap("QuestCompleteMenu/Confirm");
                game.Wait(1);
            }
            GoBackFrom("QuestMenu");
            GoBackFrom("QuestNavigationMenu");
            Settle();
        }
    }

    /// Whether he does it anyway, as he cooks, serves, thinks and buys kitchens.
    static bool IsDoneInPassing(const QuestTask& task) {
        const QuestTaskDescription* kind = task.description;
        return As<CollectProductTaskDescription>(kind) || As<StartProductTaskDescription>(kind) ||
               As<StartThoughtTaskDescription>(kind) || As<CollectThoughtTaskDescription>(kind) ||
               As<CompleteOrderQuestTaskDescription>(kind) || As<ConsumeIngredientTaskDescription>(kind) ||
               As<OwnItemTaskDescription>(kind);
    }

    void WorkOnQuest(int round) {
        const SceneObject& grid = game.Object("Tasks/View/Grid");
        for (int row = 0; row < grid.ChildCount(); ++row) {
            SceneObject* entry = grid.Child(row);
            SceneObject* handIn = entry->FindDescendant("HandIn");
            if (handIn && game.CanTap(handIn)) {
                game.Tap(handIn);
                game.Wait(0.5);
            }
            const QuestTask& task = entry->Get<QuestTaskEntry>()->GetTask();
            const Progress& progress = progressOf[{task.GetQuestDescription()->id, task.description->id}];
            SceneObject* skip = entry->FindDescendant("Skip");
            const bool isStuck = !IsDoneInPassing(task) && round - progress.since >= kPatienceRounds;
            if (isStuck && skip && game.CanTap(skip) && task.GetSkipCash() <= Player().Cash()) {
                game.Tap(skip);
                game.Wait(0.5);
            }
        }
    }

    // The server.

    /// Every batch that went out is in the server's journal.
    void ExpectEveryBatchAccepted() {
        FlushJournal();
        std::set<std::string> accepted;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            for (const JsonValue& batch : Backend::Player::Find(store, ServerAccess::UserId())->Journal()) {
                accepted.insert(Backend::BatchDigest(batch));
            }
        });
        for (const Exchange& exchange : game.Wire("/ProcessValidationBatch")) {
            EXPECT_TRUE(accepted.contains(Backend::BatchDigest(exchange.RequestJson())))
                << exchange.ResponseJson().ToString();
        }
        EXPECT_TRUE(game.Wire("ProcessPaymentRequest").empty()) << "he bought cash";
    }

    void Play(int round) {
        Settle();
        FollowQuests(round);
        BuyKitchens();
        Build();
        CollectReady();
        Restock();
        Cook();
        Serve();
        Think();
        game.Skip(Player().LevelNumber() < kLevelOfLongAbsences ? kShortAbsence : kLongAbsence);
    }

    std::map<std::pair<int, int>, Progress> progressOf;
    /// The level at which he last looked at each kind of works that he has not started.
    std::map<int, int> levelLookedAt;
};

TEST_F(LevelUpJourney, ANewPlayerLevelsUpByTapsAndTimeAlone) {
    WaitForWorld();
    PlayTutorial();
    for (int round = 1; round <= kMostRounds && Player().LevelNumber() < kGoal; ++round) {
        Play(round);
        if (round % kRoundsBetweenRestarts == 0) {
            ExpectEveryBatchAccepted();
            RestartIntoWorld();
        }
    }
    EXPECT_EQ(Player().LevelNumber(), kGoal) << game.DescribeScreen();
    ExpectEveryBatchAccepted();
}

}  // namespace
