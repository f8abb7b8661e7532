#pragma once

#include <vector>

#include "engine/base/EnumNames.h"

NAMED_ENUM(IngredientStorageCategory, None = -2, Any = -1, Fridge = 0, Pantry = 1, Guild = 2, Sticker = 3);

namespace IngredientStorageCategoryExtensions {

/// `Any` equals everything.
bool CompareEqual(IngredientStorageCategory a, IngredientStorageCategory b);
/// The categories that one stands for: `Any` for all others, `None` for none.
std::vector<IngredientStorageCategory> Expand(IngredientStorageCategory category);
/// 0 for `None` and `Any`.
int GetStorageId(IngredientStorageCategory category);

}  // namespace IngredientStorageCategoryExtensions
