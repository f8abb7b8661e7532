/*
 * Pays a line by the order's type, from one source of rewards that the three getters share;
 * without a source they give 0.
 */
#include "game/orders/restaurant/RestaurantOrderIngredient.h"

#include "game/orders/ingredients/IngredientServableDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/server/saves/SerializerUtils.h"

// The player's product comes first. The stale check must stay ahead of the fallback, which reads
// through the ingredient's description.
const RestaurantOrderTypeRewards* RestaurantOrderIngredient::FindRewards(LocalPlayer& player) const {
    if (const ProductItem* product = GetProductItem(player)) {
        return product->LevelDescription();
    }
    return IsStale() ? nullptr : ingredientItemDescription->servableComponentDescription.Get();
}

int RestaurantOrderIngredient::GetIndividualRewardCoin(LocalPlayer& player) const {
    const RestaurantOrderTypeRewards* rewards = FindRewards(player);
    return rewards ? rewards->GetCoinReward(orderType) : 0;
}

int RestaurantOrderIngredient::GetIndividualRewardExp(LocalPlayer& player) const {
    const RestaurantOrderTypeRewards* rewards = FindRewards(player);
    return rewards ? rewards->GetExpReward(orderType) : 0;
}

int RestaurantOrderIngredient::GetIndividualDefaultExp(LocalPlayer& player) const {
    const RestaurantOrderTypeRewards* rewards = FindRewards(player);
    return rewards ? rewards->GetDefaultExpReward() : 0;
}

void RestaurantOrderIngredient::WriteSaveData(BinaryWriter& writer) {
    // The order type is not saved here. RestaurantOrderItem::ReadOrderItemNode puts it back on the
    // lines, and the header must be read just as it is written.
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void RestaurantOrderIngredient::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}
