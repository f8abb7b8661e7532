#include "game/market/RegisterMarket.h"

#include "game/market/shop/RegisterShop.h"

void RegisterMarket() {
    RegisterShop();
}
