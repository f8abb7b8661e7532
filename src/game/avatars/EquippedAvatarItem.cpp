/*
 * Ties an avatar item to the outfits it is worn in, and converts that pair to and from a save
 * node. The item is stored by id and the outfits as the numbers of their enum values, in list
 * order.
 */
#include "game/avatars/EquippedAvatarItem.h"

#include <algorithm>

#include "game/avatars/AvatarItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/ActorNodes.h"

EquippedAvatarItem::EquippedAvatarItem(AvatarItemDescription* description) : description(description) {}

bool EquippedAvatarItem::MatchOutfit(OutfitType outfit) const {
    // An item worn in Shared matches Casual, but one worn in Casual does not match Shared.
    return std::ranges::any_of(outfits, [&](OutfitType worn) { return worn == outfit || worn == OutfitType::Shared; });
}

void EquippedAvatarItem::AddOutfit(OutfitType outfit) {
    if (std::ranges::find(outfits, outfit) == outfits.end()) {
        outfits.push_back(outfit);
    }
}

Ptr<EquippedAvatarItemNode> EquippedAvatarItem::WriteSaveData() const {
    const Ptr<EquippedAvatarItemNode> node = Make<EquippedAvatarItemNode>();
    // Needs a description, as its id is what identifies the item in the save.
    node->itemId = description->id;
    node->outfits = {};
    for (const OutfitType outfit : outfits) {
        node->outfits.push_back(static_cast<int>(outfit));
    }
    return node;
}

void EquippedAvatarItem::ReadSaveData(const EquippedAvatarItemNode& node) {
    description = DescriptionDatabase::FindDescription<AvatarItemDescription>(node.itemId);
    // Cleared first, so that reading into an object already in use does not mix old outfits with
    // saved ones.
    outfits.clear();
    for (const int outfit : node.outfits) {
        AddOutfit(static_cast<OutfitType>(outfit));
    }
}
