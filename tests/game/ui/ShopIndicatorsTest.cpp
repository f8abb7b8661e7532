/*
 * Registers twelve shop items in one category and checks the number and the marker on that
 * category's indicator as the player's unseen items change.
 */
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "tests/support/MenuFixture.h"

namespace {

using ShopIndicatorsTest = MenuFixture;

TEST_F(ShopIndicatorsTest, ATabCountsKeyItemsAndUnseenOnesUpToItsCap) {
    std::vector<int> ids;
    for (int id = 990001; id <= 990012; ++id) {
        const auto item = Make<ShopItemDescription>();
        item->id = id;
        item->category = ItemCategory::FurColor;
        // The list is empty only in the first round, so one item of the twelve is a key item.
        item->keyItemShopIndicator = ids.empty();
        DescriptionDatabase::RegisterDescription(item);
        ids.push_back(id);
    }
    Build("<object name='Probe' from='UI/Indicators/KeyItemCategoryIndicator' itemCategories='FurColor'/>");
    Run();
    EXPECT_EQ(TextOf("Probe/Marker/Count"), "1");
    EXPECT_TRUE(IsShown("Probe/Marker/Key") && !IsShown("Probe/Marker/New"));

    // Twelve unseen items show as 9, the cap. Once they are viewed, the key item alone is left to
    // count.
    player.UpdateBadgedItems(ids, {});
    EXPECT_EQ(TextOf("Probe/Marker/Count"), "9");
    player.SetBadgedItemsViewed(ids);
    EXPECT_EQ(TextOf("Probe/Marker/Count"), "1");
}

}  // namespace
