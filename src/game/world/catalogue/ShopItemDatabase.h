#pragma once

#include <vector>

#include "game/gamedata/descriptions/Database.h"

class ShopItemDescription;

/// Everything that any shop sells, in the order of the game data.
class ShopItemDatabase : public Database {
public:
    ShopItemDatabase();

    static ShopItemDatabase& Instance() { return GetInstance<ShopItemDatabase>(); }

    const std::vector<Ptr<ShopItemDescription>>& ShopItemDescriptions() const { return shopItemDescriptions; }

private:
    std::vector<Ptr<ShopItemDescription>> shopItemDescriptions;
};
