#pragma once

#include <vector>

#include "engine/base/EnumNames.h"

NAMED_ENUM(ItemCategory, None = -2, Any = -1, Workstation, Indoor, Outdoor, Premium, Construction, Accessory, Face,
           HairStyle, Hat, LowerBodyWear, Skin, UpperBodyWear, Shoe, Eye, Sock, Glasses, Moustache, Makeup, Dress,
           GuildEvent, FurColor);

NAMED_ENUM(ItemSubcategory, None = -2, Any = -1, Doors, Tiles, Wallpaper, Bathroom, Bedroom, Decorations = 6, Kitchen,
           Living, Walls, Windows, Plants, Regular, Intermediate, Room, PremiumStandard, Pets, StashedPets, Trophies);

namespace ItemCategoryExtensions {

/// Any matches everything.
bool CompareEqual(ItemCategory filter, ItemCategory value);
/// The values that a filter stands for. None stands for nothing.
std::vector<ItemCategory> Expand(ItemCategory filter);

}  // namespace ItemCategoryExtensions

namespace ItemSubcategoryExtensions {

bool CompareEqual(ItemSubcategory filter, ItemSubcategory value);
/// Here None is a value like the others.
std::vector<ItemSubcategory> Expand(ItemSubcategory filter);

}  // namespace ItemSubcategoryExtensions
