/*
 * Works out what the town is short of and fetches it through the thoughts menu, the supply shed
 * and the storages. Wanted adds up what the story, the restaurant's orders and the truck still
 * lack, and Makings turns those dishes into ingredients, and short supplies into the thoughts that
 * their boxes cost. Think and Restock then rank their choices by stock against those needs, while
 * KeepTheFridge makes room for dishes. Nothing is remembered between calls: stocks, slots and
 * boxes are read from the game each time. Ids, names and places in the menus are tied together by
 * the fixed offsets below, which must agree with the game's data.
 */
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/supplyshed/ResourcesBox.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

// The rank in Restock's order of a supply that nothing asks for; it does not limit how much is
// bought.
constexpr int kEnoughOfASupply = 8;
// The stock that IsShort keeps up even of a supply that nothing asks for.
constexpr int kFewOfASupply = 4;
/// Room that the fridge keeps for the dishes, before he throws out what he cannot use.
constexpr int kRoomForDishes = 10;
/// However much the board wants, as the pantry has room for every supply and thought.
constexpr int kMostOfASupply = 12;
// Stock beyond the need at which a thought is no longer planted, unless the story asks for it.
constexpr int kEnoughOfAThought = 6;
/// Whatever the dishes want, as the pantry that holds them is shared with the supplies.
constexpr int kMostOfAThought = 12;
/// The shed's supplies, whose ids follow one another from the first.
constexpr int kFirstSupply = 41101;
// The order is that of the ids, and the names are those of the shelf's cells: Eggs, at index 2,
// has the id 41103. Moving a name would make him count one supply and order another.
constexpr const char* kSupplies[] = {"Flour",        "Lemons",   "Eggs",        "Tomatoes",  "Milk", "Honey",
                                     "Strawberries", "Potatoes", "CoffeeBeans", "Chocolate", "Rice", "Fish"};
/// A dish's product has its id plus this.
constexpr int kProductOffset = 20000;

/// How far one drag moves the shelf of supplies, in pixels.
constexpr float kShelfStep = 360;

}  // namespace

// Gives the missing amounts by ingredient id; what is fully in store has no entry unless the story
// wants it cooked.
std::map<int, int> LevelUpJourney::Wanted() {
    std::map<int, int> needed = StoryWants(StoryNeed::HandedIn);
    for (const RestaurantOrderItem* order : RestaurantOrdersManager::Instance()->AllOrders()) {
        for (const OrderIngredient* line : order->OrderIngredients()) {
            needed[line->ingredientItemDescription->id] += line->count;
        }
    }
    if (const auto* truck = Player().FindItemWithType<FoodTruckOrderItem>(); truck && truck->IsRunning()) {
        for (const FoodTruckOrderIngredient* line : truck->OrderIngredients()) {
            // A loaded line no longer draws on the store, so it adds nothing.
            needed[line->ingredientItemDescription->id] += line->IsComplete() ? 0 : line->count;
        }
    }
    // The needs are summed before the store is taken off, so that one stock is not counted for two
    // orders. Orders for 3 and 2 of a dish with 4 in store leave 1 wanted, whereas set against
    // each order alone the 4 would seem enough.
    std::map<int, int> wanted;
    for (const auto& [id, count] : needed) {
        if (Count(id) < count) {
            wanted[id] = count - Count(id);
        }
    }
    // What the story wants cooked counts only once it comes out of the kitchen, whatever is in store.
    for (const auto& [id, count] : StoryWants(StoryNeed::Cooked)) {
        wanted[id] += count;
    }
    return wanted;
}

// Adds up, by dish or ingredient id, what the unfinished tasks ask for. HandedIn and Cooked each
// shut out the other's tasks, and any other kind would take in both.
std::map<int, int> LevelUpJourney::StoryWants(StoryNeed kind) {
    const bool isCooked = kind != StoryNeed::HandedIn;
    const bool isHandedIn = kind != StoryNeed::Cooked;
    std::map<int, int> needed;
    for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
        for (const Ptr<QuestTask>& task : quest->GetTasks()) {
            if (task->IsComplete()) {
                continue;
            }
            const int left = task->description->count - task->GetProgress();
            const auto* cook = As<CollectProductTaskDescription>(task->description);
            const auto* start = As<StartProductTaskDescription>(task->description);
            const auto* give = As<ConsumeIngredientTaskDescription>(task->description);
            if (cook && cook->productId && isCooked) {
                // The story names products, while the kitchens and the store are asked by dish:
                // product 61005 would be dish 41005. A task that names a product is taken at its
                // word, and its kitchen is looked at only when it names none.
                needed[cook->productId - kProductOffset] += left;
            } else if (cook && cook->workstationId && isCooked) {
                // Any dish of that kitchen will do, and the first is the quickest.
                if (const int dish = FirstDishOf(cook->workstationId)) {
                    needed[dish] += left;
                }
            } else if (start && isCooked) {
                needed[start->productId - kProductOffset] += left;
            } else if (give && isHandedIn) {
                needed[give->ingredientId] += give->count;
            }
        }
    }
    return needed;
}

// Gives 0 when the kitchen is not in the town, has no queue or has no products, and StoryWants
// then leaves the task out.
int LevelUpJourney::FirstDishOf(int kitchenId) {
    const Building* kitchen = BuildingManager::Instance()->GetBuildingWithId(kitchenId);
    const auto* queue = kitchen ? kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>() : nullptr;
    const IngredientItemDescription* dish = queue && !queue->foodBuildingDescription->products.empty()
                                                ? queue->foodBuildingDescription->products.front()->GetIngredient()
                                                : nullptr;
    return dish ? dish->id : 0;
}

// Searches only the kitchens that stand in the town. Null therefore means either that nobody here
// can cook the dish or that the id is no dish at all, such as a supply.
const FoodBuildingProductDescription* LevelUpJourney::RecipeOf(int dishId) {
    for (Building* kitchen : BuildingManager::Instance()->GetBuildingsWithComponent<Item::FoodBuildingComponent>()) {
        const auto* queue = kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>();
        for (const auto& product : queue->foodBuildingDescription->products) {
            if (const IngredientItemDescription* dish = product->GetIngredient(); dish && dish->id == dishId) {
                return product;
            }
        }
    }
    return nullptr;
}

// Gives the whole amounts needed, without taking off what is in store, so callers compare them
// with Count themselves.
std::map<int, int> LevelUpJourney::Makings() {
    std::map<int, int> makings;
    std::map<int, int> wanted = Wanted();
    // Dishes made from dishes want those too, once over.
    for (int depth = 0; depth < 2; ++depth) {
        // Only what this pass has added goes into the next one; passing on the whole of makings
        // would count the earlier amounts twice. For 2 wanted dishes that each take 1 of another
        // dish, the second pass adds the makings of 2 of that other dish.
        std::map<int, int> more;
        for (const auto& [dish, count] : wanted) {
            const FoodBuildingProductDescription* recipe = RecipeOf(dish);
            // Something without a recipe walks an empty list, which is how supplies end the chain.
            for (const Ptr<CostDescription>& cost : recipe ? recipe->cost->costs : CostGroupDescription::Costs{}) {
                // Costs that are not items, such as coins, are nothing to gather.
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
    // Gathered apart, as adding to makings during the walk over it could change amounts that are
    // still to be visited.
    std::map<int, int> boxes;
    for (const auto& [id, count] : makings) {
        const ResourcesBoxDescription* box = shed ? shed->FindResourcesBox(id) : nullptr;
        if (box && box->costs && Count(id) < count) {
            // Rounded up to whole boxes: 7 short with 3 to a box gives (7 + 3 - 1) / 3 = 3 orders.
            // The box's itemCount must not be 0.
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

// Harvests before planting, as that opens the menu and frees the slots, and buys a further slot in
// between so that it can be planted on the same visit. The pantry is seen to last, from the same
// menu.
void LevelUpJourney::Think() {
    HarvestThoughts();
    ThoughtSlotsItem& thinking = *Player().FindItemWithType<ThoughtSlotsItem>();
    const auto& slots = thinking.ThoughtSlots();
    BuyThoughtSlot();
    // The strip shows the first few; the rest are further along it.
    std::vector<int> thoughts;
    for (int thought = 0; thought < kThoughtCount; ++thought) {
        if (game.Shows(fmt::format("{:02}/Thought", thought))) {
            thoughts.push_back(thought);
        }
    }
    // What the story asks for first, then what the dishes and supplies wait for, and of that what is scarcest.
    const std::set<int> story = StoryThoughts();
    const std::map<int, int> makings = Makings();
    // What was planted on this visit, which is not in Count yet. Each planting is reckoned as two,
    // in shortfall as in the stock below.
    std::map<int, int> planted;
    // The lower the figure, the more pressing the thought. With 3 in store, 1 planted and 7 needed
    // it is 3 + 2 - 7 = -2.
    const auto shortfall = [&](int thought) {
        const auto need = makings.find(kFirstThought + thought);
        return Count(kFirstThought + thought) + planted[thought] * 2 - (need == makings.end() ? 0 : need->second);
    };
    const auto isFree = [](const Ptr<ThoughtSlot>& slot) { return slot->CanBeUsed(); };
    // Each pass plants a thought or strikes one from the list. The limit on attempts ends the loop
    // even if taps leave the slots free.
    for (std::ptrdiff_t attempt = 0; attempt < kThoughtCount + std::ssize(slots) && std::ranges::any_of(slots, isFree);
         ++attempt) {
        // A thought is planted with one of its own, and is free only when none is left or growing; else one that
        // he has run out of would be bought with cash.
        std::erase_if(thoughts, [&](int thought) {
            // Struck out anew before each choice, as the last planting changed the figures. The
            // story's wish lifts the limits on stock, but not the rule against planting a thought
            // that would have to be bought.
            const auto* kind = DescriptionDatabase::FindDescription<ThoughtDescription>(kFirstThoughtKind + thought);
            const int stock = Count(kFirstThought + thought) + planted[thought] * 2;
            return (Count(kFirstThought + thought) == 0 && !thinking.IsFreeThought(kind)) ||
                   (!story.contains(thought) && (shortfall(thought) >= kEnoughOfAThought || stock >= kMostOfAThought));
        });
        // False sorts before true, so the story's thoughts come first, and the shortfall decides
        // among equals.
        const auto best = std::ranges::min_element(
            thoughts, {}, [&](int thought) { return std::pair(!story.contains(thought), shortfall(thought)); });
        if (best == thoughts.end()) {
            break;
        }
        const int thought = *best;
        const std::string button = fmt::format("{:02}/Thought", thought);
        if (!ScrollInto(game.Object("ThoughtsMenu/Thoughts/View"), game.Object(button)) || !game.CanTap(button)) {
            // Not open to him yet.
            thoughts.erase(best);
            // Struck off so that the next pass picks another thought instead of this one again.
            continue;
        }
        game.Tap(button);
        game.Wait(0.4);
        planted[thought] += 1;
    }
    // The alert is dealt with before the pantry's button is tried.
    if (game.Shows("StorageAlert/Close")) {
        MakeRoom();
    }
    // The pantry, which holds the thoughts, opens from here, and grows with the materials that orders bring.
    const Item::IngredientStorage* pantry = Item::IngredientStorage::FindStorage(Player(), kPantryStorage);
    if (pantry && pantry->GetEligibleNextUpgrade() && game.CanTap("ThoughtsMenu/StorageButton")) {
        game.Tap("ThoughtsMenu/StorageButton");
        game.WaitFor("InventoryMenu/Close", 3);
        UpgradeStorage(*pantry);
        GoBackFrom("InventoryMenu");
    }
    GoBackFrom("ThoughtsMenu");
    Settle();
}

// Opens the thoughts menu and leaves it open, as Think goes on in it.
void LevelUpJourney::HarvestThoughts() {
    TapWhenFree("ThoughtsButton");
    game.WaitFor("ThoughtsMenu/Close", 3);
    game.Wait(0.5);
    const auto& slots = Player().FindItemWithType<ThoughtSlotsItem>()->ThoughtSlots();
    // Stops at the storage alert, since further harvests would find no room. The slots are counted
    // from 0 here, but their buttons from 1.
    for (std::size_t slot = 0; slot < slots.size() && !game.Shows("StorageAlert/Close"); ++slot) {
        if (slots[slot]->IsReadyToBeCollected(NowUtc())) {
            game.Tap(fmt::format("Slot{}/ThoughtSlot", slot + 1));
            game.Wait(0.6);
        }
    }
}

// Gives places counted from kFirstThoughtKind, the same numbers that Think uses for the buttons.
// Tasks to start and to collect the same thought fall together in the set.
std::set<int> LevelUpJourney::StoryThoughts() {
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

// Needs the thoughts menu to be open.
void LevelUpJourney::BuyThoughtSlot() {
    auto& thinking = *Player().FindItemWithType<ThoughtSlotsItem>();
    const auto& slots = thinking.ThoughtSlots();
    // The number of open slots is also the index of the next one to buy: with 3 open of 6, that is
    // slots[3]. When all are open there is no such slot, so this must come before the lookup.
    if (thinking.AvailableSlots() >= std::ssize(slots)) {
        return;
    }
    const ThoughtSlot& next = *slots[thinking.AvailableSlots()];
    const CostGroupDescription* cost = next.GetSlotCost();
    // Being able to pay is not enough; CanSpare must agree to the coins as well. A slot without a
    // cost is left alone.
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

// Empties the boxes before ordering, and buys room before choosing, so that the orders find as
// many free boxes as possible.
void LevelUpJourney::Restock() {
    Building* shed = BuildingManager::Instance()->GetBuildingWithId(kShed);
    if (!shed) {
        return;
    }
    if (!TapBuilding(*shed, [&] { return game.Shows("SupplyShedMenu/Close"); })) {
        return CloseMenus();
    }
    for (int box = 0; box < 8; ++box) {
        const std::string name = fmt::format("Boxes/{:03}", box);
        // A box is tapped for as long as it shows a count. The limit of 10 keeps one that does not
        // empty from holding him there.
        for (int tap = 0; tap < 10 && game.Shows(name + "/Count"); ++tap) {
            game.Tap(name);
            game.Wait(0.3);
            if (game.Shows("StorageAlert/Close")) {
                MakeRoom();
                // Leaves only this box; the others are still tried, now that room has been made.
                break;
            }
        }
    }
    BuyShedRoom();
    // Worked out after the boxes are emptied, since the shortage of supplies, and so the thoughts
    // for their boxes, depends on the stock.
    const std::map<int, int> makings = Makings();
    std::vector<int> supplies;
    for (int supply = 0; supply < std::ssize(kSupplies); ++supply) {
        supplies.push_back(supply);
    }
    // What the dishes wait for first, and of that what is scarcest.
    std::ranges::stable_sort(supplies, {}, [&](int supply) {
        const auto need = makings.find(kFirstSupply + supply);
        // With 2 in store and 6 needed the rank is -4, ahead of an unneeded supply's 8; with 12 in
        // store and 2 needed it is 10, behind it. Supplies of equal rank keep the shelf's order.
        return need == makings.end() ? kEnoughOfASupply : Count(kFirstSupply + supply) - need->second;
    });
    for (const int supply : supplies) {
        const std::string cell = fmt::format("Grid/{}", kSupplies[supply]);
        const std::string button = "Orders/View/" + cell;
        const auto need = makings.find(kFirstSupply + supply);
        // The scrolling stands behind the tests of stock, so the shelf is dragged only for a
        // supply that he means to order. Each supply is ordered at most once per visit.
        if (IsShort(supply, need == makings.end() ? 0 : need->second) && LeavesSomeToPlant(kFirstSupply + supply) &&
            ScrollTo(cell) && game.CanTap(button)) {
            game.Tap(button);
            game.Wait(0.3);
        }
    }
    GoBackFrom("SupplyShedMenu");
    Settle();
}

// Takes the supply's id, not its place on the shelf. More than the price must be in store, because
// a thought is planted with one of its own: a box costing 2 needs 3, as with just 2 there would be
// none left to plant. A box without item costs passes.
bool LevelUpJourney::LeavesSomeToPlant(int supply) {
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

// The cell's name is looked up below the shelf, and a supply without a cell there gives false.
bool LevelUpJourney::ScrollTo(const std::string& cell) {
    SceneObject& shelf = game.Object("SupplyShedMenu/Orders/View");
    const SceneObject* supply = shelf.FindChild(cell);
    return supply && ScrollInto(shelf, *supply);
}

// Drags the list until the whole item lies within its window, and gives up after six drags. An
// item that is active must have bounds to measure.
bool LevelUpJourney::ScrollInto(SceneObject& list, const SceneObject& item) {
    if (!item.IsActiveInScene()) {
        return false;
    }
    // The window of the list, not its content, which runs on far beyond it.
    const Rect view = list.Get<ScrollView>()->GetPanel().WorldViewRect();
    for (int drag = 0; drag < 6; ++drag) {
        // Measured anew at each pass, as the drag before has moved it.
        const Rect place = WidgetBounds(item).value();
        const bool fitsAcross = place.x >= view.x && place.x + place.width <= view.x + view.width;
        const bool fitsDown = place.y >= view.y && place.y + place.height <= view.y + view.height;
        if (fitsAcross && fitsDown) {
            return true;
        }
        // Screen pixels count downwards, the interface upwards.
        const Vec2 step = fitsAcross ? Vec2(0, place.y < view.y ? -kShelfStep : kShelfStep)
                                     : Vec2(place.x > view.x ? -kShelfStep : kShelfStep, 0);
        // Sideways comes first, and up or down only once the item fits across. An item beyond the
        // right edge is pulled in by a drag to the left, hence the minus; one below the window by
        // a drag upwards, which is minus in screen pixels.
        DragAlong(list, step);
    }
    return false;
}

// Opens the fridge for an upgrade that can be had, or to throw out spare land materials when fewer
// than 10 places are left. A crowded fridge without any spare material is left shut, as there
// would be nothing to do in it.
void LevelUpJourney::KeepTheFridge() {
    const Item::IngredientStorage* fridge = Item::IngredientStorage::FindStorage(Player(), kFridgeStorage);
    Building* building = BuildingManager::Instance()->GetBuildingWithId(kFridge);
    const auto isSpare = [](int material) { return Count(material) > kKeptOfALandMaterial; };
    const bool isCrowded =
        fridge && fridge->GetCapacityLeft() < kRoomForDishes && std::ranges::any_of(kLandMaterials, isSpare);
    if (!building || !fridge || (!fridge->GetEligibleNextUpgrade() && !isCrowded)) {
        return;
    }
    if (!TapBuilding(*building, [&] { return game.Shows("InventoryMenu/Close"); })) {
        return CloseMenus();
    }
    UpgradeStorage(*fridge);
    // The upgrade may have ended with the inventory closed, and then there is no list left to
    // throw out from.
    if (!game.Shows("InventoryMenu/Close")) {
        return Settle();
    }
    SceneObject& list = game.Object("InventoryMenu/Items/View");
    for (const int material : kLandMaterials) {
        // The room is asked again before each discard, so he stops as soon as 10 places are free,
        // even if more could be spared. What is to be kept of each material is taken off at the
        // start.
        for (int spare = Count(material) - kKeptOfALandMaterial;
             spare > 0 && fridge->GetCapacityLeft() < kRoomForDishes; --spare) {
            // Looked up afresh each time, since a discard can change the list's cells.
            SceneObject* entry = EntryOf(list, material);
            if (!entry || !ScrollInto(list, *entry) || !ThrowOut(*entry)) {
                // Gives up on this material only and goes on to the next.
                break;
            }
        }
    }
    GoBackFrom("InventoryMenu");
    Settle();
}

// Works on whichever storage's inventory is open, so the caller must have opened the one it
// passes.
void LevelUpJourney::UpgradeStorage(const Item::IngredientStorage& storage) {
    if (!storage.GetEligibleNextUpgrade() || !game.CanTap("InventoryMenu/Upgrade")) {
        return;
    }
    game.Tap("InventoryMenu/Upgrade");
    game.WaitFor("InventoryUpgradeMenu/BuyLevel", 3);
    game.Tap("InventoryUpgradeMenu/BuyLevel");
    game.Wait(1);
    Settle();
}

// Passes over inactive cells and cards without an item, and gives null when the material is not on
// show.
SceneObject* LevelUpJourney::EntryOf(SceneObject& list, int ingredientId) {
    SceneObject* grid = list.FindChild("Grid");
    for (int cell = 0; grid && cell < grid->ChildCount(); ++cell) {
        SceneObject* entry = grid->Child(cell);
        const auto* card = entry->Get<InventoryEntry>();
        if (entry->IsActiveInScene() && card && card->GetIngredientItem() &&
            card->GetIngredientItem()->description->id == ingredientId) {
            return entry;
        }
    }
    return nullptr;
}

// Waits until the confirmation is gone, so that the next look at the list does not find it still
// in the way. False means that nothing was tapped.
bool LevelUpJourney::ThrowOut(SceneObject& entry) {
    SceneObject* discard = entry.FindDescendant("Discard");
    if (!discard || !game.CanTap(discard)) {
        return false;
    }
    game.Tap(discard);
    game.WaitFor("ItemDiscardConfirmMenu/Confirm", 3);
    game.Tap("ItemDiscardConfirmMenu/Confirm");
    game.WaitUntilGone("ItemDiscardConfirmMenu/Confirm", 3);
    return true;
}

// Needs the shed's menu open. Room is bought only while OpenKitchens has nothing to give, and an
// alert about too few coins is closed again, so the attempt needs no look at the price.
void LevelUpJourney::BuyShedRoom() {
    if (OpenKitchens().empty() && game.CanTap("Boxes/View/Grid/100")) {
        game.Tap("Boxes/View/Grid/100");
        game.Wait(0.5);
        CloseIfThere("NotEnoughCoinMenu/Close");
        game.Wait(1);
        Settle();
    }
}

// The need is held between 4 and 12: a need of 0 aims at 4, one of 7 at 7 and one of 20 at 12.
// What lies in the shed's boxes counts as stock, or he would order the same supply again on each
// visit until it was collected.
bool LevelUpJourney::IsShort(int supply, int need) {
    const int stock = Count(kFirstSupply + supply) + OnTheWay(kFirstSupply + supply);
    return stock < std::min(std::max(need, kFewOfASupply), kMostOfASupply);
}

// Takes the supply's id, unlike IsShort, which takes its place on the shelf. Without a shed the
// sum is 0, and blank boxes add nothing.
int LevelUpJourney::OnTheWay(int supply) {
    const auto* shed = Player().FindItemComponent<SupplyShedComponent>();
    int coming = 0;
    for (const Ptr<ResourcesBox>& box : shed ? shed->ResourcesBoxes() : SupplyShedComponent::Boxes{}) {
        if (box && !box->IsBlank() && box->Ingredient() && box->Ingredient()->id == supply) {
            coming += box->ItemCount();
        }
    }
    return coming;
}
