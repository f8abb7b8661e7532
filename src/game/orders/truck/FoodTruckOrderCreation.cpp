// The part of FoodTruckOrderItem that makes new orders.

#include <algorithm>
#include <stdexcept>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/OrderNodes.h"

namespace {

// Uses the component description without a null test, so pass only ingredients from
// CreateValidOrderIngredients, which filters on its presence.
int CountOf(const IngredientItemDescription& ingredient, IngredientDifficulty difficulty) {
    return ingredient.GetItemComponentDescription<IngredientFoodTruckDescription>()->GetCountByDifficulty(difficulty);
}

Ptr<FoodTruckOrderTemplateDescription> DrawTemplate(FoodTruckOrderDifficultyType pool) {
    const auto isInPool = [pool](const FoodTruckOrderTemplateDescription& orderTemplate) {
        return orderTemplate.difficultyType == pool;
    };
    return Utils::RandomUtils::PickRandomWeightable(
        DescriptionDatabase::FindDescriptions<FoodTruckOrderTemplateDescription>(isInPool));
}

}  // namespace

FoodTruckOrderItem::Ingredients FoodTruckOrderItem::CreateValidOrderIngredients() {
    return DescriptionDatabase::FindDescriptions<IngredientItemDescription>([](IngredientItemDescription& ingredient) {
        return ingredient.HasItemComponentDescription<IngredientFoodTruckDescription>() &&
               ingredient.AreRequirementsSatisfied();
    });
}

// Settles the difficulty, the template and the golden flag first, then fills the lines entry by
// entry from one shrinking list of candidates. The result does not belong to the player yet, and
// its cooldown has not been started.
Ptr<FoodTruckOrderItem> FoodTruckOrderItem::CreateRandomOrderWithParameters(const Item::FoodTruckComponent& truck) {
    FoodTruckOrderItemDescription* description = FoodTruckOrderItemDescription::Instance();
    if (!description) {
        throw std::runtime_error("the game data has no food-truck order");
    }
    const auto order = Make<FoodTruckOrderItem>(description);
    order->difficulty = truck.GetTemplateDifficulty();
    const Ptr<FoodTruckOrderTemplateDescription> orderTemplate =
        DrawTemplate(order->difficulty ? order->difficulty->difficultyType : FoodTruckOrderDifficultyType::NEWBIE);
    // Asked once and stored, since the answer may be a chance draw. It comes before the early
    // return, so an order without a template has it as well.
    order->isGolden = truck.IsNextOrderSpecialTruck();
    if (!orderTemplate) {
        return order;
    }

    order->templateId = orderTemplate->id;
    Ingredients candidates = CreateValidOrderIngredients();
    for (const TemplateEntry* entry : orderTemplate->entries) {
        order->AddLinesFor(*entry, candidates);
    }
    return order;
}

// Picks one ingredient at random among the remaining candidates that have a count for the entry's
// difficulty, and takes it out of the shared list. An entry that nothing fits adds no lines and
// leaves the candidates as they were.
void FoodTruckOrderItem::AddLinesFor(const TemplateEntry& entry, Ingredients& candidates) {
    Ingredients fitting = candidates;
    std::erase_if(fitting, [&](IngredientItemDescription* each) { return CountOf(*each, entry.difficulty) < 1; });
    const Ptr<IngredientItemDescription> ingredient = Utils::RandomUtils::PickRandom(fitting);
    if (!ingredient) {
        return;
    }
    std::erase(candidates, ingredient);
    for (int slot = 0; slot < entry.slotCount; ++slot) {
        // Without aggregation, 3 slots with a count of 4 become three lines of 4.
        AddOrderIngredientItem(ingredient, CountOf(*ingredient, entry.difficulty), /*aggregateIngredients=*/false);
    }
}

FoodTruckOrderItem* FoodTruckOrderItem::CreateOrder(const Item::FoodTruckComponent& truck) {
    const Ptr<FoodTruckOrderItem> order = CreateRandomOrderWithParameters(truck);
    order->SetVisitingHelpMessagesForIngredients();
    MainController::GetLocalPlayer()->AddItem(order);
    return order;
}

FoodTruckOrderItem* FoodTruckOrderItem::CreateFirstOrder(const Item::FoodTruckComponent& truck) {
    FoodTruckOrderItem* order = CreateOrder(truck);
    // Started before the node is taken below, so that the journal gets the order with its cooldown
    // set.
    order->StartCooldown(NowUtc(), 1);
    ValidationManager::Instance()->CreateFirstFoodTruckOrder(order->GetOrderItemNode());
    return order;
}

FoodTruckOrderItem* FoodTruckOrderItem::CreateSubsequentOrder(Item::FoodTruckComponent& truck) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // Must come before CreateOrder: once the new order is among the player's items, the search
    // could return that one.
    FoodTruckOrderItem* old = player.FindItemWithType<FoodTruckOrderItem>();
    FoodTruckOrderItem* order = CreateOrder(truck);

    const DateTime now = NowUtc();
    const DateTime oneCooldownAgo = now.AddSeconds(-order->orderDescription->cooldown);
    DateTime start = now;
    // After an upgrade the start lies one whole cooldown back, so no wait is left. After an
    // expired order it is the departure: with a cooldown of 1800 seconds, a truck gone for 600
    // leaves 1200 to wait, while one gone for 5000 is held to 1800, so the new truck is only just
    // due. In other cases the full wait runs from now.
    if (truck.IsAfterUpgrade()) {
        start = oneCooldownAgo;
    } else if (old && old->IsExpired()) {
        // The wait counts from the old truck's departure, but the new truck does not come and go unseen.
        start = std::max(old->GetStayEnd(), oneCooldownAgo);
    }
    order->StartCooldown(start, 0);

    // Comes after IsAfterUpgrade has been read, because that flag holds only until an order is
    // replaced.
    truck.OnSubsequentOrderCreated(order->isGolden);
    // The command names the order that goes; with none there, the one that comes, which has the same description.
    const int oldOrderId = old ? old->description->id : order->description->id;
    ValidationManager::Instance()->CreateSubsequentFoodTruckOrder(order->GetOrderItemNode(), oldOrderId);
    // Removed last, since its id, expiry and end of stay are all read above.
    if (old) {
        player.RemoveItem(old);
    }
    return order;
}
