/*
 * Builds single shop cells, gives each a description from the game data, and checks their texts,
 * their pictures and, for the coin pack, the purchase up to the player's new balance.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Sprite.h"
#include "game/market/shop/cells/CoinShopEntry.h"
#include "game/market/shop/cells/CollectibleEntry.h"
#include "game/monetization/products/ResourcePacks.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kStreetLamp = 250006;

/// Coins for gems: the pack the coin cell sells.
constexpr std::string_view kPack = R"(
  <coinPack id="149901" name="TestPack" description="StorePopular">
    <iconPrefab>UI/Store/Icons/CoinsPurse</iconPrefab>
    <cost><cash amount="5"/></cost>
    <loot><entry><coin min="500"/></entry></loot>
  </coinPack>)";

using ShopCellsTest = MenuFixture;

TEST_F(ShopCellsTest, ACoinPackIsSoldForItsPriceAfterAConfirmation) {
    GameData::Load(kPack);
    SceneObject& cell = Build("<object name='Pack' from='UI/Shop/CoinPackCell'/>");
    cell.GetInChildren<CoinShopEntry>()->SetCoinPackDescription(GameData::Find<CoinPackDescription>(149901));
    Run();
    EXPECT_EQ(TextOf("Pack/Amount"), "500");
    EXPECT_EQ(TextOf("Pack/Price/Label"), "5");
    // The record carries "StorePopular", a text key; the cell shows the text behind it.
    EXPECT_EQ(TextOf("Pack/Description"), "Popular");

    player.SetPromoCash(4);
    Tap("Pack");
    EXPECT_EQ(TopMenu(), "") << "a pack the player cannot afford ignores the tap";

    // The pack costs 5 and gives 500, so 7 gems become 2 and 10 coins become 510. The first tap
    // just opens the confirmation; the balance changes after Confirm.
    player.SetPromoCash(7);
    player.SetCoins(10);
    Tap("Pack");
    ASSERT_EQ(TopMenu(), "PurchaseConfirmMenu");
    Tap("PurchaseConfirmMenu/Confirm");
    Run(0.5);
    EXPECT_EQ(player.Cash(), 2);
    EXPECT_EQ(player.Coins(), 510);
}

TEST_F(ShopCellsTest, ACollectibleShowsItsNameAndWhetherItIsFound) {
    SceneObject& cell = Build("<object name='Shell' from='UI/Shop/CollectibleCell'/>");
    auto* entry = cell.GetInChildren<CollectibleEntry>();
    entry->SetItemDescription(*GameData::Find<ItemDescription>(kStreetLamp));
    entry->SetLocked(true);
    Run();
    EXPECT_EQ(TextOf("Shell/Name"), "Street Lamp");
    EXPECT_TRUE(IsShown("Shell/Lock"));
    EXPECT_EQ(cell.GetInChildren<Sprite>()->SpriteName(), "well");
    // No Run in between: unlocking has to take the lock away and change the picture from "well" to
    // "card" within the call itself.
    entry->SetLocked(false);
    EXPECT_FALSE(IsShown("Shell/Lock"));
    EXPECT_EQ(cell.GetInChildren<Sprite>()->SpriteName(), "card");
}

}  // namespace
