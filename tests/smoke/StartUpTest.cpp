/*
 * Plays one journey through a restart and checks that id, level and money survive it.
 */
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "tests/support/Journey.h"

namespace {

using StartUp = Journey;

TEST_F(StartUp, LeadsFromAnEmptyFolderIntoTheWorldAndBackAfterARestart) {
    EnterWorld({.level = 3, .coins = 1234, .cash = 56});
    const std::string userId = Player().userId;
    EXPECT_FALSE(userId.empty());

    // 1234 and 6 make the 1240 coins expected below, so money gained during play must be kept too.
    Player().AddCoins(6);
    ValidationManager::Instance()->SetLayoutName(0, "Home");
    EXPECT_THAT(TakeMethods(), testing::Contains("SetLayoutName"));

    RestartIntoWorld();
    EXPECT_EQ(Player().userId, userId);
    EXPECT_EQ(Player().LevelNumber(), 3);
    EXPECT_EQ(Player().Coins(), 1240);
    EXPECT_EQ(Player().Cash(), 56);
}

}  // namespace
