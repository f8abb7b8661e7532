// A new player plays as a busy one would: a few minutes at a time, with the game closed now and then. He serves
// whatever the board asks for, cooks what the story wants, thinks and orders supplies for it, buys each kitchen
// once it is open to him and he can pay for it, and hands in and collects his quests. He never buys cash.

#include <fmt/format.h>

#include <map>
#include <ranges>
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
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/townsfolk/NpcInteractiveBehaviour.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/orders/quests/CompleteOrderQuestTask.h"
#include "game/orders/quests/UpgradeFoodTruckTask.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/QuestProgressTask.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/quests/tasks/TownTasks.h"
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
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TutorialJourney.h"

namespace {

constexpr int kGoal = 12;
constexpr int kMostRounds = 160;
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
constexpr int kTruck = 204004;
constexpr int kEnoughOfASupply = 8;
constexpr int kFewOfASupply = 4;
constexpr int kEnoughOfAThought = 6;
/// Whatever the dishes want, as the pantry that holds them is shared with the supplies.
constexpr int kMostOfAThought = 12;
/// The shed's supplies, whose ids follow one another from the first.
constexpr int kFirstSupply = 41101;
constexpr const char* kSupplies[] = {"Flour",        "Lemons",   "Eggs",        "Tomatoes",  "Milk", "Honey",
                                     "Strawberries", "Potatoes", "CoffeeBeans", "Chocolate", "Rice", "Fish"};
/// The thoughts, whose ingredients' ids follow one another from the first, as do their places in the menu.
constexpr int kFirstThought = 41001;
constexpr int kThoughtCount = 9;
/// Their own ids follow one another from the first in the same way.
constexpr int kFirstThoughtKind = 71001;
/// A dish's product has its id plus this.
constexpr int kProductOffset = 20000;

/// A busy player comes back after a while, and later in the game, when dishes and thoughts take longer, after a longer
/// one: from each level on, so many seconds.
constexpr std::pair<int, double> kAbsences[] = {{1, 90}, {5, 240}, {8, 600}, {11, 1200}};

/// How long a player looks at the town before he decides that nothing more is coming.
constexpr double kGlanceSeconds = 0.3;

/// Rounds in which a task has not moved before its player gives up on doing it himself and skips it.
constexpr int kPatienceRounds = 4;
/// And when he works at it himself.
constexpr int kPatienceInHand = 24;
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
        const bool isAsked = Asked<LevelUpProductTaskDescription>() != nullptr;
        if ((OpenKitchens().empty() || isAsked) && game.CanTap("ProductMasteryInfoMenu/Upgrade")) {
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
            if (attempt > 0) {
                // Whatever he left open is in the way.
                CloseMenus();
            }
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
        std::map<int, int> needed = StoryWants();
        for (const RestaurantOrderItem* order : RestaurantOrdersManager::Instance()->AllOrders()) {
            for (const OrderIngredient* line : order->OrderIngredients()) {
                needed[line->ingredientItemDescription->id] += line->count;
            }
        }
        if (const auto* truck = Player().FindItemWithType<FoodTruckOrderItem>(); truck && truck->IsRunning()) {
            for (const FoodTruckOrderIngredient* line : truck->OrderIngredients()) {
                needed[line->ingredientItemDescription->id] += line->IsComplete() ? 0 : line->count;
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

    /// The dishes that the active quests ask for, by ingredient, with how many in all.
    static std::map<int, int> StoryWants() {
        std::map<int, int> needed;
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                if (task->IsComplete()) {
                    continue;
                }
                const int left = task->description->count - task->GetProgress();
                if (const auto* cook = As<CollectProductTaskDescription>(task->description); cook && cook->productId) {
                    needed[cook->productId - kProductOffset] += left;
                } else if (cook && cook->workstationId) {
                    // Any dish of that kitchen will do, and the first is the quickest.
                    if (const int dish = FirstDishOf(cook->workstationId)) {
                        needed[dish] += left;
                    }
                } else if (const auto* start = As<StartProductTaskDescription>(task->description)) {
                    needed[start->productId - kProductOffset] += left;
                } else if (const auto* give = As<ConsumeIngredientTaskDescription>(task->description)) {
                    needed[give->ingredientId] += give->count;
                }
            }
        }
        return needed;
    }

    /// What that kitchen of his cooks first, or 0.
    static int FirstDishOf(int kitchenId) {
        const Building* kitchen = BuildingManager::Instance()->GetBuildingWithId(kitchenId);
        const auto* queue = kitchen ? kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>() : nullptr;
        const IngredientItemDescription* dish = queue && !queue->foodBuildingDescription->products.empty()
                                                    ? queue->foodBuildingDescription->products.front()->GetIngredient()
                                                    : nullptr;
        return dish ? dish->id : 0;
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
        // And the supplies that are short want the thoughts that their boxes cost.
        const auto* shed = DescriptionDatabase::FindDescription<SupplyShedDescription>();
        std::map<int, int> boxes;
        for (const auto& [id, count] : makings) {
            const ResourcesBoxDescription* box = shed ? shed->FindResourcesBox(id) : nullptr;
            if (box && box->costs && Count(id) < count) {
                const int orders = (count - Count(id) + box->itemCount - 1) / box->itemCount;
                for (const Ptr<CostDescription>& cost : box->costs->costs) {
                    if (const auto* item = As<ItemCostDescription>(cost)) {
                        boxes[item->ItemDescriptionId()] += item->amount * orders;
                    }
                }
            }
        }
        for (const auto& [id, count] : boxes) {
            makings[id] += count;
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

    /// What is wanted, and the dishes that those are cooked from, by dish, with how many more of each.
    static std::map<int, int> ToCook() {
        std::map<int, int> dishes = Wanted();
        for (const auto& [id, count] : Makings()) {
            if (RecipeOf(id) && Count(id) < count) {
                dishes[id] = std::max(dishes[id], count - Count(id));
            }
        }
        return dishes;
    }

    void Cook() {
        std::map<int, int> wanted = ToCook();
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
            if (Asked<LevelUpProductTaskDescription>()) {
                RaiseMastery(*queue);
            }
            // What the story asks for first, so that the orders do not take its makings.
            const std::map<int, int> story = StoryWants();
            std::vector<Ptr<FoodBuildingProductDescription>> products = queue->foodBuildingDescription->products;
            std::ranges::stable_partition(products, [&](const Ptr<FoodBuildingProductDescription>& product) {
                return product->GetIngredient() && story.contains(product->GetIngredient()->id);
            });
            for (const Ptr<FoodBuildingProductDescription>& product : products) {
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

    /// Opens the mastery of the first dish whose arrow says that it has been cooked often enough, and pays for it.
    void RaiseMastery(const Item::FoodBuildingComponent& queue) {
        for (const auto& product : queue.foodBuildingDescription->products) {
            if (game.Shows(product->Name() + "/Arrow") && game.CanTap(product->Name() + "/Mastery")) {
                game.Tap(product->Name() + "/Mastery");
                game.WaitFor("ProductMasteryInfoMenu/Close", 3);
                game.Wait(0.5);
                ImproveRecipe();
                return;
            }
        }
    }

    /// Harvests the ripe thoughts and thinks up new ones in the free slots, those that run shortest first.
    void Think() {
        TapWhenFree("ThoughtsButton");
        game.WaitFor("ThoughtsMenu/Close", 3);
        game.Wait(0.5);
        ThoughtSlotsItem& thinking = *Player().FindItemWithType<ThoughtSlotsItem>();
        const auto& slots = thinking.ThoughtSlots();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot]->IsReadyToBeCollected(NowUtc()) && !game.Shows("StorageAlert/Close")) {
                game.Tap(fmt::format("Slot{}/ThoughtSlot", slot + 1));
                game.Wait(0.6);
            }
        }
        BuyThoughtSlot();
        std::vector<int> thoughts;
        for (int thought = 0; thought < kThoughtCount; ++thought) {
            if (game.CanTap(fmt::format("{:02}/Thought", thought))) {
                thoughts.push_back(thought);
            }
        }
        // What the story asks for first, then what the dishes and supplies wait for, and of that what is scarcest.
        const std::set<int> story = StoryThoughts();
        const std::map<int, int> makings = Makings();
        std::map<int, int> planted;
        const auto shortfall = [&](int thought) {
            const auto need = makings.find(kFirstThought + thought);
            return Count(kFirstThought + thought) + planted[thought] * 2 - (need == makings.end() ? 0 : need->second);
        };
        const auto isFree = [](const Ptr<ThoughtSlot>& slot) { return slot->CanBeUsed(); };
        for (std::size_t slot = 0; slot < slots.size() && std::ranges::any_of(slots, isFree); ++slot) {
            // A thought is planted with one of its own, and is free only when none is left or growing; else one that
            // he has run out of would be bought with cash.
            std::erase_if(thoughts, [&](int thought) {
                const auto* kind =
                    DescriptionDatabase::FindDescription<ThoughtDescription>(kFirstThoughtKind + thought);
                const int stock = Count(kFirstThought + thought) + planted[thought] * 2;
                return (Count(kFirstThought + thought) == 0 && !thinking.IsFreeThought(kind)) ||
                       (!story.contains(thought) &&
                        (shortfall(thought) >= kEnoughOfAThought || stock >= kMostOfAThought));
            });
            const auto best = std::ranges::min_element(
                thoughts, {}, [&](int thought) { return std::pair(!story.contains(thought), shortfall(thought)); });
            if (best == thoughts.end()) {
                break;
            }
            const int thought = *best;
            game.Tap(fmt::format("{:02}/Thought", thought));
            game.Wait(0.4);
            planted[thought] += 1;
        }
        if (game.Shows("StorageAlert/Close")) {
            MakeRoom();
        }
        GoBackFrom("ThoughtsMenu");
        Settle();
    }

    /// The places in the menu of the thoughts that the active quests ask to be started or collected.
    static std::set<int> StoryThoughts() {
        std::set<int> thoughts;
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                if (task->IsComplete()) {
                    continue;
                }
                if (const auto* start = As<StartThoughtTaskDescription>(task->description)) {
                    thoughts.insert(start->thoughtId - kFirstThoughtKind);
                } else if (const auto* reap = As<CollectThoughtTaskDescription>(task->description)) {
                    thoughts.insert(reap->thoughtId - kFirstThoughtKind);
                }
            }
        }
        return thoughts;
    }

    /// Room for one more thought, which every dish and supply costs, once he can pay for it and still for the kitchen
    /// that waits for the money.
    void BuyThoughtSlot() {
        auto& thinking = *Player().FindItemWithType<ThoughtSlotsItem>();
        const auto& slots = thinking.ThoughtSlots();
        if (thinking.AvailableSlots() >= std::ssize(slots)) {
            return;
        }
        const ThoughtSlot& next = *slots[thinking.AvailableSlots()];
        const CostGroupDescription* cost = next.GetSlotCost();
        if (!next.AreRequirementsSatisfied() || !cost || !cost->CanAfford(Player()) || !CanSpare(cost->GetCoinCost()) ||
            !game.CanTap("ThoughtsMenu/BuySlot")) {
            return;
        }
        game.Tap("ThoughtsMenu/BuySlot");
        game.WaitFor("PurchaseConfirmMenu/Confirm", 3);
        game.Wait(0.5);
        game.Tap("PurchaseConfirmMenu/Confirm");
        game.Wait(0.5);
    }

    /// Unpacks what has come and orders what the dishes want.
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
            const std::string cell = fmt::format("Grid/{}", kSupplies[supply]);
            const std::string button = "Orders/View/" + cell;
            const auto need = makings.find(kFirstSupply + supply);
            if (IsShort(supply, need == makings.end() ? 0 : need->second) && LeavesSomeToPlant(kFirstSupply + supply) &&
                ScrollTo(cell) && game.CanTap(button)) {
                game.Tap(button);
                game.Wait(0.3);
            }
        }
        GoBackFrom("SupplyShedMenu");
        Settle();
    }

    /// Whether a box of it leaves him one of each thought that it costs, to plant again.
    static bool LeavesSomeToPlant(int supply) {
        const auto* shed = DescriptionDatabase::FindDescription<SupplyShedDescription>();
        const ResourcesBoxDescription* box = shed ? shed->FindResourcesBox(supply) : nullptr;
        if (!box || !box->costs) {
            return true;
        }
        return std::ranges::all_of(box->costs->costs, [](const Ptr<CostDescription>& cost) {
            const auto* item = As<ItemCostDescription>(cost);
            return !item || Count(item->ItemDescriptionId()) > item->amount;
        });
    }

    /// Drags the shelf of supplies along until the cell is wholly in view. False when it is not there at all.
    bool ScrollTo(const std::string& cell) {
        // The window of the shelf, not its content, which runs on far beyond it.
        SceneObject& shelf = game.Object("SupplyShedMenu/Orders/View");
        const SceneObject* supply = shelf.FindChild(cell);
        if (!supply || !supply->IsActiveInScene()) {
            return false;
        }
        const Rect view = shelf.Get<ScrollView>()->GetPanel().WorldViewRect();
        const Vec2 middle = FlipVertically(Target(&shelf).Place().value());
        for (int drag = 0; drag < 6; ++drag) {
            const Rect place = WidgetBounds(*supply).value();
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

    /// Whether the dishes wait for more of it than the pantry holds, or it is running low. Every box costs thoughts,
    /// which the dishes want too.
    static bool IsShort(int supply, int need) { return Count(kFirstSupply + supply) < std::max(need, kFewOfASupply); }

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

    /// Whether he can pay that and still the kitchen that waits for the money.
    static bool CanSpare(int coins) {
        const std::vector<BuildingItemDescription*> kitchens = OpenKitchens();
        return Player().Coins() - coins >= (kitchens.empty() ? 0 : kitchens.front()->GetCoinCost());
    }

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

    /// From its shelf to the land, by dragging it out, then moving it to its place, and confirming it there. Of what
    /// is put down one after another, he puts down `copies`.
    void Buy(const BuildingItemDescription& item, GridPosition cell, int copies = 1) {
        const Vec3 place = MiddleOf(GridRect(cell, item.Size()));
        Settle();
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        camera.CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        game.Wait(0.5);
        OpenShelfOf(item);
        game.Drag(item.Name() + "/Icon", Target::InWorld(place));
        game.Wait(0.5);
        const EditingMode& editing = *GameGround::Instance()->GetGameMode<EditingMode>();
        const EditBuilding* floating = editing.GetEditBuilding();
        if (floating && floating->EditingGridPosition() != cell) {
            game.Drag(Target::InWorld(MiddleOf(floating->GetEditingBoundsOnGrid())), Target::InWorld(place));
            game.Wait(0.5);
        }
        ASSERT_TRUE(floating && floating->IsPlaceable())
            << item.Name() << " at " << cell.x << ", " << cell.y << ": " << game.DescribeScreen();
        for (int copy = 0; copy < copies && floating && floating->IsPlaceable(); ++copy) {
            // Its buttons stand above it, so he looks at it squarely to find them, and from further off for a tall one.
            const Vec3 middle = MiddleOf(floating->GetEditingBoundsOnGrid());
            camera.CenterZoomRotate(middle.x, middle.z, {}, {}, {}, 0);
            game.Wait(0.5);
            if (!game.CanTap("BuildingEditButtons/OK")) {
                camera.CenterZoomRotate(middle.x, middle.z, camera.GetDefaultZoomDistance() * 1.5f, {}, {}, 0);
                game.Wait(0.5);
            }
            game.Tap("BuildingEditButtons/OK");
            game.Wait(1);
            // The next one floats beside it, until he has enough.
            floating = editing.GetEditBuilding();
        }
        CloseIfThere("BuildingEditButtons/Cancel");
        CloseIfThere("ShopMenu/Exit");
        Settle();
    }

    /// The shop, at the shelf where it stands.
    void OpenShelfOf(const BuildingItemDescription& item) {
        TapWhenFree("BuildButton");
        game.Wait(1);
        for (const std::string& tab : {EnumName(item.category) + "Tab", EnumName(item.subcategory) + "Tab"}) {
            if (game.CanTap(tab)) {
                game.Tap(tab);
                game.Wait(0.5);
            }
        }
    }

    /// Each that he can pay for, on land of its own, for which he buys more when his is full.
    void BuyKitchens() {
        for (BuildingItemDescription* kitchen : OpenKitchens()) {
            if (kitchen->GetCoinCost() > Player().Coins()) {
                return;
            }
            std::optional<GridPosition> cell = FindRoom(kitchen->Size());
            if (!cell) {
                BuyLand();
                cell = FindRoom(kitchen->Size());
            }
            if (!cell || kitchen->GetCoinCost() > Player().Coins()) {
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
                // A price asks to be confirmed.
                CloseIfThere("BuildableRepairMenu/Build");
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

    /// Whether he works at it himself, which may take a good while, as with a truck that has to be sent off a few
    /// times before it can be upgraded.
    static bool IsInHand(const QuestTask& task) {
        const QuestTaskDescription* kind = task.description;
        const auto* progress = As<QuestProgressTaskDescription>(kind);
        return (progress && progress->action == QuestTaskAction::PurchaseExpansion) ||
               As<PurchaseShopItemTaskDescription>(kind) || As<NpcInteractionTaskDescription>(kind) ||
               As<IncreaseCapacityTaskDescription>(kind) || As<LevelUpProductTaskDescription>(kind) ||
               As<UpgradeFoodTruckTaskDescription>(kind);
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
            const int patience = IsInHand(task) ? kPatienceInHand : kPatienceRounds;
            const bool isStuck = !IsDoneInPassing(task) && round - progress.since >= patience;
            if (isStuck && skip && game.CanTap(skip) && task.GetSkipCash() <= Player().Cash()) {
                game.Tap(skip);
                game.Wait(0.5);
            }
        }
    }

    // The story's other tasks, each done as its hint says.

    /// The first unfinished task of that kind among the active quests, or null.
    template <class Kind>
    static const QuestTask* Asked(const std::function<bool(const Kind&)>& fits = {}) {
        for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
            for (const Ptr<QuestTask>& task : quest->GetTasks()) {
                const auto* kind = As<Kind>(task->description);
                if (kind && !task->IsComplete() && (!fits || fits(*kind))) {
                    return &*task;
                }
            }
        }
        return nullptr;
    }

    static bool IsLandAsked() {
        return Asked<QuestProgressTaskDescription>(
            [](const QuestProgressTaskDescription& task) { return task.action == QuestTaskAction::PurchaseExpansion; });
    }

    void TakeUpTasks() {
        if (const QuestTask* task = Asked<PurchaseShopItemTaskDescription>()) {
            BuyDecorations(*task);
        }
        if (const QuestTask* task = Asked<NpcInteractionTaskDescription>()) {
            PayAVisit(*As<NpcInteractionTaskDescription>(task->description));
        }
        if (IsLandAsked()) {
            BuyLand();
        }
        if (Asked<IncreaseCapacityTaskDescription>()) {
            LengthenAQueue();
        }
        RunTheTruck();
    }

    /// What the shop has of those kinds that he can pay for with coins, cheapest first. The story comes before the
    /// kitchens that wait for the money.
    static std::vector<BuildingItemDescription*> Decorations(const PurchaseShopItemTaskDescription& task) {
        std::vector<BuildingItemDescription*> found;
        for (BuildingItemDescription* item : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
            const bool isOfKind = std::ranges::find(task.categories, item->category) != task.categories.end() &&
                                  (task.subcategory == ItemSubcategory::Any ||
                                   task.subcategory == ItemSubcategory::None || task.subcategory == item->subcategory);
            if (isOfKind && item->IsPurchasable() && !item->IsHiddenInShop() && item->AreRequirementsSatisfied() &&
                item->GetCashCost() == 0 && item->GetCoinCost() > 0 && item->GetCoinCost() <= Player().Coins()) {
                found.push_back(item);
            }
        }
        std::ranges::sort(found, {}, [](const BuildingItemDescription* item) { return item->GetCoinCost(); });
        return found;
    }

    /// The cheapest things that will do, or for a sum of coins the dearest that he can pay for, a few at a time.
    void BuyDecorations(const QuestTask& task) {
        const auto& kind = *As<PurchaseShopItemTaskDescription>(task.description);
        const int left = kind.count - task.GetProgress();
        std::vector<BuildingItemDescription*> items = Decorations(kind);
        if (kind.useCoins) {
            // The dearest that the sum still wants all of, and else the cheapest that makes it up.
            const auto within = std::ranges::partition(
                items, [&](const BuildingItemDescription* item) { return item->GetCoinCost() <= left; });
            std::reverse(items.begin(), within.begin());
            std::sort(within.begin(), within.end(),
                      [](const auto* one, const auto* other) { return one->GetCoinCost() < other->GetCoinCost(); });
        }
        for (BuildingItemDescription* item : items) {
            const std::optional<GridPosition> cell = FindRoom(item->Size());
            if (!cell) {
                continue;
            }
            const int copies = kind.useCoins ? 1 : left;
            Buy(*item, *cell, item->continuousPlacement ? copies : 1);
            return;
        }
    }

    /// Calls on the neighbour whom the task names, when she is in town, and picks what the quest asks of her.
    void PayAVisit(const NpcInteractionTaskDescription& task) {
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            const auto* npc = actor->Object()->Get<NpcInteractiveBehaviour>();
            const auto* visitor = actor->Object()->Get<VisitorBehaviour>();
            if (!npc || !visitor || npc->PlayerId() != std::to_string(task.npcId)) {
                continue;
            }
            // He looks her way, and his avatar walks over to her.
            for (GameActor* anyone : GameActorManager::Instance()->GameActors()) {
                anyone->SetActive(true);
            }
            MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
            const Vec3 place = actor->Object()->Position();
            camera.CenterZoomRotate(place.x, place.z, camera.GetDefaultZoomDistance(), 0, {}, 0);
            game.Wait(0.5);
            if (visitor->Indicator() && game.CanTap(visitor->Indicator())) {
                game.Tap(visitor->Indicator());
                game.Wait(0.5);
                // The quest's own wish heads her menu.
                CloseIfThere("InteractionVisitorMenu/List/View/Grid/001");
                game.Wait(2);
            }
            CloseMenus();
            return;
        }
    }

    /// The cheapest plot that he may buy and pay for, by its sign.
    void BuyLand() {
        ExpansionArea* cheapest = nullptr;
        for (const Ref<ExpansionArea>& area : ExpansionManager::Instance()->ExpansionAreas()) {
            const ExpansionDescription& land = area->GetExpansionDescription();
            if (area && !area->IsLocked() && land.AreUnlockRequirementsSatisfied() &&
                land.GetCoinCost() <= Player().Coins() &&
                (!cheapest || land.GetCoinCost() < cheapest->GetExpansionDescription().GetCoinCost())) {
                cheapest = &*area;
            }
        }
        if (!cheapest) {
            return;
        }
        const Vec3 sign = cheapest->Object()->Position();
        MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
        camera.CenterZoomRotate(sign.x, sign.z, camera.GetDefaultZoomDistance(), 0, {}, 0);
        game.Wait(0.5);
        game.Tap(Target::InWorld(sign + Axis::kUp));
        game.Wait(0.5);
        // The price asks to be confirmed.
        for (int tap = 0; tap < 2 && game.CanTap("ExpansionMenu/Buy"); ++tap) {
            game.Tap("ExpansionMenu/Buy");
            game.Wait(0.5);
        }
        game.Wait(3);
        CloseMenus();
        Settle();
    }

    /// One more place in the queue of the first kitchen that offers one, paid for with earned cash.
    void LengthenAQueue() {
        for (Building* kitchen :
             BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
            const auto isOpen = [&] { return IsInMenuOf(*kitchen); };
            if (!kitchen->IsBuildingCompleted() || !TapBuilding(*kitchen, isOpen)) {
                CloseMenus();
                continue;
            }
            // The price may ask to be confirmed.
            for (int tap = 0;
                 tap < 2 && Asked<IncreaseCapacityTaskDescription>() && game.CanTap("FoodBuildingMenu/ExpandSlot");
                 ++tap) {
                game.Tap("FoodBuildingMenu/ExpandSlot");
                game.Wait(0.5);
            }
            CloseIfThere("NotEnoughCashMenu/Close");
            GoBackFrom("FoodBuildingMenu");
            Settle();
            return;
        }
    }

    /// Loads the lines of the truck that he has the dishes for, sends it off once it is full, and upgrades it when
    /// the story asks for that.
    void RunTheTruck() {
        Building* stop = BuildingManager::Instance()->GetBuildingWithId(kTruck);
        const auto* order = Player().FindItemWithType<FoodTruckOrderItem>();
        const auto* truck = Player().FindItemComponent<Item::FoodTruckComponent>();
        if (!stop || !stop->IsBuildingCompleted() || !order || !truck || !order->IsRunning()) {
            return;
        }
        const auto canLoad = [](const FoodTruckOrderIngredient* line) {
            return !line->IsComplete() && Count(line->ingredientItemDescription->id) >= line->count;
        };
        const FoodTruckLevelDescription* next = truck->GetNextLevelDescription();
        const bool canUpgrade = Asked<UpgradeFoodTruckTaskDescription>() && truck->CanLevelUp() &&
                                (!next->cost || next->cost->CanAfford(Player()));
        if (!std::ranges::any_of(order->OrderIngredients(), canLoad) && !order->IsComplete() && !canUpgrade) {
            return;
        }
        if (!TapBuilding(*stop, [&] { return game.Shows("FoodTruckMenu/Send"); })) {
            return CloseMenus();
        }
        for (const FoodTruckOrderIngredient* line : order->OrderIngredients()) {
            if (canLoad(line)) {
                game.Tap(fmt::format("Line{}", line->SlotIndex()));
                game.Wait(0.3);
                CloseIfThere("Detail/Load");
            }
        }
        if (canUpgrade) {
            game.Tap("FoodTruckMenu/LevelButton");
            game.Wait(0.5);
            game.Tap(fmt::format("Stars/{:02}", truck->Level() + 1));
            CloseIfThere("LevelUp/Upgrade");
            CloseIfThere("FoodTruckUpgradeConfirmMenu/Yes");
        } else if (order->IsComplete() && game.CanTap("FoodTruckMenu/Send")) {
            game.Tap("FoodTruckMenu/Send");
            game.Wait(0.5);
            CloseIfThere("Collect");
        }
        CloseMenus();
        Settle();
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
        // What is ready goes to the story first, before the orders take it.
        CollectReady();
        FollowQuests(round);
        // Thoughts are planted before the supplies and dishes take them, so that some are always growing.
        Think();
        BuyKitchens();
        TakeUpTasks();
        Build();
        Restock();
        Cook();
        Serve();
        const auto absence = std::ranges::find_if(
            kAbsences | std::views::reverse, [](const auto& from) { return Player().LevelNumber() >= from.first; });
        game.Skip(absence->second);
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
