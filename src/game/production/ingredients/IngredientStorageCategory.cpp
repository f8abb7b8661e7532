/*
 * Compares storage categories with a wildcard, expands that wildcard, and maps a category to its
 * storage id.
 */
#include "game/production/ingredients/IngredientStorageCategory.h"

#include "game/foundation/shell/ZarvoConstants.h"

namespace IngredientStorageCategoryExtensions {

using enum IngredientStorageCategory;

// Not transitive: Fridge equals Any and Any equals Pantry, yet Fridge does not equal Pantry. It
// therefore cannot serve as the key comparison of a container.
bool CompareEqual(IngredientStorageCategory a, IngredientStorageCategory b) {
    return a == Any || b == Any || a == b;
}

std::vector<IngredientStorageCategory> Expand(IngredientStorageCategory category) {
    switch (category) {
        case Any:
            // None is in the list too, so a caller that maps each entry to a storage id gets 0 for
            // the last one.
            return {Fridge, Pantry, Guild, Sticker, None};
        case None:
            return {};
        default:
            return {category};
    }
}

int GetStorageId(IngredientStorageCategory category) {
    switch (category) {
        case Fridge:
            return ZarvoConstants::PRODUCT_STORAGE_ID;
        case Pantry:
            return ZarvoConstants::RAW_STORAGE_ID;
        case Guild:
            return ZarvoConstants::EVENT_STORAGE_ID;
        case Sticker:
            return ZarvoConstants::STICKER_STORAGE_ID;
        default:
            return 0;
    }
}

}  // namespace IngredientStorageCategoryExtensions
