/*
 * Loads small building definitions that ask for a player level and checks the list that
 * LevelUnlocks::At returns for that level. Each test fills the game data through AddBuilding and
 * then compares the lines from Unlocks, in order.
 */
#include "game/ui/levelup/LevelUnlocks.h"

#include <gmock/gmock.h>

#include "game/foundation/time/DateTimeManager.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

// The tests compare whole lists, so they hold only while no other loaded data unlocks at this
// level.
constexpr int kLevel = 99;

class LevelUnlocksTest : public PlayerFixture {
protected:
    void AddBuilding(const char* name, const char* category, const char* cost = R"(<coin amount="5"/>)",
                     const char* type = "Limited", int level = kLevel) {
        GameData::Load(fmt::format(R"(<buildingItem id="{}" name="{}" category="{}" itemType="{}"><cost>{}</cost>
              <requirements><playerLevelRequirement level="{}"/></requirements></buildingItem>)",
                                   ++lastId, name, category, type, cost, level));
    }

    /// "name picture tooltip count" for each.
    static std::vector<std::string> Unlocks() {
        std::vector<std::string> lines;
        // An empty tooltip leaves two spaces in a row, as in "Oven Oven  0".
        for (const LevelUnlock& unlock : LevelUnlocks::At(kLevel, NowUtc())) {
            lines.push_back(
                fmt::format("{} {} {} {}", unlock.nameId, unlock.item->Name(), unlock.toolTipId, unlock.count));
        }
        return lines;
    }

    // Raised before use, so the first building gets 9001. Names may repeat within a test, ids may
    // not.
    int lastId = 9000;
};

TEST_F(LevelUnlocksTest, DecorationsShareOneEntryThatShowsTheDearest) {
    AddBuilding("Bench", "Outdoor", R"(<coin amount="9000"/>)");
    AddBuilding("Fountain", "Outdoor", R"(<cash amount="1"/>)");
    AddBuilding("Lamp", "Indoor", R"(<cash amount="1"/>)");
    AddBuilding("Oven", "Workstation");
    AddBuilding("Grill", "Workstation", R"(<coin amount="5"/>)", "Permanent");
    AddBuilding("Wok", "Workstation", R"(<coin amount="5"/>)", "Limited", kLevel - 1);
    // Bench, Fountain and Lamp make the count of 3. One cash outranks 9000 coins, and of the two
    // that cost one cash the earlier is shown. Grill is Permanent and Wok asks for level 98, so
    // neither is listed.
    EXPECT_THAT(Unlocks(), ElementsAre("Oven Oven  0", "LevelUpNewDecorMultiple Fountain LevelUpNewDecorToolTip 3"));
}

TEST_F(LevelUnlocksTest, ALoneDecorationIsNamedByItsToolTip) {
    AddBuilding("Bench", "Outdoor");
    EXPECT_THAT(Unlocks(), ElementsAre("LevelUpNewDecor Bench Bench 0"));
}

TEST_F(LevelUnlocksTest, SixOthersCrowdTheDecorationsOut) {
    // Added first and still left out, so the order of loading does not save it.
    AddBuilding("Bench", "Outdoor");
    for (int i = 0; i < 6; ++i) {
        AddBuilding("Oven", "Workstation");
    }
    EXPECT_EQ(Unlocks(), std::vector<std::string>(6, "Oven Oven  0"));
}

}  // namespace
