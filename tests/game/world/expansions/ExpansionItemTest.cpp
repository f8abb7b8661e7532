/*
 * Checks what a plot of land does for its owner: it keeps a grid of tile ids per layout, brings
 * buildings along and counts towards requirements. Changes are made on the live item, then read
 * from the journal or from a player reloaded from the record. The last two tests look at
 * descriptions alone.
 */
#include "game/world/expansions/ExpansionItem.h"

#include <gmock/gmock.h>

#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemLayout.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/OwnExpansionRequirement.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

using ExpansionItemTest = PlayerFixture;

TEST_F(ExpansionItemTest, TilesAreJournalledOnceAndComeBackWithTheRecord) {
    auto* land = As<ExpansionItem>(Give(15001));
    EXPECT_THAT(Reloaded()->FindItemWithType<ExpansionItem>()->Layouts(), testing::IsEmpty());

    EXPECT_TRUE(land->TrySaveTiles(2, {0, 999999, 7}));
    // Saving the same ids again changes nothing, so it returns false and adds no second journal
    // entry.
    EXPECT_FALSE(land->TrySaveTiles(2, {0, 999999, 7}));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SaveTileGrid"));
    // Of five parts, two are empty and one is no number; they come back as the three ids 4,0,5.
    land->DecodeTileIds(1, "4,,x,5,");

    const Ptr<ExpansionItem> reloaded = Reloaded()->FindItemWithType<ExpansionItem>();
    EXPECT_EQ(reloaded->EncodeTileIds(2), "0,999999,7");
    EXPECT_EQ(reloaded->EncodeTileIds(1), "4,0,5");
    EXPECT_EQ(reloaded->EncodeTileIds(3), "");
}

TEST_F(ExpansionItemTest, LandBringsItsBuildingsUnlessItIsAnInitialOne) {
    GameData::Load(R"(<expansion id="15900" x="20" y="30" width="5" height="5">
        <addItems><building itemId="226001" x="1" y="2"/><building itemId="7"/></addItems></expansion>)");
    const auto twoPlots = GameData::Parse<Requirements::OwnExpansionRequirement>(R"(<r count="2"/>)");

    // An initial plot is added bare. The building comes with the Give below, offset by the land's
    // corner: 20 + 1, 30 + 2.
    player.AddItem(GameData::Parse<InitialExpansionDescription>(R"(<expansion itemId="15900"/>)")->CreateItem());
    EXPECT_FALSE(player.OwnsItem(226001));
    EXPECT_FALSE(twoPlots->IsSatisfied());

    Give(15900);
    EXPECT_EQ(player.FindItemWithType<Item::BuildingItem>()->GetDefaultLayout()->gridPosition, (GridPosition{21, 32}));
    EXPECT_TRUE(twoPlots->IsSatisfied());
}

TEST_F(ExpansionItemTest, TheRealExpansionsTileTheTown) {
    std::vector<GridPosition> cells;
    for (const ExpansionDescription* land : DescriptionDatabase::FindDescriptions<ExpansionDescription>()) {
        std::ranges::copy(land->bounds.GetGridPositions(), std::back_inserter(cells));
    }
    // Sorted by x, then y, as GetGridPositions lists them, so a gap or a doubled cell breaks the
    // equality.
    std::ranges::sort(cells, {}, [](GridPosition cell) { return std::pair(cell.x, cell.y); });
    EXPECT_EQ(cells, GridRect(0, 0, 42, 48).GetGridPositions());
}

TEST_F(ExpansionItemTest, TheSignsAnimationIsReadAsAnElementAndWrittenAsAnAttribute) {
    const auto land = GameData::Parse<ExpansionDescription>(
        R"(<expansion x="1" y="2" width="3" height="4" animateSign="true"><animateSign>true</animateSign></expansion>)");
    // The input holds both forms, so this alone does not tell which was read; the reparse at the
    // end does.
    EXPECT_TRUE(land->animateSign);
    const std::string written = GameData::Write(*land, "expansion");
    EXPECT_THAT(written, testing::HasSubstr(R"(animateSign="true")"));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("<animateSign>")));
    EXPECT_FALSE(GameData::Parse<ExpansionDescription>(written)->animateSign) << "the attribute alone is not read";
}
