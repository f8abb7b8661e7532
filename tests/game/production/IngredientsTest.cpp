/*
 * Tests what happens around a cost: finding what is missing and buying it for cash, wording the
 * offer, noticing when a payment uses up a thought, and crafting. The last test plays whole
 * production chains through to estimate their time and the number of visits. The fixture adds
 * small producers with round numbers to the kitchen's data, so each expected value can be worked
 * out by hand.
 */
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/estimates/IngredientProductionTimeCalculator.h"
#include "game/production/ingredients/Craftable.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "tests/game/production/KitchenFixture.h"

namespace {

using namespace IngredientUtils;
using testing::ElementsAre;
using testing::IsEmpty;

class Recipes : public KitchenFixture {
protected:
    Recipes() {
        // Thoughts give one leek a minute in two slots. The shed has one slot and 100 seconds per
        // box: salt comes in fives, while a truffle comes alone and costs 2 salt. The nail has no
        // producer.
        GameData::Load(R"(
            <thoughtSlots id="74001" initialSlots="2"/>
            <thought id="9301" duration="PT1M"><loot><entry><item itemId="9001"/></entry></loot></thought>
            <ingredient id="9011" name="Salt" producerId="204018"/>
            <ingredient id="9012" name="Truffle" producerId="204018"/>
            <ingredient id="9013" name="Nail"/>
            <ingredient id="9014" name="Hug" producerId="204021"/>
            <buildingItem id="204018"><components><supplyShed id="1">
              <level slotCount="1"/>
              <resourcesBox ingredientItemId="9011" itemCount="5" orderDuration="PT100S"/>
              <resourcesBox ingredientItemId="9012" itemCount="1" orderDuration="PT100S">
                <costs><item itemId="9011" amount="2"/></costs>
              </resourcesBox>
            </supplyShed></components></buildingItem>)");
    }

    static Ptr<CostGroupDescription> Price(const std::string& costs) {
        return GameData::Parse<CostGroupDescription>("<cost>" + costs + "</cost>");
    }

    bool BuyMissing(const CostGroupDescription& price) {
        GemSpendAnalyticsEvent event(&player, GemSpendGameAction::BuyMissingIngredientsWorkstation,
                                     GemSpendType::Ingredients, GemSpendGameFeature::CoreLoop_Production_Workstation);
        return TryBuyMissingIngredientsFromCost(price, player, event, true);
    }
};

TEST_F(Recipes, WhatIsMissingIsBoughtOnlyWhenAllOfItCanBePaid) {
    Give(kLeek);
    const auto price = Price(R"(<item itemId="9001" amount="4"/><coin amount="50"/>)");
    // One of four leeks is owned, so 3 of 4 are missing, and at 2 cash each they cost 6. The coins
    // in the price add to neither figure.
    EXPECT_EQ(GetMissingIngredientsRatioFromCost(*price, player), 0.75f);
    EXPECT_EQ(GetMissingIngredientCashCostFromCost(*price, player), 6);
    player.SetPromoCash(5);
    // With 5 cash two leeks could be paid for, but none is bought: the whole sum is checked before
    // the first purchase.
    EXPECT_FALSE(BuyMissing(*price));
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
    player.SetPromoCash(6);
    EXPECT_TRUE(BuyMissing(*price));
    EXPECT_EQ(player.GetItemCount(kLeek), 4);
    EXPECT_EQ(player.Cash(), 0);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PurchaseStackableItems"));
}

TEST_F(Recipes, AnItemThatIsNotForSaleFailsThePurchaseAndIsNotJournalled) {
    player.SetPromoCash(10);
    EXPECT_FALSE(BuyMissing(*Price(R"(<item itemId="9002" amount="1"/><item itemId="9001" amount="1"/>)")));
    EXPECT_EQ(player.GetItemCount(kSoup), 0);
    // The item that cannot be sold does not stop the one after it, so a false result may come with
    // part of the cost already bought and journalled.
    EXPECT_EQ(player.GetItemCount(kLeek), 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("PurchaseStackableItems"));
}

TEST_F(Recipes, TheOfferIsWordedForTheRarestKind) {
    std::string costs;
    // The costs pile up from round to round, and each round adds a rarer kind than those before,
    // so the order of this list is part of the test. The first pair names its type and the others
    // convert to it.
    for (const auto& [id, textId] : {std::pair{kLeek, "BuyMissingIngredients"},
                                     {9013, "BuyMissingCollectibles"},
                                     {kSoup, "BuyMissingProducts"},
                                     {9014, "BuyMissingSocialCollectibles"}}) {
        costs += "<item amount='1' itemId='" + std::to_string(id) + "'/>";
        EXPECT_EQ(GetBuyMissingItemsTextId(Price(costs)->costs), textId);
    }
}

TEST_F(Recipes, AThoughtIsTheLastWhenPayingTakesAllOfIt) {
    const auto price = Price(R"(<item itemId="9001" amount="2"/><item itemId="9002" amount="1"/>)");
    Give(kSoup);
    EXPECT_THAT(GetLastThoughtIngredients(player, *price), IsEmpty());
    Give(kLeek, 2);
    // Paying takes both leeks and the one soup, yet the soup is not listed because it does not
    // come from a thought. With a third leek one would be left over, and the list is empty again.
    EXPECT_THAT(GetLastThoughtIngredients(player, *price),
                ElementsAre(GameData::Find<IngredientItemDescription>(kLeek)));
    Give(kLeek);
    EXPECT_THAT(GetLastThoughtIngredients(player, *price), IsEmpty());
}

TEST_F(Recipes, AnAffordablePartOfACostIsWhatIsOwnedUpToTheCount) {
    ItemDescription* leek = Kind(kLeek);
    EXPECT_EQ(GetAffordableItemCost(player, leek, 3), nullptr);
    Give(kLeek, 2);
    // The amount is the smaller of what is owned and what is asked for. When either is 0 the
    // result is null and not a cost of zero.
    for (const auto& [most, amount] : {std::pair{3, 2}, {2, 2}, {1, 1}}) {
        const Ptr<ItemCostDescription> cost = GetAffordableItemCost(player, leek, most);
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->GetItemDescription(), leek);
        EXPECT_EQ(cost->amount, amount);
    }
    EXPECT_EQ(GetAffordableItemCost(player, leek, 0), nullptr);
}

TEST_F(Recipes, CraftingTradesAllIngredientsOrNone) {
    GameData::Load(R"(<ingredient id="9020"><components><craftable id="1">
        <ingredient itemId="9001" count="2"/><ingredient itemId="9002"/></craftable></components></ingredient>)");
    auto* recipe = Kind(9020)->GetItemComponentDescription<CraftableDescription>();
    Give(kLeek, 3);
    EXPECT_FALSE(recipe->CraftItem(player));
    Give(kSoup);
    EXPECT_TRUE(recipe->CraftItem(player));
    // Three leeks less two leaves one, so the failed attempt before took none although it had
    // enough leeks. An ingredient without a count stands for one.
    EXPECT_EQ(player.GetItemCount(kLeek), 1);
    EXPECT_TRUE(player.OwnsItem(9020));
}

TEST_F(Recipes, TheEstimatePlaysEveryProducerThrough) {
    const struct {
        const char* what;
        int id;
        int count;
        float seconds;
        int visits;
    } cases[] = {
        {"nothing makes it", 9013, 1, 0, 1},
        {"two slots for three thoughts", kLeek, 3, 120, 2},
        {"one box", 9011, 5, 100, 1},
        {"a second box", 9011, 6, 200, 2},
        {"boxes of one, which share a box of salt", 9012, 2, 300, 3},
        {"four dishes for three places", kFeast, 4, 240, 2},
        {"dishes that wait for their thoughts", kSoup, 3, 240, 3},
    };
    for (const auto& [what, id, count, seconds, visits] : cases) {
        SCOPED_TRACE(what);
        // Filled in by the call as its second result, next to the returned seconds.
        int moments = 0;
        const auto ingredient = GameData::Find<IngredientItemDescription>(id);
        EXPECT_EQ(IngredientProductionTimeCalculator::GetProductionTime(*ingredient, count, moments), seconds);
        EXPECT_EQ(moments, visits);
    }
}

}  // namespace
