/*
 * Checks the product data of the store: which loot, platform and price apply, what may be bought
 * again, what is written back and how past purchases are found. Most tests load a few products
 * with GameData::Load and then ask the descriptions or IapDatabase about them. The transaction
 * test fills an item of its own with records, and the price test receives the store's products
 * through Keep.
 */
#include <gmock/gmock.h>

#include "game/market/shop/cells/ShopItemEntryDebugOverlay.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/monetization/products/ExclusiveItemComponentDescription.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"
#include "game/monetization/purchases/PurchaseManagers.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class StoreProductsTest : public PlayerFixture {
public:
    // Public so that the test bodies, which are derived classes, may name
    // &StoreProductsTest::Keep. Each delivery replaces the one before.
    void Keep(const std::vector<PurchasableProduct>& products) { received = products; }

protected:
    // Dereferences the result at once, so the id has to be in the loaded data.
    static IAPDescription& Product(int id) { return *GameData::Find<IAPDescription>(id); }

    static bool IsListed(int id) {
        const auto& listed = IapDatabase::Instance().IapDescriptions();
        return std::ranges::any_of(listed, [&](const IAPDescription* product) { return product->id == id; });
    }

    std::vector<PurchasableProduct> received;
};

TEST_F(StoreProductsTest, TheLootIsThatOfTheHighestLevelReached) {
    GameData::Load(R"(<iap id="80901" skuId="banded">
      <loot level="1"><entry><coin min="1"/></entry></loot>
      <loot level="10"><entry><coin min="10"/></entry></loot>
      <loot level="20"><entry><coin min="20"/></entry></loot>
    </iap>
    <iap id="80902" skuId="empty"/>)");
    // Level 19 has reached 10 but not 20 and so gets the loot of 10, and 25 stays with the
    // highest. Level 0 lies below every band and falls back to the lowest.
    for (const auto& [level, wanted] : {std::pair(0, 1), {5, 1}, {10, 10}, {19, 10}, {25, 20}}) {
        EXPECT_EQ(Product(80901).GetLootDescription(level)->level, wanted) << level;
    }
    EXPECT_FALSE(Product(80902).GetLootDescription(5)) << "a product without loot has none for any level";
    EXPECT_TRUE(Product(80902).CreateRewards().empty());
}

TEST_F(StoreProductsTest, TheCatalogueHoldsWhatThisPlatformSells) {
    GameData::Load(R"(<iap id="80901" skuId="anywhere"/>
      <iap id="80902" skuId="iphone"><platform>IPHONE</platform></iap>
      <iap id="80903" skuId="android"><platform>android</platform><platform>IOS</platform></iap>
      <iap id="80904" skuId="ios"><platform>IOS</platform></iap>)");
    // A product that names no platform is sold everywhere. With several named, one match is
    // enough, which is why 80903 is listed and 80904 is not.
    EXPECT_TRUE(IsListed(80901));
    EXPECT_FALSE(IsListed(80902)) << "a phone reports IOS, never IPHONE";
    EXPECT_TRUE(IsListed(80903));
    EXPECT_FALSE(IsListed(80904));
    EXPECT_EQ(IapDatabase::Instance().FindIapDescription("android")->id, 80903);
}

TEST_F(StoreProductsTest, OnlyAConsumableIsSoldAgain) {
    GameData::Load(R"(<iap id="80901" skuId="once"/> <iap id="80902" skuId="again" consumable="true"/>
      <iap id="80903" skuId="either"><requirements type="Or"><playerLevelRequirement level="1"/></requirements></iap>)");
    for (const int id : {80901, 80902, 80903}) {
        // Asked before the product is added, so the change further down can only come from owning
        // it.
        EXPECT_TRUE(Product(id).IsAvailableToPurchase()) << id;
        player.AddItem(Product(id).CreateIapItem());
    }
    EXPECT_FALSE(Product(80901).IsAvailableToPurchase());
    EXPECT_TRUE(Product(80902).IsAvailableToPurchase());
    // The level requirement is met and would satisfy the Or group by itself. The rule against
    // buying twice therefore has to apply on top of the group, not as one more member of it.
    EXPECT_FALSE(Product(80903).IsAvailableToPurchase()) << "owning it is no alternative to the others";
}

TEST_F(StoreProductsTest, WritesBackOnlyWhatDiffersFromTheDefaults) {
    GameData::Load(
        R"(<iap id="80901" skuId="once" shopOrder="3"/> <iap id="80902" skuId="again" consumable="true" defaultUSD="99"/>)");
    const std::string once = GameData::Write(Product(80901), "iap");
    EXPECT_THAT(once, HasSubstr(R"(skuId="once")"));
    EXPECT_THAT(once, Not(HasSubstr("consumable")));
    EXPECT_THAT(once, Not(HasSubstr("defaultUSD")));
    // The order is read from the data and kept in memory, as the next check shows, but it is not
    // part of the written text.
    EXPECT_THAT(once, Not(HasSubstr("shopOrder")));
    EXPECT_EQ(GameData::Find<IAPDescription>(80901)->shopOrder, 3);
    const std::string again = GameData::Write(Product(80902), "iap");
    EXPECT_THAT(again, HasSubstr(R"(consumable="true")"));
    EXPECT_THAT(again, HasSubstr(R"(defaultUSD="99")"));
}

TEST_F(StoreProductsTest, AnExclusiveItemIsClaimedOnceOwned) {
    const auto exclusive = GameData::Parse<ExclusiveItemComponentDescription>(
        R"(<exclusive itemId="250006" iconPrefab="UI/Store/Heap"/>)");
    EXPECT_EQ(exclusive->ExclusiveItemDescription()->id, 250006);
    // An exclusive entry yields no component; it only refers to an item. Whether it is claimed is
    // answered from what the given player owns.
    EXPECT_FALSE(exclusive->CreateComponent());
    EXPECT_FALSE(exclusive->IsClaimed(player));
    Give(250006);
    EXPECT_TRUE(exclusive->IsClaimed(player));
}

TEST_F(StoreProductsTest, TransactionsAreFoundByCountAndByTime) {
    const auto item = As<IapTransactionItem>(Kind(140401)->CreateItem());
    const DateTime monday(2025, 6, 2);
    // The Unix epoch stands for a purchase whose time is not known. Such a record counts towards
    // the total but must not be used to measure elapsed time.
    item->FullfillTransaction(80001, "untimed", DateTime::UnixEpoch());
    item->FullfillTransaction(80001, "monday", monday);
    item->FullfillTransaction(80002, "tuesday", monday.AddDays(1));

    // Asking for more than there are returns all three, and the newest comes first.
    EXPECT_EQ(item->GetLatestTransactions(10).size(), 3u);
    EXPECT_TRUE(item->GetLatestTransactions(0).empty());
    EXPECT_EQ(item->GetLatestTransactions(1).front()->transactionId, "tuesday");
    const auto onMonday = item->GetTransactionsWithinPeriod(monday, monday.AddDays(1));
    ASSERT_EQ(onMonday.size(), 1u) << "the start is in, the end is not";
    EXPECT_EQ(onMonday.front()->transactionId, "monday");
    // Two of the three records are for product 80001 and one is for 80002, so the price point
    // picks out the first two.
    EXPECT_EQ(item->GetPricePointTransactions(99).size(), 2u);

    EXPECT_FALSE(item->GetTimeSinceTransaction(monday, 0)) << "a record without a time";
    // The index counts from the oldest record: 0 is the untimed one and 1 is Monday's. From
    // Wednesday that is two days, while the last record, Tuesday's, is one day old.
    EXPECT_EQ(item->GetTimeSinceTransaction(monday.AddDays(2), 1), TimeSpan::FromDays(2));
    EXPECT_EQ(item->GetTimeSinceLastTransaction(monday.AddDays(2)), TimeSpan::FromDays(1));
    // A transaction id is accepted once. The repeat is refused and the count stays at three, so a
    // receipt delivered twice is not recorded twice.
    EXPECT_FALSE(item->TryFulfillTransaction(80001, "monday"));
    EXPECT_EQ(item->GetFulfilledCount(), 3);
}

TEST_F(StoreProductsTest, TheOfflineStoreShowsDollarsAndCents) {
    GameData::Load(R"(<iap id="80901" skuId="a" defaultUSD="499"/> <iap id="80902" skuId="b" defaultUSD="100"/>
                      <iap id="80903" skuId="c" defaultUSD="105"/>)");
    const auto store = Make<FakePurchaseManager>();
    store->purchasableProductsReceived.Subscribe(this, &StoreProductsTest::Keep);
    // An empty list of ids still brings the loaded products.
    store->RequestPurchasableProducts({});
    const auto priceOf = [&](const std::string& sku) {
        const auto found = std::ranges::find(received, sku, &PurchasableProduct::productIdentifier);
        // A missing product gives an empty text, which fails the comparison instead of reading
        // past the end.
        return found != received.end() ? found->formattedPrice : "";
    };
    // Prices are held in cents: 499 is 4 dollars and 99 cents. The cents are padded to two digits,
    // or 105 would read as $1.5.
    EXPECT_EQ(priceOf("a"), "$4.99");
    EXPECT_EQ(priceOf("b"), "$1.00");
    EXPECT_EQ(priceOf("c"), "$1.05");
}

TEST_F(StoreProductsTest, TheBaseOfADiscountIsTheCheapestPlainPack) {
    GameData::Load(R"(
      <iap id="80901" skuId="two" defaultUSD="50"><loot><entry><coin min="5"/></entry><entry><coin min="5"/></entry></loot></iap>
      <iap id="80902" skuId="cash" defaultUSD="50"><loot><entry><paidCash min="5"/></entry></loot></iap>
      <iap id="80903" skuId="first" defaultUSD="60"><loot><entry><coin min="5"/></entry></loot></iap>
      <iap id="80904" skuId="later" defaultUSD="60"><loot><entry><coin min="6"/></entry></loot></iap>)");
    // The cheaper 80901 is passed over because its loot has two entries, and 80902 because it
    // gives cash. Of the two single coin packs at 60 the expected one is 80904.
    EXPECT_EQ(NotEnoughResourcesIapPanel::GetBaseIapDescription(ResourceType::Gold)->id, 80904);
    EXPECT_EQ(NotEnoughResourcesIapPanel::GetBaseIapDescription(ResourceType::Gems)->id, 80902);
    // Nothing sells vouchers as a plain pack, and that is reported with an exception and not with
    // a null result.
    EXPECT_THROW(NotEnoughResourcesIapPanel::GetBaseIapDescription(ResourceType::Vouchers), std::logic_error);
}

TEST_F(StoreProductsTest, TheShopsCalendarOverlayNamesLevelAndDates) {
    // The tag is loaded before the shop item is parsed, because the item refers to it by id alone
    // and the dates in the text come from it.
    GameData::Load(R"(<themeTag id="179801" name="March">
        <times><specificTime startDate="2025-03-01T00:00:00Z" endDate="2025-04-01T00:00:00Z"/></times></themeTag>)");
    const auto dated = GameData::Parse<ShopItemDescription>(
        R"(<item><cost><coin amount="40"/></cost><themeTags><themeTag id="179801"/></themeTags>
        <requirements><playerLevelRequirement level="4"/></requirements></item>)");
    const auto hidden = GameData::Parse<ShopItemDescription>("<item/>");
    // Dates are written day first with a two-digit year, so 1 March 2025 reads 01/03/25.
    EXPECT_EQ(ShopItemEntryDebugOverlay::GetText(*dated, DateTime(2025, 3, 15)), "Lvl 4\nInt: 01/03/25\nExp: 01/04/25");
    EXPECT_EQ(ShopItemEntryDebugOverlay::GetText(*hidden, DateTime(2025, 3, 15)), "Not purchasable");
}

}  // namespace
