/*
 * Fills its list once, at construction, from the descriptions of this one type.
 */
#include "game/world/catalogue/ShopItemDatabase.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"

ShopItemDatabase::ShopItemDatabase()
    : shopItemDescriptions(DescriptionDatabase::FindDescriptions<ShopItemDescription>()) {}
