/*
 * Loads the link to an item and its icon from the game data, and asks the player's inventory anew
 * on each claim check, so no claimed state is stored here.
 */
#include "game/monetization/products/ExclusiveItemComponentDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"

void ExclusiveItemComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemDescriptionLoader);
    fields.Attribute("iconPrefab", iconPrefab);
}

bool ExclusiveItemComponentDescription::IsClaimed(const LocalPlayer& player) const {
    return player.OwnsItem(ExclusiveItemId());
}
