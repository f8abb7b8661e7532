/*
 * Checks the server settings before and after game data is loaded, and the timeout that requests
 * take from them.
 */
#include "game/server/ServerSettings.h"

#include <gtest/gtest.h>

#include "game/server/journal/BatchRequests.h"
#include "tests/support/GameDataFixture.h"

TEST(ServerSettings, FollowTheGameDataOnceTheyAreLoaded) {
    EXPECT_FALSE(ServerSettings().isGameEnabled);
    const ValidationRequest madeEarlier;

    GameData::Load(R"(
        <serverSettings id="800001" gameEnabled="true" requestTimeoutDuration="20" maxBatchSize="many"/>)");
    EXPECT_TRUE(ServerSettings().isGameEnabled);
    // "many" is not a number, so the default of 20 stands.
    EXPECT_EQ(ServerSettings().maxBatchSize, 20);
    EXPECT_EQ(ServerSettings().minutesPausedBeforeGameReload, 30);
    EXPECT_EQ(ValidationRequest().TimeoutDuration(), 20);
    // A request keeps the timeout it was made with, here 15.
    EXPECT_EQ(madeEarlier.TimeoutDuration(), 15);
}
