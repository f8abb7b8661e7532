/*
 * Holds the rules that set the chef challenge's task kinds apart: which dishes or crops suit a
 * task, what counts towards it, which ingredients it points the player at and when it is offered.
 * The helpers at the top sort an ingredient by its challenge component, its storage and its
 * producer, and the tasks combine these tests. Dish tasks draw their targets from the ingredient
 * database, while order tasks read the orders open at that moment, so their targets change as the
 * player's stock and orders do. RegisterChefChallengeTaskKinds ties element names to the
 * descriptions, and each description makes its own task.
 */
#include "game/events/chefchallenge/ChefChallengeTaskKinds.h"

#include <algorithm>

#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/menus/ToolTipOpenEventOrderMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/ToolTipOpenFoodTruckMenu.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/server/records/ChefChallengeTaskNodes.h"

namespace {

bool HasChefChallengeComponent(const IngredientItemDescription& ingredient) {
    return ingredient.ingredientChefChallengeDescription != nullptr;
}

bool IsEventStored(const IngredientItemDescription& ingredient) {
    return ingredient.storageId == ZarvoConstants::EVENT_STORAGE_ID;
}

// Looks the producer up by id and leaves the verdict to the test, which gets whatever the lookup
// returns and has to settle the producer's type itself.
bool IsMadeIn(const IngredientItemDescription& ingredient, bool (*test)(const Description*)) {
    return test(DescriptionDatabase::FindDescription(ingredient.producerId));
}

// A producer counts as a kitchen through a component on its item description, whereas a crop field
// is known by the class of the description itself.
bool IsKitchen(const Description* producer) {
    const auto* building = As<ItemDescription>(producer);
    return building && building->HasItemComponentDescription<FoodBuildingDescription>();
}

bool IsCropField(const Description* producer) {
    return As<ThoughtSlotsItemDescription>(producer) != nullptr;
}

/// Kept in the event's storage, and of the club event that the player takes part in.
bool IsOfPlayersGuildEvent(LocalPlayer* player, const IngredientItemDescription& ingredient) {
    // The storage test and the null test come first because the player is dereferenced in the last
    // step; a task without an owner therefore accepts no event ingredient.
    return IsEventStored(ingredient) && player &&
           ChefChallengeUtils::IsIngredientOfPlayerGuildEvent(*player, ingredient);
}

// The storage must agree with the flag in both directions. With eventDish false, a dish in the
// event storage gives true == false and is turned down; with eventDish true, the same dish passes.
bool IsDishOfKind(const IngredientItemDescription& ingredient, bool eventDish) {
    return HasChefChallengeComponent(ingredient) && IsEventStored(ingredient) == eventDish;
}

// Only borrows the lines: the orders keep them, so the collected pointers are meant for use at
// once and not for storing.
void AddLinesOf(std::vector<OrderIngredient*>& lines, const OrderItem& order) {
    for (OrderIngredient* line : order.OrderIngredients()) {
        lines.push_back(line);
    }
}

// Applies the same component and storage rule as IsDishOfKind, and asks for a product on top. A
// change to what makes a dish an event dish has to reach both places, or the targets shown and the
// dishes counted drift apart.
std::vector<IngredientItemDescription*> DishesWithComponent(bool eventDish) {
    std::vector<IngredientItemDescription*> dishes;
    for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        if (ingredient->IsProduct() && HasChefChallengeComponent(*ingredient) &&
            IsEventStored(*ingredient) == eventDish) {
            dishes.push_back(ingredient);
        }
    }
    return dishes;
}

}  // namespace

namespace ChefChallengeUtils {

// Each line is tested against its own count, and counts of the same ingredient are not added up.
// With lines of 2 A, 1 B and 5 A, and a player who owns 3 A and no B, the first line is covered, B
// is added, then A is added for the third line, so the result is B, A.
std::vector<IngredientItemDescription*> GetOrderIngredients(LocalPlayer& player,
                                                            const std::vector<OrderIngredient*>& lines) {
    std::vector<IngredientItemDescription*> missing;
    for (const OrderIngredient* line : lines) {
        IngredientItemDescription* ingredient = line ? line->ingredientItemDescription.Get() : nullptr;
        // Lines without an ingredient are skipped. The search through the result keeps an
        // ingredient at the place where it was first found missing.
        if (ingredient && !player.OwnsItem(ingredient, line->count) &&
            std::ranges::find(missing, ingredient) == missing.end()) {
            missing.push_back(ingredient);
        }
    }
    return missing;
}

std::optional<double> GetGuildEventSecondsLeft(LocalPlayer& player, DateTime now) {
    // Without a club event no club event task is offered.
    const GuildEventItem* event = player.FindItemWithType<GuildEventItem>();
    // The result can be empty even for a player who has an event, since the event's own answer is
    // optional too.
    return event ? event->GetExpireTimeLeftInSeconds(now) : std::nullopt;
}

bool IsIngredientOfPlayerGuildEvent(LocalPlayer& player, const IngredientItemDescription& ingredient) {
    const GuildEventItem* event = player.FindItemWithType<GuildEventItem>();
    // Matches by the id of the event's description, so an ingredient that belongs only to some
    // other club event fails although it may lie in the same event storage.
    return event && ingredient.guildEventComponentDescription &&
           ingredient.guildEventComponentDescription->FindGuildEventEntry(event->description->id);
}

}  // namespace ChefChallengeUtils

// Descriptions.

bool CompleteFoodTruckOrderTaskDescription::IsTaskAvailable(LocalPlayer& player, DateTime now,
                                                            const ChefChallengeTasks& existingTasks) {
    // The player may have no truck item at all, which is why the pointer is tested before IsAway
    // is asked.
    const FoodTruckOrderItem* truck = player.FindItemWithType<FoodTruckOrderItem>();
    return ChefChallengeFixedTaskDescription::IsTaskAvailable(player, now, existingTasks) && truck && !truck->IsAway();
}

// Dishes.

std::vector<IngredientItemDescription*> CollectDishTask::GetTargetIngredients(LocalPlayer& /*player*/) const {
    // CollectEventDishTask inherits this method without overriding it, so the runtime type of the
    // task picks the flag. A further subclass of CollectDishTask would get the ordinary dishes
    // unless it derives from the event task.
    return DishesWithComponent(As<CollectEventDishTask>(this) != nullptr);
}

bool CollectDishTask::IsCountedDish(const IngredientItemDescription& ingredient) const {
    return IsDishOfKind(ingredient, false);
}

// Serves both dish tasks: the virtual IsCountedDish decides which dishes matter. The tests run
// from left to right, so the first argument is read only once the list is known to hold one and is
// dereferenced only when it is not null. A matching notice adds one, and arguments after the first
// are ignored.
void CollectDishTask::NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) {
    if (action == ChefChallengeTaskAction::CollectDish && !args.empty() && args.front() &&
        IsCountedDish(*args.front())) {
        SetCount(Count() + 1);
    }
}

Ptr<ChefChallengeTaskNode> CollectDishTask::WriteTaskSaveData() const {
    return Make<CollectDishTaskNode>();
}

bool CollectEventDishTask::IsCountedDish(const IngredientItemDescription& ingredient) const {
    return IsDishOfKind(ingredient, true);
}

// Needed although the base class has its own version: without it an event task would be saved as a
// CollectDishTaskNode and lose its kind.
Ptr<ChefChallengeTaskNode> CollectEventDishTask::WriteTaskSaveData() const {
    return Make<CollectEventDishTaskNode>();
}

bool CollectSpecificDishTask::IsValidIngredient(IngredientItemDescription& ingredient) const {
    return ChefChallengeIngredientTask::IsValidIngredient(ingredient) &&
           ingredient.storageId == ZarvoConstants::PRODUCT_STORAGE_ID;
}

// The event storage holds crops as well as dishes, so storage alone cannot tell them apart; the
// producer has to be a kitchen. HarvestSpecificEventCropTask makes the opposite choice with
// IsCropField.
bool CollectSpecificEventDishTask::IsValidIngredient(IngredientItemDescription& ingredient) const {
    return ChefChallengeIngredientTask::IsValidIngredient(ingredient) && ingredient.IsProduct() &&
           IsOfPlayersGuildEvent(Owner(), ingredient) && IsMadeIn(ingredient, IsKitchen);
}

// Orders.

Ptr<ToolTipLink> CompleteEventOrderTask::CreateToolTipLink() const {
    return Make<ToolTipOpenEventOrderMenu>();
}

std::vector<IngredientItemDescription*> CompleteEventOrderTask::GetTargetIngredients(LocalPlayer& player) const {
    const GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance();
    if (!orders) {
        return {};
    }
    // Lines of all orders go into one list before the stock is checked, so an ingredient wanted by
    // several orders is still returned once. A call for each order would bring duplicates back.
    std::vector<OrderIngredient*> lines;
    for (const GuildEventOrderItem* order : orders->orderItems()) {
        AddLinesOf(lines, *order);
    }
    return ChefChallengeUtils::GetOrderIngredients(player, lines);
}

Ptr<ToolTipLink> CompleteFoodTruckOrderTask::CreateToolTipLink() const {
    return Make<ToolTipOpenFoodTruckMenu>();
}

std::vector<IngredientItemDescription*> CompleteFoodTruckOrderTask::GetTargetIngredients(LocalPlayer& player) const {
    const FoodTruckOrderItem* truck = player.FindItemWithType<FoodTruckOrderItem>();
    // The empty test also protects the front() call below.
    if (!truck || truck->OrderIngredients().empty()) {
        return {};
    }
    std::vector<IngredientItemDescription*> ingredients;
    // Until the truck's order runs, only the first line's ingredient is a target. Once it runs,
    // the incomplete lines count: with A complete and B, C, B incomplete, the result is B, C.
    // Unlike the other order tasks, neither branch looks at what the player owns.
    if (!truck->IsRunning()) {
        if (IngredientItemDescription* first = truck->OrderIngredients().front()->ingredientItemDescription) {
            ingredients.push_back(first);
        }
        return ingredients;
    }
    for (const FoodTruckOrderIngredient* line : truck->OrderIngredients()) {
        IngredientItemDescription* ingredient = line->ingredientItemDescription;
        if (ingredient && !line->IsComplete() && std::ranges::find(ingredients, ingredient) == ingredients.end()) {
            ingredients.push_back(ingredient);
        }
    }
    return ingredients;
}

Ptr<ToolTipLink> CompleteOrderTask::CreateToolTipLink() const {
    return Make<ToolTipOpenOrderMenu>();
}

std::vector<IngredientItemDescription*> CompleteOrderTask::GetTargetIngredients(LocalPlayer& player) const {
    const RestaurantOrdersManager* orders = RestaurantOrdersManager::Instance();
    if (!orders) {
        return {};
    }
    // Classic orders are added before the bonus order, and GetOrderIngredients keeps that order,
    // so an ingredient wanted only by the bonus comes last.
    std::vector<OrderIngredient*> lines;
    for (const RestaurantClassicOrderItem* order : orders->OrderItems()) {
        AddLinesOf(lines, *order);
    }
    // The bonus order comes and goes; without one the classic orders are all there is.
    if (const RestaurantBonusOrderItem* bonus = orders->BonusOrderItem()) {
        AddLinesOf(lines, *bonus);
    }
    return ChefChallengeUtils::GetOrderIngredients(player, lines);
}

// Crops.

bool HarvestSpecificCropTask::IsValidIngredient(IngredientItemDescription& ingredient) const {
    // Both tests are needed: the raw storage says where the ingredient is kept, and the producer
    // says that it is grown in a field.
    return ChefChallengeIngredientTask::IsValidIngredient(ingredient) &&
           ingredient.storageId == ZarvoConstants::RAW_STORAGE_ID && IsMadeIn(ingredient, IsCropField);
}

bool HarvestSpecificEventCropTask::IsValidIngredient(IngredientItemDescription& ingredient) const {
    return ChefChallengeIngredientTask::IsValidIngredient(ingredient) && IsOfPlayersGuildEvent(Owner(), ingredient) &&
           IsMadeIn(ingredient, IsCropField);
}

// The strings are the keys by which a task element finds its description, so they have to match
// the game data letter for letter. They are separate from the save node types: the harvest kinds,
// for example, are saved through nodes named after collecting crops.
void RegisterChefChallengeTaskKinds() {
    using Kinds = ChefChallengeTaskXmlToTypeMappings;
    Kinds::AddMapping<CollectDishTaskDescription>("collectDish");
    Kinds::AddMapping<CollectEventDishTaskDescription>("collectEventDish");
    Kinds::AddMapping<CollectSpecificDishTaskDescription>("collectSpecificDish");
    Kinds::AddMapping<CollectSpecificEventDishTaskDescription>("collectSpecificEventDish");
    Kinds::AddMapping<CompleteEventOrderTaskDescription>("completeEventOrder");
    Kinds::AddMapping<CompleteFoodTruckOrderTaskDescription>("completeFoodTruckOrder");
    Kinds::AddMapping<CompleteOrderTaskDescription>("completeOrder");
    Kinds::AddMapping<HarvestSpecificCropTaskDescription>("harvestSpecificCrop");
    Kinds::AddMapping<HarvestSpecificEventCropTaskDescription>("harvestSpecificEventCrop");
}
