// A stall that buys more slots than the market's game data allow, sales that no game could put up, a buyer whom the
// town does not have, and draws of the world market that its timer or its price would not allow.

#include "tests/backend/attacks/Attacks.h"

#include <vector>

#include "backend/store/MarketSales.h"
#include "backend/store/Store.h"

namespace {

constexpr int kFlour = 41101;
/// An ingredient that the market does not trade.
constexpr int kCoffeeBeans = 41109;
/// Sold from level 10; Eve is at level 5.
constexpr int kChocolate = 41110;
/// The premium slots that the market's game data let a stall buy.
constexpr int kMostPremiumSlots = 3;
/// The town's buyers are numbered 1 to 3.
constexpr int kNoBuyerOfTheTown = 4;

Answer EveSells(Attacks& on, int id, int count, int price) {
    return on.eve.Call("ProcessMarketRequest", "CreateSale",
                       JsonValue::Object({{"id", id}, {"count", count}, {"price", price}, {"slotId", 0}}));
}

Answer EveDrawsTheWorldMarket(Attacks& on, int refreshType) {
    return on.eve.Call("ProcessMarketRequest", "RefreshWorldMarkets",
                       JsonValue::Object({{"friendIds", JsonValue::Array()},
                                          {"persistentUserIds", JsonValue::Array()},
                                          {"refreshType", refreshType}}));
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
    {.name = "ASaleOfGoodsThatTheGameLocksBelowTheirLevel",
     .attempt = [](Attacks& on) { return EveSells(on, kChocolate, 3, 30); },
     .refusal = "error 6"},
    {.name = "ACharacterPurchaseByABuyerThatTheTownDoesNotHave",
     .prepare =
         [](Attacks& on) {
             EXPECT_EQ(RefusalOf(EveSells(on, kFlour, 3, 30)), "accepted");
             // The sale has waited for the characters.
             on.server.WithStore([&](Backend::Store& store) {
                 const std::vector<Backend::Sale> sales = Backend::MarketSales::OfSeller(store, on.eve.userId);
                 JsonValue body = sales.front().body;
                 body.Set("npcBuyTime", 0);
                 Backend::MarketSales::SetBody(store, sales.front().id, body);
             });
         },
     .attempt =
         [](Attacks& on) {
             return on.eve.Call(
                 "ProcessMarketRequest", "NPCPurchaseSale",
                 JsonValue::Object(
                     {{"id", kFlour}, {"count", 3}, {"price", 30}, {"npcId", kNoBuyerOfTheTown}, {"slotId", 0}}));
         },
     .refusal = "error 8"},
    {.name = "AFreeDrawOfTheWorldMarketBeforeItsTimerHasRunOut",
     .prepare = [](Attacks& on) { EXPECT_EQ(RefusalOf(EveDrawsTheWorldMarket(on, 0)), "accepted"); },
     .attempt = [](Attacks& on) { return EveDrawsTheWorldMarket(on, 0); },
     .refusal = "error 6"},
    {.name = "APaidDrawOfTheWorldMarketWithoutItsGems",
     .attempt = [](Attacks& on) { return EveDrawsTheWorldMarket(on, 1); },
     .refusal = "error 6"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Market, Attacks, testing::ValuesIn(kMarketAttacks), NameOfAttack);
