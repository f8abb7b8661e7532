/*
 * Builds the tree of work behind one ingredient. Constructing a task looks up its time and recipe
 * in the game data, then takes each input unit from a shared surplus list or makes a further task
 * for it, so the tree is complete when the outermost constructor returns. Later a worker queues
 * each task and hands it an event, from which the tasks that depend on it derive their earliest
 * start; inputs therefore have to be queued first. Tasks point to one another without owning every
 * target, so all the roots must stay alive while any of them is in use.
 */
#include "game/production/estimates/IngredientProductionTask.h"

#include <algorithm>
#include <array>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/social/workstation/SocialWorkstationItem.h"

namespace {

constexpr int FRIENDSHIP_ID = 346001;
constexpr int HELPING_HAND_ID = 346002;
/// Friendship and a helping hand, which are never an ingredient's recipe.
constexpr std::array SOCIAL_PRODUCT_IDS_IGNORED = {FRIENDSHIP_ID, HELPING_HAND_ID};

// An unknown id gives null here, so the look-ups below can pass ids on without checking them
// first.
template <class T>
const T* FindComponentOf(int itemId) {
    const auto* item = DescriptionDatabase::FindDescription<ItemDescription>(itemId);
    return item ? item->GetItemComponentDescription<T>() : nullptr;
}

}  // namespace

// Worked out from the task on each call, so the event must have its task set.
float IngredientProductionQueueEvent::EndTime() const {
    return startTime + task->GetProductionTime();
}

const IngredientItemDescription* IngredientProductionSurplus::Ingredient() const {
    return &task->ingredientProduced;
}

// FindProductionTime reads ingredientProduced, which must stay declared ahead of productionTime in
// the class, because members are initialised in the order of their declaration. The constructor
// calls itself through the inputs, so it relies on recipes that do not lead back to their own
// ingredient.
IngredientProductionTask::IngredientProductionTask(const IngredientItemDescription& ingredientProduced,
                                                   Surpluses& surpluses)
    : ingredientProduced(ingredientProduced), productionTime(FindProductionTime()) {
    // One unit goes to whoever asked for this task and the others are up for grabs: a box of 5
    // leaves a surplus of 4.
    if (const ResourcesBoxDescription* box = GetResourcesBoxDescription(); box && box->itemCount > 1) {
        surpluses.push_back({this, box->itemCount - 1});
    }
    for (const IngredientItemDescription* input : GetIngredientDependencies()) {
        IngredientProductionTask* supplier = TakeFromSurplus(surpluses, *input);
        if (!supplier) {
            // The new task works on the same list, so what its boxes leave over can serve later
            // inputs here and elsewhere in the estimate. It is owned by this task, whereas a
            // supplier out of the surplus is owned by another; dependencyTasks points to both
            // kinds.
            supplier = ownTasks.emplace_back(std::make_unique<IngredientProductionTask>(*input, surpluses)).get();
        }
        dependencyTasks.push_back(supplier);
    }
}

IngredientProductionTask* IngredientProductionTask::TakeFromSurplus(Surpluses& surpluses,
                                                                    const IngredientItemDescription& ingredient) {
    // Ingredients are matched by address, so this counts on a single description object for each
    // of them.
    const auto surplus = std::ranges::find(surpluses, &ingredient, &IngredientProductionSurplus::Ingredient);
    if (surplus == surpluses.end()) {
        return nullptr;
    }
    // Read before the erase, which makes the iterator invalid. An entry is dropped with its last
    // unit: a box of 3 leaves an entry of 2, which serves two requests and is gone after the
    // second.
    IngredientProductionTask* task = surplus->task;
    surplus->DecrementSurplusCount();
    if (surplus->surplusCount == 0) {
        surpluses.erase(surplus);
    }
    return task;
}

// Social products go to the same workstation whatever their producerId says, so in an estimate
// they compete for its places.
int IngredientProductionTask::GetWorkerId() const {
    return ingredientProduced.IsSocialProduct() ? ZarvoConstants::SOCIAL_WORKSTATION_ID : ingredientProduced.producerId;
}

bool IngredientProductionTask::IsProducedBySupplyShed() const {
    return GetWorkerId() == ZarvoConstants::SUPPLY_SHED_BUILDING_ID;
}

bool IngredientProductionTask::IsGrownAsThought() const {
    return ingredientProduced.IsRawIngredient() || ingredientProduced.IsEventRawIngredient();
}

const SupplyShedDescription* IngredientProductionTask::GetSupplyShedDescription() const {
    return IsProducedBySupplyShed() ? FindComponentOf<SupplyShedDescription>(GetWorkerId()) : nullptr;
}

const ResourcesBoxDescription* IngredientProductionTask::GetResourcesBoxDescription() const {
    const SupplyShedDescription* shed = GetSupplyShedDescription();
    return shed ? shed->FindResourcesBox(ingredientProduced.id) : nullptr;
}

const FoodBuildingDescription* IngredientProductionTask::GetFoodBuildingDescription() const {
    return ingredientProduced.IsProduct() ? FindComponentOf<FoodBuildingDescription>(GetWorkerId()) : nullptr;
}

const FoodBuildingProductDescription* IngredientProductionTask::GetFoodBuildingProductDescription() const {
    const FoodBuildingDescription* building = GetFoodBuildingDescription();
    // The product component is read without a check, relying on a building being found only when
    // IsProduct is true.
    return building ? building->FindProduct(ingredientProduced.productComponentDescription->productId) : nullptr;
}

const SocialProductDescription* IngredientProductionTask::GetSocialProductDescription() const {
    if (!ingredientProduced.IsSocialProduct()) {
        return nullptr;
    }
    for (const Ptr<SocialProductDescription>& product :
         DescriptionDatabase::FindDescriptions<SocialProductDescription>()) {
        if (std::ranges::find(SOCIAL_PRODUCT_IDS_IGNORED, product->id) != SOCIAL_PRODUCT_IDS_IGNORED.end()) {
            continue;
        }
        const std::vector<ItemDescription*> items = product->GetLootItemDescriptions();
        if (std::ranges::find(items, &ingredientProduced) != items.end()) {
            return product.Get();
        }
    }
    return nullptr;
}

// The sources are tried in the same order as in FindProductionTime, so that recipe and time come
// from the same one; keep the two in step. A thought has no recipe and hence no inputs, which ends
// the tree at that branch.
const CostGroupDescription* IngredientProductionTask::FindRecipe() const {
    if (const ResourcesBoxDescription* box = GetResourcesBoxDescription()) {
        return box->costs;
    }
    if (const SocialProductDescription* social = GetSocialProductDescription()) {
        return social->cost.Get();
    }
    const FoodBuildingProductDescription* product = IsGrownAsThought() ? nullptr : GetFoodBuildingProductDescription();
    return product ? product->cost.Get() : nullptr;
}

float IngredientProductionTask::FindProductionTime() const {
    if (const ResourcesBoxDescription* box = GetResourcesBoxDescription()) {
        return box->orderDuration;
    }
    if (const SocialProductDescription* social = GetSocialProductDescription()) {
        // The duration counts once for each loot item: 600 seconds and 3 items make 1800.
        return static_cast<float>(social->duration) * static_cast<float>(social->GetLootItemDescriptions().size());
    }
    if (IsGrownAsThought()) {
        const ThoughtDescription* thought = ThoughtDatabase::Instance().FindThoughtDescription(&ingredientProduced);
        return thought ? static_cast<float>(thought->durationSeconds) : 0;
    }
    const FoodBuildingProductDescription* product = GetFoodBuildingProductDescription();
    // The first level stands for a dish without any mastery, and the list of levels must not be
    // empty. A missing product or item description gives a time of 0.
    return product && product->productItemDescription ? product->productItemDescription->levels.front()->cookTime : 0;
}

std::vector<const IngredientItemDescription*> IngredientProductionTask::GetIngredientDependencies() const {
    const CostGroupDescription* recipe = FindRecipe();
    if (!recipe) {
        return {};
    }
    std::vector<const IngredientItemDescription*> inputs;
    for (const ItemCostDescription* cost : DescriptionsOf<ItemCostDescription>(recipe->costs)) {
        if (const auto* ingredient = As<IngredientItemDescription>(cost->GetItemDescription())) {
            // An amount of 3 adds the ingredient three times, and each entry is then supplied
            // separately. The clamp matters because a negative amount would turn into a huge
            // unsigned count. Costs that are not ingredients are left out.
            inputs.insert(inputs.end(), std::max(cost->amount, 0), ingredient);
        }
    }
    return inputs;
}

std::vector<IngredientProductionTask*> IngredientProductionTask::GetAllDependencyTasks() const {
    std::vector<IngredientProductionTask*> all;
    for (IngredientProductionTask* dependency : dependencyTasks) {
        // If a task takes two units of B from one box and B needs C, the result is B, C, B, C.
        all.push_back(dependency);
        std::ranges::copy(dependency->GetAllDependencyTasks(), std::back_inserter(all));
    }
    return all;
}

// Only direct inputs are checked, which is enough as long as those were themselves queued after
// their own inputs. A task without inputs is ready at once.
bool IngredientProductionTask::HasDependencyTaskNotQueued() const {
    return std::ranges::any_of(dependencyTasks, [](const auto* dependency) { return !dependency->queueEvent; });
}

// Inputs that end at 60 and 90 give 90, and no inputs give 0. Inputs that are not queued yet are
// passed over, so the result is final only once HasDependencyTaskNotQueued is false.
float IngredientProductionTask::GetMinStartTime() const {
    float time = 0;
    for (const IngredientProductionTask* dependency : dependencyTasks) {
        if (dependency->queueEvent) {
            time = std::max(time, dependency->queueEvent->EndTime());
        }
    }
    return time;
}
