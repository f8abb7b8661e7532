/*
 * Checks the equipped items of an avatar's record against the descriptions this game knows.
 * FindItem turns a node into its description, or null, and the filters and compatibility checks
 * build on it. Body items must cover all outfits, while clothing merely has to be known.
 */
#include "game/avatars/AvatarItemUtils.h"

#include <algorithm>

#include "game/avatars/AvatarItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/ActorNodes.h"

namespace AvatarItemUtils {
namespace {

const AvatarItemDescription* FindItem(const EquippedAvatarItemNode* node) {
    return node ? DescriptionDatabase::FindDescription<AvatarItemDescription>(node->itemId) : nullptr;
}

bool IsBodyItem(const EquippedAvatarItemNode* node) {
    const AvatarItemDescription* item = FindItem(node);
    return item && std::ranges::count(GetBodyItemCategories(), item->category) > 0;
}

// The node must have a known description, as the lookup is used unchecked. AreBodyItemsCompatible
// ensures this by filtering with IsBodyItem first. A node worn in Shared covers whichever outfit
// is asked for.
bool Covers(const EquippedAvatarItemNode& node, OutfitType outfit, ItemCategory category) {
    const auto isWornIn = [&](int worn) {
        return worn == static_cast<int>(outfit) || worn == static_cast<int>(OutfitType::Shared);
    };
    return FindItem(&node)->category == category && std::ranges::any_of(node.outfits, isWornIn);
}

}  // namespace

bool IsVersionCompatibleAvatarItem(const EquippedAvatarItemNode* node) {
    // Here a description of whatever type will do, whereas FindItem asks for an
    // AvatarItemDescription.
    return node && DescriptionDatabase::Contains(node->itemId);
}

Nodes GetVersionCompatibleEquippedItemNodes(const Nodes& nodes) {
    Nodes known;
    std::ranges::copy_if(nodes, std::back_inserter(known), IsVersionCompatibleAvatarItem);
    return known;
}

Nodes GetVersionCompatibleEquippedBodyItemNodes(const Nodes& nodes) {
    Nodes known;
    std::ranges::copy_if(nodes, std::back_inserter(known), IsBodyItem);
    return known;
}

// Five outfits times four categories make 20 pairs to cover; one Shared Eye item settles five of
// them. An empty list fails at the first pair.
bool AreBodyItemsCompatible(const Nodes& nodes) {
    const Nodes body = GetVersionCompatibleEquippedBodyItemNodes(nodes);
    for (const OutfitType outfit : GetOutfits()) {
        for (const ItemCategory category : GetBodyItemCategories()) {
            if (std::ranges::none_of(body, [&](const auto& node) { return Covers(*node, outfit, category); })) {
                return false;
            }
        }
    }
    return true;
}

bool AreClothingItemsCompatible(const Nodes& nodes) {
    // An unknown item cannot be told to be a body item, so it counts as clothing.
    return std::ranges::all_of(nodes, [](const EquippedAvatarItemNode* node) { return FindItem(node) != nullptr; });
}

bool AreItemsFullyCompatible(const Nodes& nodes) {
    return AreBodyItemsCompatible(nodes) && AreClothingItemsCompatible(nodes);
}

}  // namespace AvatarItemUtils
