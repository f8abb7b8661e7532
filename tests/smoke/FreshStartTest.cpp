// Walks the game data from a fresh start to level 15 as a player who never buys gems, and holds it free of dead ends.
//
// The walk reads the balance files as they stand, and bounds what play earns rather than playing:
//  - Orders pay at least the poorest coins-per-experience of the dishes that are open by then, counting the experience
//    that cooking a dish gives besides serving it. The experience that quests and first builds pay is taken off before
//    the rest is credited to orders, and lucky drops, helpers, friends and the food truck are left out.
//  - What the story makes a player buy must fit in nine tenths of the least that he can have earned by then.
//  - Gems are spent only where nothing else will do, and only those that the start, the levels and the quests give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Text.h"
#include "tests/smoke/Economy.h"

namespace {

using namespace BalanceFiles;

constexpr int kTopLevel = 15;
constexpr int kCoins = 11001;
constexpr int kEarnedGems = 11003;
constexpr int kFoodTruck = 204004;
/// The share of what is earned that the story may ask a player to spend.
constexpr double kSpendableShare = 0.9;

class FreshStart : public testing::Test {
protected:
    static void SetUpTestSuite() { economy = new Economy(); }
    static void TearDownTestSuite() {
        delete economy;
        economy = nullptr;
    }
    static Economy* economy;
};

Economy* FreshStart::economy = nullptr;

std::vector<XmlElement> ServableDishes(const Economy& data) {
    std::vector<XmlElement> dishes;
    for (const XmlElement& ingredient : data.Kind("ingredient")) {
        if (ComponentOf(ingredient, "servable")) {
            dishes.push_back(ingredient);
        }
    }
    return dishes;
}

/// The board offers any servable dish that the player's level allows, whether or not he owns its kitchen, and the
/// predefined orders of the highest set he has reached.
TEST_F(FreshStart, EveryOrderAsksForDishesThatCanBeCookedByThen) {
    for (const XmlElement& dish : ServableDishes(*economy)) {
        const int offered = LevelOf(dish);
        EXPECT_LE(economy->ObtainableFrom(IntOf(dish, "id")), offered)
            << dish.Location() << ": " << dish.AttributeOr("name") << " is ordered from level " << offered
            << " but cannot be cooked by then";
    }
    for (const char* kind : {"restaurantClassicOrder", "restaurantBonusOrder"}) {
        for (const XmlElement& orders : economy->Kind(kind)) {
            const int level = IntOf(orders, "level", 1);
            for (const XmlElement& predefined : orders.Child("predefinedOrders").Children("predefinedOrder")) {
                for (const XmlElement& line : predefined.Children("ingredient")) {
                    EXPECT_LE(economy->ObtainableFrom(IntOf(line, "ingredientId")), level)
                        << line.Location() << ": ordered from level " << level << " but cannot be cooked by then";
                }
            }
        }
    }
}

/// What the player has earned, in coins and gems, and what the story has made him spend, as he walks it.
struct Purse {
    double coins = 0;
    int gems = 0;
    int coinsSpent = 0;
    int gemsSpent = 0;
    std::set<int> owned;
};

struct Walk {
    Purse purse;
    std::vector<std::string> problems;
};

/// Buys what a quest's tasks need that the player does not have yet, and lists what cannot be done at that level.
class QuestWalker {
public:
    QuestWalker(Economy& data, Walk& walk) : data(data), walk(walk) {}

    void Visit(const XmlElement& quest) {
        level = LevelOf(quest);
        for (const XmlElement& task : quest.Child("tasks").Children()) {
            where = task.Location() + " (" + quest.AttributeOr("name") + ", level " + std::to_string(level) + ")";
            VisitTask(task);
        }
    }

private:
    void Fail(const std::string& problem) { walk.problems.push_back(where + ": " + problem); }

    void Spend(int coins) { walk.purse.coinsSpent += coins; }

    /// Buys a kitchen, a decoration or a building for coins, once.
    void Own(int itemId) {
        const XmlElement item = data.Record(itemId);
        if (!item) {
            return Fail("names the missing item " + std::to_string(itemId));
        }
        if (LevelOf(item) > level) {
            return Fail(item.AttributeOr("name") + " opens only at level " + std::to_string(LevelOf(item)));
        }
        if (!walk.purse.owned.insert(itemId).second) {
            return;
        }
        const std::optional<int> coins = PriceOf(item, "coin");
        if (!coins && PriceOf(item, "cash")) {
            return Fail(item.AttributeOr("name") + " is sold only for gems");
        }
        Spend(coins.value_or(0));
    }

    void Obtain(int itemId) {
        const int from = data.ObtainableFrom(itemId);
        if (from > level) {
            return Fail(std::to_string(itemId) + " cannot be had before level " +
                        (from == kNever ? std::string("never") : std::to_string(from)));
        }
        if (const int kitchen = data.KitchenOf(itemId)) {
            Own(kitchen);
        }
        // What it is made from needs its kitchens too.
        if (const auto recipe = data.recipes.find(itemId); recipe != data.recipes.end()) {
            for (const XmlElement& cost : recipe->second.product.Child("cost").Children("item")) {
                Obtain(IntOf(cost, "itemId"));
            }
        }
    }

    /// What a quest takes at once has to fit in its storage as a new player has it.
    void FitsInStorage(int itemId, int count) {
        const XmlElement storage = data.Record(IntOf(data.Record(itemId), "storageId"));
        const XmlElement first = storage ? storage.Child("upgrade") : XmlElement();
        if (first && count > IntOf(first, "capacity")) {
            Fail("asks for " + std::to_string(count) + " of " + std::to_string(itemId) + ", which the " +
                 storage.AttributeOr("name") + " cannot hold");
        }
    }

    void BuyFromShop(const XmlElement& task) {
        const std::string category = task.Child("category").InnerText();
        const std::string subcategory = task.AttributeOr("subcategory", "Any");
        std::vector<int> prices;
        for (const XmlElement& item : data.ShopItems()) {
            const std::optional<int> coins = PriceOf(item, "coin");
            if (item.AttributeOr("category") == category && LevelOf(item) <= level && coins &&
                (subcategory == "Any" || item.AttributeOr("subcategory") == subcategory)) {
                prices.push_back(*coins);
            }
        }
        if (prices.empty()) {
            return Fail("the shop sells nothing of " + category + "/" + subcategory + " for coins by then");
        }
        const int count = IntOf(task, "count", 1);
        Spend(task.AttributeOr("useCoins") == "true" ? count : count * std::ranges::min(prices));
    }

    void BuyLand() {
        std::vector<std::pair<int, int>> lands;  // price, id
        for (const XmlElement& land : data.Kind("expansion")) {
            const std::optional<int> coins = PriceOf(land, "coin");
            if (coins && LevelOf(land) <= level && !walk.purse.owned.contains(IntOf(land, "id"))) {
                lands.emplace_back(*coins, IntOf(land, "id"));
            }
        }
        if (lands.empty()) {
            return Fail("no land is for sale for coins by then");
        }
        const auto cheapest = std::ranges::min(lands);
        walk.purse.owned.insert(cheapest.second);
        Spend(cheapest.first);
    }

    /// A kitchen's extra queue slot, which costs gems.
    void AddQueueSlot() {
        std::optional<int> cheapest;
        for (int kitchen : walk.purse.owned) {
            const XmlElement food = ComponentOf(data.Record(kitchen), "foodBuilding");
            for (const XmlElement& slot : food ? food.Children("queueSlot") : std::vector<XmlElement>()) {
                if (LevelOf(slot) <= level) {
                    const int price = PriceOf(slot, "cash").value_or(0);
                    cheapest = std::min(cheapest.value_or(price), price);
                }
            }
        }
        if (!cheapest) {
            return Fail("no kitchen the player owns has a queue slot to add");
        }
        walk.purse.gemsSpent += *cheapest;
    }

    /// The cheapest building that can be raised a level, with the price of raising it. Raising it takes restocks,
    /// which pay their loot.
    void UpgradeFunctionalBuilding() {
        struct Offer {
            int price = 0;
            int id = 0;
            int restockCoins = 0;
            auto operator<=>(const Offer&) const = default;
        };
        std::optional<Offer> cheapest;
        for (const XmlElement& building : data.Kind("buildingItem")) {
            const XmlElement functional = ComponentOf(building, "functionalBuilding");
            const std::optional<int> coins = PriceOf(building, "coin");
            if (!functional || !coins || LevelOf(building) > level || !functional.HasAttribute("nextLevelId")) {
                continue;
            }
            const XmlElement next = ComponentOf(data.Record(IntOf(functional, "nextLevelId")), "functionalBuilding");
            if (!next) {
                continue;
            }
            const int owned = walk.purse.owned.contains(IntOf(building, "id")) ? 0 : *coins;
            const Offer offer{.price = owned + PriceOf(next, "coin", "upgradeCost").value_or(0),
                              .id = IntOf(building, "id"),
                              .restockCoins = IntOf(next, "upgradeRestockCount") * LootOf(functional, "coin")};
            cheapest = std::min(cheapest.value_or(offer), offer);
        }
        if (!cheapest) {
            return Fail("no building for coins can be raised a level by then");
        }
        walk.purse.owned.insert(cheapest->id);
        walk.purse.coins += cheapest->restockCoins;
        Spend(cheapest->price);
    }

    void UpgradeFoodTruck() {
        const XmlElement truck = data.Record(kFoodTruck);
        const XmlElement build = ComponentOf(truck, "multiLevelBuildableBuilding");
        const XmlElement levels = ComponentOf(truck, "foodTruckBuilding").Child("levels");
        if (!build || !levels || LevelOf(build) > level) {
            return Fail("the food truck cannot be built and raised by then");
        }
        if (walk.purse.owned.insert(kFoodTruck).second) {
            Spend(PriceOf(build, "coin").value_or(0));
        }
        const std::vector<XmlElement> steps = levels.Children("level");
        if (steps.size() < 2) {
            return Fail("the food truck has no second level");
        }
        if (!PriceOf(steps[1], "coin") && PriceOf(steps[1], "cash")) {
            return Fail("the food truck is raised only for gems");
        }
        Spend(PriceOf(steps[1], "coin").value_or(0));
    }

    /// The cheapest second level of a dish that the player can cook by then.
    void LevelUpDish() {
        std::optional<int> cheapest;
        for (const auto& [dish, recipe] : data.recipes) {
            const XmlElement product = data.Record(dish + kProductOffset);
            const std::vector<XmlElement> levels = product ? product.Children("level") : std::vector<XmlElement>();
            if (levels.size() >= 2 && data.ObtainableFrom(dish) <= level) {
                const int price = PriceOf(levels[1], "coin").value_or(0);
                cheapest = std::min(cheapest.value_or(price), price);
            }
        }
        if (!cheapest) {
            return Fail("no dish can be raised a level by then");
        }
        Spend(*cheapest);
    }

    void VisitThought(int thoughtId) {
        const XmlElement thought = data.Record(thoughtId);
        if (!thought || thought.Name() != "thought") {
            return Fail("names the missing thought " + std::to_string(thoughtId));
        }
        if (LevelOf(thought) > level) {
            Fail(thought.AttributeOr("name") + " can be thought only from level " + std::to_string(LevelOf(thought)));
        }
    }

    void VisitTask(const XmlElement& task) {
        const std::string_view kind = task.Name();
        const std::string action = task.AttributeOr("action");
        if (task.HasAttribute("productId")) {
            Obtain(IntOf(task, "productId") - kProductOffset);
        }
        if (task.HasAttribute("workstationId")) {
            const int kitchen = IntOf(task, "workstationId");
            if (data.KitchenLevel(kitchen) > level) {
                Fail("the kitchen " + std::to_string(kitchen) + " is not open by then");
            }
            Own(kitchen);
        }
        if (task.HasAttribute("thoughtId")) {
            VisitThought(IntOf(task, "thoughtId"));
        }
        if (task.HasAttribute("ingredientId")) {
            Obtain(IntOf(task, "ingredientId"));
            FitsInStorage(IntOf(task, "ingredientId"), IntOf(task, "count", 1));
        }
        if (task.HasAttribute("npcId") && !data.Exists(IntOf(task, "npcId"))) {
            Fail("names the missing neighbour " + task.AttributeOr("npcId"));
        }
        if (task.HasAttribute("interactionId") && !data.Exists(IntOf(task, "interactionId"))) {
            Fail("names the missing interaction " + task.AttributeOr("interactionId"));
        }
        if (kind == "ownItem") {
            for (const XmlElement& item : task.Children("itemId")) {
                Own(*ParseInt(item.InnerText()));
            }
        } else if (kind == "purchaseShopItem") {
            BuyFromShop(task);
        } else if (action == "PurchaseExpansion") {
            BuyLand();
        } else if (kind == "increaseCapacity") {
            AddQueueSlot();
        } else if (kind == "upgradeFunctionalItem") {
            UpgradeFunctionalBuilding();
        } else if (kind == "upgradeFoodTruck") {
            UpgradeFoodTruck();
        } else if (kind == "levelUpProduct") {
            LevelUpDish();
        }
    }

    Economy& data;
    Walk& walk;
    int level = 1;
    std::string where;
};

/// The least that orders pay in coins for each point of experience, among the dishes open at a level: serving
/// pays both, and cooking the dish first pays experience alone.
double CoinsPerExperience(Economy& data, int level) {
    double poorest = 0;
    bool any = false;
    for (const XmlElement& dish : ServableDishes(data)) {
        if (LevelOf(dish) > level) {
            continue;
        }
        const XmlElement product = data.Record(IntOf(dish, "id") + kProductOffset);
        const XmlElement first = product ? product.Child("level") : XmlElement();
        int cookExp = 0;
        if (first && first.Child("cookLoot")) {
            for (const XmlElement& entry : first.Child("cookLoot").Children("entry")) {
                cookExp += entry.Child("exp") ? IntOf(entry.Child("exp"), "min") : 0;
            }
        }
        for (const XmlElement& reward : ComponentOf(dish, "servable").Children("orderTypeReward")) {
            const double ratio = IntOf(reward, "servingCoin") / double(IntOf(reward, "servingExp") + cookExp);
            poorest = any ? std::min(poorest, ratio) : ratio;
            any = true;
        }
    }
    return poorest;
}

/// The experience that first builds pay, for every building that can be had by a level, once each.
int BuildingExperience(const Economy& data, int level) {
    int sum = 0;
    for (const XmlElement& building : data.Kind("buildingItem")) {
        for (const char* kind : {"buildableBuilding", "multiLevelBuildableBuilding"}) {
            const XmlElement build = ComponentOf(building, kind);
            const XmlElement loot = build ? build.Child("completeLoot") : XmlElement();
            if (loot && LevelOf(building) <= level && std::max(LevelOf(build), 1) <= level) {
                for (const XmlElement& entry : loot.Children("entry")) {
                    sum += entry.Child("exp") ? IntOf(entry.Child("exp"), "min") : 0;
                }
            }
        }
    }
    return sum;
}

Walk WalkTheStory(Economy& data) {
    Walk walk;
    const XmlElement start = data.Kind("initialItems").front();
    for (const XmlElement& resource : start.Children("resource")) {
        if (IntOf(resource, "itemId") == kCoins) {
            walk.purse.coins += IntOf(resource, "count");
        } else if (IntOf(resource, "itemId") == kEarnedGems) {
            walk.purse.gems += IntOf(resource, "count");
        }
    }
    // What stands unbuilt, as the food truck's stop does, is still to be paid for.
    for (const XmlElement& building : start.Children("building")) {
        const XmlElement item = data.Record(IntOf(building, "itemId"));
        const bool unbuilt = ComponentOf(item, "buildableBuilding") || ComponentOf(item, "multiLevelBuildableBuilding");
        if (!unbuilt || building.Child("buildable").AttributeOr("built") == "true") {
            walk.purse.owned.insert(IntOf(building, "itemId"));
        }
    }
    for (const XmlElement& land : start.Children("expansion")) {
        walk.purse.owned.insert(IntOf(land, "itemId"));
    }
    std::map<int, XmlElement> levels;
    for (const XmlElement& level : data.Kind("level")) {
        levels[IntOf(level, "level")] = level;
    }
    const std::vector<XmlElement> story = data.Story();
    QuestWalker walker(data, walk);
    int questExp = 0;
    int totalExp = 0;
    auto next = story.begin();
    for (int level = 1; level <= kTopLevel; ++level) {
        double orderCoins = 0;
        if (level > 1) {
            // Of the experience that it took to get here, what quests and first builds did not pay came from orders.
            totalExp += IntOf(levels[level - 1], "exp");
            const int fromOrders = std::max(0, totalExp - questExp - BuildingExperience(data, level - 1));
            orderCoins = fromOrders * CoinsPerExperience(data, level - 1);
            walk.purse.coins += LootOf(levels[level], "coin");
            walk.purse.gems += LootOf(levels[level], "cash");
        }
        for (; next != story.end() && LevelOf(*next) <= level; ++next) {
            walker.Visit(*next);
            const int earned = static_cast<int>(walk.purse.coins + orderCoins);
            if (walk.purse.coinsSpent > kSpendableShare * earned) {
                walk.problems.push_back(next->Location() + ": by " + next->AttributeOr("name") + " at level " +
                                        std::to_string(level) + " the story has asked for " +
                                        std::to_string(walk.purse.coinsSpent) + " coins of the " +
                                        std::to_string(earned) + " earned");
            }
            if (walk.purse.gemsSpent > walk.purse.gems) {
                walk.problems.push_back(next->Location() + ": the story has asked for " +
                                        std::to_string(walk.purse.gemsSpent) + " gems of the " +
                                        std::to_string(walk.purse.gems) + " given");
            }
            walk.purse.coins += LootOf(*next, "coin");
            walk.purse.gems += LootOf(*next, "cash");
            questExp += LootOf(*next, "exp");
        }
    }
    return walk;
}

/// Every quest's tasks name what exists and is open by its level, and what they make the player buy fits his purse.
TEST_F(FreshStart, EveryStoryQuestCanBeFinishedAtItsLevelWithEarnedCoins) {
    const Walk walk = WalkTheStory(*economy);
    for (const std::string& problem : walk.problems) {
        ADD_FAILURE() << problem;
    }
}

/// The story's quests are a chain: each waits for the one before, which is open no later than it.
TEST_F(FreshStart, TheStoryIsOneChainOfAtLeast25QuestsBeforeLevel15) {
    const std::vector<XmlElement> story = economy->Story();
    int reached = 0;
    for (std::size_t index = 0; index < story.size(); ++index) {
        const XmlElement requirements = story[index].Child("requirements");
        const XmlElement before = requirements ? requirements.Child("questCompleteRequirement") : XmlElement();
        if (index == 0) {
            EXPECT_FALSE(before) << story[index].Location() << ": the first quest waits for another";
        } else {
            EXPECT_EQ(IntOf(before, "questId"), IntOf(story[index - 1], "id"))
                << story[index].Location() << ": does not follow " << story[index - 1].AttributeOr("name");
        }
        reached += LevelOf(story[index]) <= kTopLevel ? 1 : 0;
    }
    EXPECT_GE(reached, 25);
}

/// Something new opens at every level: a dish, a supply, a thought, a kitchen or a decoration, land or a quest.
TEST_F(FreshStart, EveryLevelOpensSomethingNew) {
    std::map<int, std::vector<std::string>> opened;
    const auto add = [&](int level, const XmlElement& record) {
        opened[level].push_back(std::string(record.Name()) + " " + record.AttributeOr("name"));
    };
    for (const XmlElement& ingredient : economy->Kind("ingredient")) {
        add(economy->ObtainableFrom(IntOf(ingredient, "id")), ingredient);
    }
    for (const XmlElement& item : economy->ShopItems()) {
        add(LevelOf(item), item);
    }
    for (const char* kind : {"storyQuest", "expansion"}) {
        for (const XmlElement& record : economy->Kind(kind)) {
            add(LevelOf(record), record);
        }
    }
    for (int level = 2; level <= kTopLevel; ++level) {
        EXPECT_FALSE(opened[level].empty()) << "level " << level << " opens nothing";
    }
}

TEST_F(FreshStart, TheShopSellsAtLeast60ThingsByLevel15) {
    EXPECT_GE(
        std::ranges::count_if(economy->ShopItems(), [](const XmlElement& item) { return LevelOf(item) <= kTopLevel; }),
        60);
}

/// The first kitchen, supplies and thoughts take seconds, so that a new player sees them work; what opens later takes
/// minutes.
TEST_F(FreshStart, TheFirstTimersAreOfSecondsAndLaterOnesOfMinutes) {
    std::map<int, std::vector<double>> timers;  // by the level they open at
    for (const auto& [dish, recipe] : economy->recipes) {
        timers[economy->ObtainableFrom(dish)].push_back(economy->CookSeconds(dish));
    }
    for (const auto& [ingredient, box] : economy->boxes) {
        timers[Economy::FirstBoxLevel(box)].push_back(SecondsOf(box, "orderDuration"));
    }
    for (const XmlElement& thought : economy->Kind("thought")) {
        timers[LevelOf(thought)].push_back(SecondsOf(thought, "duration"));
    }
    ASSERT_FALSE(timers[1].empty());
    EXPECT_LT(std::ranges::min(timers[1]), 60) << "nothing at level 1 is done within a minute";
    double longestLater = 0;
    for (const auto& [level, seconds] : timers) {
        if (level >= 5 && level <= kTopLevel) {
            longestLater = std::max(longestLater, std::ranges::max(seconds));
        }
    }
    EXPECT_GE(longestLater, 5 * 60) << "nothing that opens from level 5 takes minutes";
}

/// What served orders bring besides coins waits in the fridge beside the dishes, so each of it is wanted by some price:
/// land, a storage, debris or the shop. Else it only fills the fridge.
TEST_F(FreshStart, EveryMaterialThatOrdersBringPaysForSomething) {
    std::set<int> paidWith;
    for (const auto& [kind, records] : economy->byKind) {
        for (const XmlElement& record : records) {
            for (const XmlElement& price : record.Descendants()) {
                if (price.Name() == "cost" || price.Name() == "costs" || price.Name() == "removeCost") {
                    for (const XmlElement& item : price.Children("item")) {
                        paidWith.insert(IntOf(item, "itemId"));
                    }
                }
            }
        }
    }
    for (const XmlElement& bucket : economy->Kind("randomDropBucket")) {
        for (const XmlElement& item : bucket.Children("item")) {
            EXPECT_TRUE(paidWith.contains(IntOf(item, "itemId")))
                << item.Location() << ": " << IntOf(item, "itemId") << " comes with orders and pays for nothing";
        }
    }
}

}  // namespace
