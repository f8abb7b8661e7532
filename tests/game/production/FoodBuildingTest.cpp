/*
 * Drives a food building through the stove and player of its fixture, with time moving only
 * through the moments passed to the calls. A dish is paid for, cooks or waits in the queue,
 * becomes a finished dish and is then claimed; the next one starts where the one before it ended.
 * Taking the journal's methods also empties it, so several tests do this once after their set-up
 * to leave just the commands under test. The last tests follow the experience that finished dishes
 * add to a product and the levels bought with it.
 */
#include "game/items/Appointment.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/server/records/ProductionNodes.h"
#include "tests/game/production/KitchenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FoodBuildings : public KitchenFixture {
protected:
    // Loads a hand-written record into the live stove, which gives states that cooking alone would
    // not reach.
    void Read(const std::string& record) {
        stove->ReadSaveData(*Utils::JsonNode::Create<FoodBuildingComponentNode>(record));
    }
};

TEST_F(FoodBuildings, TakeOnlyWhatIsPaidForAndFits) {
    EXPECT_FALSE(Cook(kSoupProduct));
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    Give(kLeek, 20);
    // One dish cooks and two wait behind it, so the fourth is refused. The 17 leeks left of 20
    // show that a refusal takes no ingredient.
    EXPECT_TRUE(Cook(kSoupProduct) && Cook(kSoupProduct) && Cook(kSoupProduct));
    EXPECT_FALSE(Cook(kSoupProduct));
    EXPECT_EQ(player.GetItemCount(kLeek), 17);

    // Each minute one soup ends and another is added, so after seven rounds seven are finished and
    // three are in the works, the last of them ending at 600. Ten leeks remain then, so the
    // refusal at 600 is about room and not payment.
    for (int minute = 1; minute <= 7; ++minute) {
        stove->CompleteAllProducts(At(minute * 60));
        EXPECT_TRUE(Cook(kSoupProduct, minute * 60));
    }
    stove->CompleteAllProducts(At(600));
    EXPECT_FALSE(Cook(kSoupProduct, 600)) << "ten dishes wait to be collected";
    EXPECT_TRUE(stove->TryClaimCompletedProductReward(At(600)));
    EXPECT_TRUE(Cook(kSoupProduct, 600));
}

TEST_F(FoodBuildings, CarryElapsedTimeAlongTheQueue) {
    Give(kLeek, 3);
    Cook(kSoupProduct);
    Cook(kFeastProduct);
    Cook(kSoupProduct);
    const auto soup = GameData::Find<IngredientItemDescription>(kSoup);
    // The dishes end at 60, 120 and 180, so at 10 the two soups have 50 and 170 seconds left. The
    // feast between them lengthens the second wait but gets no entry.
    EXPECT_THAT(stove->GetTimesLeftToCompleteIngredient(soup, At(10)), ElementsAre(50, 170));
    EXPECT_EQ(stove->GetAllProductsCompleteTime(), At(180));
    journal.TakeMethods();

    std::string heard;
    stove->ProductionEndedEvent.Subscribe(this, [&](Item::BuildingItem*) { heard += "ended "; });
    stove->ProductionStartedEvent.Subscribe(this, [&](Item::BuildingItem*) { heard += "started "; });
    // This one call covers two dishes. The third starts at 120, when the second ended, and not at
    // 150, which is why it has 30 seconds left below; the finished soup is still listed, with 0.
    stove->CompleteAllProducts(At(150));
    EXPECT_EQ(heard, "started ended started ");
    EXPECT_THAT(stove->GetTimesLeftToCompleteIngredient(soup, At(150)), ElementsAre(0, 30));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteProduction", "CompleteProduction"));
}

TEST_F(FoodBuildings, SkipOnlyTimeThatIsLeftAndPaidFor) {
    Cook(kFeastProduct);
    Cook(kFeastProduct);
    journal.TakeMethods();
    EXPECT_FALSE(stove->TryBuySkipActiveProduct(player, At(20)));
    player.SetPromoCash(3);
    EXPECT_TRUE(stove->TryBuySkipActiveProduct(player, At(20)));
    // The skip at 20 ends the first feast there, so the second runs from 20 to 80 instead of from
    // 60 to 120. At 90 it is already over, and a skip is refused without taking cash.
    EXPECT_EQ(stove->GetActiveProductReadyTime(), At(80));
    EXPECT_FALSE(stove->TryBuySkipActiveProduct(player, At(90)));
    stove->ForceCompleteActiveProduct(At(30));
    EXPECT_EQ(player.Cash(), 2);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SkipProduction", "CompleteProduction", "CompleteProduction"));
}

TEST_F(FoodBuildings, SellTheirSlotsInOrder) {
    player.SetCoins(10);
    EXPECT_FALSE(stove->TryBuyQueueSlot());
    player.SetPromoCash(5);
    EXPECT_TRUE(stove->TryBuyQueueSlot());
    EXPECT_FALSE(stove->TryBuyQueueSlot()) << "the next is locked";
    EXPECT_EQ(stove->GetQueueSize(), 3);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("IncreaseCapacity"));
}

TEST_F(FoodBuildings, HoldEverythingBackWhileTheOldestDishHasNoRoom) {
    Give(kLeek);
    Cook(kSoupProduct);
    Cook(kFeastProduct);
    stove->CompleteAllProducts(At(120));
    const int capacity = Item::IngredientStorage::FindStorage(player, kFridge)->GetCapacity();
    Give(kSoup, capacity);
    // Claiming goes by age: while the soup finds no room, the feast behind it is not handed out in
    // its place. One freed place lets the soup through and the feast stays on the stove.
    EXPECT_FALSE(stove->TryClaimCompletedProductReward(At(120)));
    player.RemoveItem(kSoup, 1);
    EXPECT_TRUE(stove->TryClaimCompletedProductReward(At(120)));
    EXPECT_EQ(player.GetItemCount(kSoup), capacity);
    EXPECT_EQ(player.GetItemCount(kFeast), 0);
}

TEST_F(FoodBuildings, GetOverProductsThatYieldNothingToStore) {
    Cook(kAirProduct);
    journal.TakeMethods();
    EXPECT_TRUE(stove->TryCompleteActiveProduct(At(60)));
    EXPECT_THAT(stove->GetCompletedProducts(), IsEmpty());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteProduction"));

    // A record can still list such a product as finished. Claiming it has to succeed, or it would
    // block the dishes behind it.
    Read(R"({"completedProducts":[{"id":9104}]})");
    EXPECT_TRUE(stove->TryClaimCompletedProductReward(At(60)));
}

TEST_F(FoodBuildings, DropEventProductsSilently) {
    Give(kLeek);
    Cook(kFeastProduct);
    Cook(kFeastProduct);
    stove->CompleteAllProducts(At(60));
    Cook(kFeastProduct, 60);
    Cook(kSoupProduct, 60);
    journal.TakeMethods();
    // Before the call one feast is finished, one cooks, and a feast and a soup wait. With the
    // feasts gone the soup moves up and starts at the time of removal: 70 + 60 = 130.
    stove->RemoveEventProducts(At(70));
    EXPECT_THAT(stove->GetCompletedProducts(), IsEmpty());
    EXPECT_THAT(stove->GetQueuedProducts(), IsEmpty());
    EXPECT_EQ(stove->GetActiveProductReadyTime(), At(130));
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

TEST_F(FoodBuildings, ComeBackFromTheirRecordAsTheyWere) {
    Give(kLeek, 3);
    player.SetPromoCash(5);
    stove->TryBuyQueueSlot();
    Cook(kSoupProduct);
    Cook(kFeastProduct);
    player.GetProductItem(kSoupProduct)->SetLevelIndex(1);
    // The level is fixed when a dish is queued. This soup takes 45 seconds, 25% less than 60, and
    // follows the feast that ends at 120, hence the 165 below, while the first soup keeps the
    // yield of the first level.
    Cook(kSoupProduct);
    stove->CompleteAllProducts(At(70));

    const Ptr<LocalPlayer> later = Reloaded();
    auto* restored = later->FindItemComponent<Item::FoodBuildingComponent>();
    EXPECT_EQ(restored->WriteSaveData()->ToJSONString(), stove->WriteSaveData()->ToJSONString());
    EXPECT_EQ(restored->GetQueueSize(), 3);
    EXPECT_EQ(restored->GetAllProductsCompleteTime(), At(165));
    restored->TryClaimCompletedProductReward(At(70));
    EXPECT_EQ(later->GetItemCount(kSoup), 1) << "it was queued at the first level";
}

TEST_F(FoodBuildings, WorkOnWithARecordThatTheGameDataHasOutgrown) {
    // Unknown ids are dropped, a negative slot count adds no slots, and level indexes out of range
    // are tolerated. The first known queued product takes the place of the unknown active one with
    // a timer of its own, so the skipped appointment does not finish it early.
    Read(R"({"additionalQueueSlots":-4,"appointment":{"startTime":1000000000,"duration":9999,"skipped":true},
             "activeProduct":{"id":1},"queuedProducts":[{"id":2},{"id":9103,"levelIndex":7},{"id":9102,"levelIndex":-1}],
             "completedProducts":[{"id":3}]})");
    EXPECT_EQ(stove->GetQueueSize(), 2);
    EXPECT_THAT(stove->GetCompletedProducts(), IsEmpty());
    EXPECT_FALSE(stove->IsActiveProductCompleted(At(59)));
    stove->CompleteAllProducts(At(120));
    EXPECT_EQ(stove->GetCompletedProducts().size(), 2u);

    Read(R"({"activeProduct":{"id":9102}})");
    EXPECT_TRUE(stove->TryCompleteActiveProduct(At(0))) << "it has no timer to wait for";
}

using Mastery = KitchenFixture;

TEST_F(Mastery, GrowsByTheDishAndWaitsAtEachThresholdToBeBought) {
    ProductItem& soup = *player.GetProductItem(kSoupProduct);
    Give(kLeek, 3);
    EXPECT_TRUE(Cook(kSoupProduct) && Cook(kSoupProduct) && Cook(kSoupProduct));
    stove->CompleteAllProducts(At(180));
    // Three dishes were cooked, but experience stops at the threshold of 2 until the level is
    // bought. The third is not saved up, so progress starts again from 0 after the purchase.
    EXPECT_EQ(soup.Exp(), 2);
    EXPECT_EQ(soup.GetProgressToNextLevel(), 1);
    journal.TakeMethods();

    EXPECT_FALSE(soup.TryLevelUp());
    player.SetCoins(30);
    EXPECT_TRUE(soup.TryLevelUp());
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(soup.GetProgressToNextLevel(), 0);
    EXPECT_EQ(soup.GetExpToNextLevel(), 4);
    EXPECT_EQ(stove->GetCurrentLevelDescription(&player)->level, 2);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("LevelUpProduct"));
}

TEST_F(Mastery, EarnsNothingWhileItIsLocked) {
    GameData::Load(R"(<productMastery id="142004">
        <unlockRequirements><playerLevelRequirement level="2"/></unlockRequirements></productMastery>)");
    Cook(kFeastProduct);
    stove->CompleteAllProducts(At(60));
    EXPECT_EQ(player.GetProductItem(kFeastProduct)->Exp(), 0);
}

TEST_F(Mastery, TellsWhatALevelImprovesOnTheFirst) {
    using ProductMenuUtils::CreateLevelImprovementText;
    const auto soup = GameData::Find<ProductItemDescription>(kSoupProduct);
    EXPECT_EQ(CreateLevelImprovementText(*soup, 0), std::nullopt);
    EXPECT_EQ(CreateLevelImprovementText(*soup, 1), "Soup: ready 25% sooner");
    // The share is measured against the first level: 42 seconds instead of 60 is 30%. Against the
    // 45 of the level before it would be about 7%.
    EXPECT_EQ(CreateLevelImprovementText(*soup, 2), "Soup: ready 30% sooner");
    const auto& levels = soup->levels;
    const auto cookTimeText = [&](int before, int after) {
        return ProductMenuUtils::CreateCookTimeImproveText(
            *levels[0], *levels[before], *levels[after], ProductMenuUtils::ID_PRODUCT_MASTERY_INFO_COOK_TIME, "Broth");
    };
    EXPECT_EQ(cookTimeText(1, 2), "Broth: ready 30% sooner");
    EXPECT_EQ(cookTimeText(1, 1), std::nullopt);

    const auto tea = GameData::Parse<ProductItemDescription>(R"(<product name="Tea">
        <level foodTruckCoin="10"/>
        <level foodTruckCoin="12"><orderTypeReward servingCoin="5"/></level>
        <level foodTruckCoin="12"><orderTypeReward servingCoin="5"/></level></product>)");
    EXPECT_EQ(CreateLevelImprovementText(*tea, 1), "Tea: 20% more coins from the food truck");
    // Whether there is a text depends on the level before. This level still pays 12 against the
    // first level's 10, but it adds nothing to the second, so there is nothing to tell.
    EXPECT_EQ(CreateLevelImprovementText(*tea, 2), std::nullopt);
}

}  // namespace
