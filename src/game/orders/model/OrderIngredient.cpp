/*
 * Works out what one order line costs and pays, and turns it into a save record and back. Totals
 * are the figure for one unit times the count, or 0 for a stale line, which has no description to
 * ask. Subclasses supply the unit rewards and their own record fields.
 */
#include "game/orders/model/OrderIngredient.h"

#include <fmt/format.h>

#include "game/items/LocalPlayer.h"
#include "game/server/records/OrderNodes.h"

namespace {

// Gives 0 for an ingredient that is null or not a product, and IsProduct relies on that.
int ProductIdOf(const IngredientItemDescription* ingredient) {
    return ingredient && ingredient->IsProduct() ? ingredient->productComponentDescription->productId : 0;
}

}  // namespace

OrderIngredient::OrderIngredient(IngredientItemDescription* ingredient, int count)
    : ingredientItemDescription(ingredient),
      count(count),
      productId(ProductIdOf(ingredient)),
      ingredientId(ingredient ? ingredient->id : -1) {}

ProductItem* OrderIngredient::GetProductItem(LocalPlayer& player) const {
    return IsProduct() ? player.GetProductItem(productId) : nullptr;
}

// A line of 3 units at 12 coins each gives 36.
int OrderIngredient::GetRewardCoin(LocalPlayer& player) const {
    return IsStale() ? 0 : GetIndividualRewardCoin(player) * count;
}

int OrderIngredient::GetRewardExp(LocalPlayer& player) const {
    return IsStale() ? 0 : GetIndividualRewardExp(player) * count;
}

int OrderIngredient::GetCashTotalCost() const {
    return IsStale() ? 0 : ingredientItemDescription->GetCashCost() * count;
}

int OrderIngredient::GetCoinTotalCost() const {
    return IsStale() ? 0 : ingredientItemDescription->GetCoinCost() * count;
}

std::string OrderIngredient::ToString() const {
    return fmt::format("{},{}", IsStale() ? "" : ingredientItemDescription->Name(), count);
}

Ptr<OrderIngredientNode> OrderIngredient::WriteNode() {
    // The subclass makes the record first; the id and count are then set over whatever it holds.
    const Ptr<OrderIngredientNode> node = WriteOrderIngredientNode();
    node->id = ingredientId;
    node->count = count;
    return node;
}

Ptr<Utils::JsonNode> OrderIngredient::WriteSaveData() {
    return WriteNode();
}

void OrderIngredient::ReadSaveData(const Utils::JsonNode& record) {
    const auto* node = dynamic_cast<const OrderIngredientNode*>(&record);
    // Only a stale line takes the saved id, replacing the -1 from the constructor, so that the
    // next save writes the same id again.
    if (node && IsStale()) {
        ingredientId = node->id;
    }
    ReadOrderIngredientNode(node);
}

Ptr<OrderIngredientNode> OrderIngredient::WriteOrderIngredientNode() {
    return Make<OrderIngredientNode>();
}
