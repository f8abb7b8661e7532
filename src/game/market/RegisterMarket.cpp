/*
 * Registers the market's types by calling the shop's and trading's registrations.
 */
#include "game/market/RegisterMarket.h"

#include "game/market/shop/RegisterShop.h"
#include "game/market/trading/RegisterTrading.h"

void RegisterMarket() {
    RegisterShop();
    RegisterTrading();
}
