// A stall that buys more slots than the market's game data allow, and sales that no game could put up.

#include "tests/backend/attacks/Attacks.h"

namespace {

constexpr int kFlour = 41101;
/// An ingredient that the market does not trade.
constexpr int kCoffeeBeans = 41109;
/// The premium slots that the market's game data let a stall buy.
constexpr int kMostPremiumSlots = 3;

Answer EveSells(Attacks& on, int id, int count, int price) {
    return on.eve.Call("ProcessMarketRequest", "CreateSale",
                       JsonValue::Object({{"id", id}, {"count", count}, {"price", price}, {"slotId", 0}}));
}

const Attack kMarketAttacks[] = {
    {.name = "APremiumSlotPastTheMostThatTheGameDataAllow",
     .prepare =
         [](Attacks& on) {
             for (int slot = 0; slot < kMostPremiumSlots; ++slot) {
                 EXPECT_EQ(RefusalOf(on.eve.Call("ProcessMarketRequest", "AddPremiumSlot")), "accepted");
             }
         },
     .attempt = [](Attacks& on) { return on.eve.Call("ProcessMarketRequest", "AddPremiumSlot"); },
     .refusal = "error 6"},
    {.name = "ASaleAboveTheHighestPriceOfItsGoods",
     .attempt = [](Attacks& on) { return EveSells(on, kFlour, 10, 10 * 20 + 1); },
     .refusal = "error 5"},
    {.name = "ASaleOfMoreGoodsThanOneSaleHolds",
     .attempt = [](Attacks& on) { return EveSells(on, kFlour, 11, 11 * 5); },
     .refusal = "error 5"},
    {.name = "ASaleOfGoodsThatTheMarketDoesNotTrade",
     .attempt = [](Attacks& on) { return EveSells(on, kCoffeeBeans, 3, 30); },
     .refusal = "error 5"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Market, Attacks, testing::ValuesIn(kMarketAttacks), NameOfAttack);
