#pragma once

#include <array>
#include <vector>

#include "engine/base/Handles.h"
#include "game/avatars/OutfitType.h"
#include "game/items/ItemCategory.h"

class EquippedAvatarItemNode;

/// Tells how much can be shown of an avatar whose record was written by a newer version of the game.
namespace AvatarItemUtils {

using Nodes = std::vector<Ptr<EquippedAvatarItemNode>>;

constexpr std::array<OutfitType, 5> GetOutfits() {
    return {OutfitType::Casual, OutfitType::Formal, OutfitType::Sleepwear, OutfitType::Sports, OutfitType::Swimwear};
}

/// As opposed to clothing.
constexpr std::array<ItemCategory, 4> GetBodyItemCategories() {
    return {ItemCategory::Eye, ItemCategory::Face, ItemCategory::Skin, ItemCategory::HairStyle};
}

bool IsVersionCompatibleAvatarItem(const EquippedAvatarItemNode* node);
Nodes GetVersionCompatibleEquippedItemNodes(const Nodes& nodes);
Nodes GetVersionCompatibleEquippedBodyItemNodes(const Nodes& nodes);

/// Every outfit has a known item in each body category.
bool AreBodyItemsCompatible(const Nodes& nodes);
bool AreClothingItemsCompatible(const Nodes& nodes);
bool AreItemsFullyCompatible(const Nodes& nodes);

}  // namespace AvatarItemUtils
