#include "engine/scene/SceneObject.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"

namespace {

constexpr int kHut = 250303;
constexpr int kArch = 250304;

class ClubHutJourney : public Journey {
protected:
    static Building* Find(int kind) { return TownRoads::FindBuilding(kind); }
    void TapBuilding(int kind) { TownRoads::TapBuilding(game, kind); }
};

}  // namespace

TEST_F(ClubHutJourney, TheBuiltHutPutsUpItsArchWhichLeadsToTheClubs) {
    EnterWorld({.level = 8, .coins = 3000});
    game.Wait(1);
    ASSERT_NE(Find(kHut), nullptr);
    EXPECT_EQ(Find(kArch), nullptr) << "the arch waits for the hut";
    EXPECT_FALSE(Player().HasBuiltTheFoodClub());
    EXPECT_FALSE(game.Shows("ChatButton")) << "no chat before the hut";
    TapBuilding(kHut);
    game.Tap("BuildableRepairMenu/Build");
    game.WaitFor("BuildableBuildingIndicator");
    game.Skip(900);
    game.WaitUntilGone("BuildableBuildingIndicator");
    TapBuilding(kHut);
    for (int frame = 0; !Find(kHut)->IsBuildingCompleted() && frame < 200; ++frame) {
        Find(kHut)->Object()->Send("OnClick");
        game.Step();
    }
    game.Wait(1);
    EXPECT_TRUE(Player().HasBuiltTheFoodClub());
    EXPECT_TRUE(game.Shows("ChatButton"));
    ASSERT_NE(Find(kArch), nullptr) << "the opened hut puts up its arch";
    EXPECT_THAT(game.Wire("GetPlayerGuildInfo"), testing::Not(testing::IsEmpty()));

    TapBuilding(kArch);
    game.WaitFor("GuildMenu/MyGuild/NoGuild");
    EXPECT_TRUE(game.Shows("Found a club"));

    RestartIntoWorld();
    game.Wait(1);
    EXPECT_NE(Find(kArch), nullptr) << "the arch stands again after a restart";
}
