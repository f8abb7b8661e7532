/*
 * Checks how debug menu entries are built from XML and how typed numbers are read. Parsing an
 * entry looks its child elements up in a table of action names, and the entry keeps the resulting
 * action, a tab and any problem met on the way. An entry survives even when no action can be made
 * for it.
 */
#include "game/debug/cheats/PlayerCheats.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/debug/menu/DebugEntry.h"
#include "tests/support/GameDataFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Names are case-sensitive, so AddCoins with 5 is passed over like the unknown element after it.
// The first match is addCoins with 7, and addExp behind it is ignored. Skipped names aren't
// reported as a problem.
TEST(DebugEntriesTest, AnEntryTakesItsFirstKnownActionAndDefaultsItsTab) {
    const auto entry = GameData::Parse<DebugEntryDescription>(
        R"(<debugEntry id="1" name="Coins"><AddCoins amount="5"/><nothing/><addCoins amount="7"/><addExp/></debugEntry>)");
    EXPECT_EQ(entry->category, "Misc");
    const auto* coins = As<AddCoinsDebugDescription>(entry->debug);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->amount, 7);
    EXPECT_TRUE(entry->problem.empty());
}

TEST(DebugEntriesTest, TheLabelIsTheEntrysNameFollowedByItsActionsState) {
    const auto entry = GameData::Parse<DebugEntryDescription>(
        R"(<debugEntry id="1" name="Golden truck" category="View"><toggleGoldenFoodTruck/></debugEntry>)");
    EXPECT_EQ(entry->category, "View");
    EXPECT_EQ(entry->Name(), "Golden truck: Activate");
    As<DebugActionDescription>(entry->debug)->Start();
    EXPECT_EQ(entry->Name(), "Golden truck: Deactivate");
    // A second start switches the truck back, so the toggle doesn't carry over into other tests.
    As<DebugActionDescription>(entry->debug)->Start();
}

// An unknown name and a known action with a bad attribute both end without an action, but the
// second also records why.
TEST(DebugEntriesTest, AnEntryWithoutAUsableActionIsKeptWithoutOne) {
    const auto unknown = GameData::Parse<DebugEntryDescription>(R"(<debugEntry id="1" name="Odd"><odd/></debugEntry>)");
    EXPECT_EQ(unknown->debug, nullptr);
    EXPECT_EQ(unknown->Name(), "Odd");

    const auto refused = GameData::Parse<DebugEntryDescription>(
        R"(<debugEntry id="2" name="Loud"><audioChannelVolume channel="Trumpets"/></debugEntry>)");
    EXPECT_EQ(refused->debug, nullptr);
    EXPECT_THAT(refused->problem, HasSubstr("sound channel"));
}

// Positions are checked as well as names, so inserting an action shifts those after it. The order
// isn't alphabetical: a "skip" name stands at 81, ahead of a "show" name at 89.
TEST(DebugEntriesTest, TheActionTableHoldsTheNinetyNamesInOrder) {
    const std::vector<std::string> names = DebugXmlToTypeMappings::Instance().Names();
    // The staging tool's way in comes after the ninety.
    ASSERT_EQ(names.size(), 91U);
    EXPECT_EQ(names.front(), "addBingoPoints");
    EXPECT_EQ(names[18], "causeAllServerExceptions");
    EXPECT_EQ(names[81], "skipGuildGiftTimerDebugDescription");
    EXPECT_EQ(names[89], "showAvatarShopItem");
    EXPECT_EQ(names.back(), "openStaging");
}

// Commas are dropped wherever they stand after a digit, so "1,5" is 15, but a leading comma is
// refused. A minus may stand on either side or be written as brackets, though not two of these at
// once. Spaces are trimmed at the ends and refused inside. Empty braces mean no number.
TEST(DebugEntriesTest, TypedNumbersReadAsTheDebugFieldsReadThem) {
    const std::vector<std::pair<std::string, std::optional<float>>> cases = {
        {"2", 2.0f},     {" 2.5 ", 2.5f}, {"1,5", 15.0f}, {"1,000.25", 1000.25f},
        {"-3", -3.0f},   {"3-", -3.0f},   {"(4)", -4.0f}, {"$12", 12.0f},
        {"1e2", 100.0f}, {"+7", 7.0f},    {"fast", {}},   {"", {}},
        {"1.2.3", {}},   {"--1", {}},     {"(-1)", {}},   {"1 2", {}},
        {",5", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseDebugNumber(text), expected) << '"' << text << '"';
    }
}

}  // namespace
