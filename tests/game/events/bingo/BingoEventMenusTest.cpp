/*
 * Checks what two bingo menus show. The first takes finished rewards and a line count straight
 * from the test, and the second depends on the event manager and on which events the game data
 * holds.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoEventRewardMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/rewards/LootCoinReward.h"
#include "tests/support/MenuFixture.h"

namespace {

using BingoEventMenus = MenuFixture;

TEST_F(BingoEventMenus, FourLinesShowTheBadgeAndTheShareOfThreeAtMost) {
    // Coins and experience are multiplied by three lines at most, however many the board completed.
    BingoEventBoardRewardMenu::Create({Make<LootCoinReward>(300)}, 4);
    // Gives the menu's opening time to finish before its texts and the collect button are read.
    Run(5);
    EXPECT_EQ(TextOf("BingoEventBoardRewardMenu/Tray/Rewards/BoardRewardEntry/Badge/Label"), "x3");
    // The reward of 300 is shown as its share before multiplying: 300 / 3 = 100 beside the badge
    // "x3", although four lines were passed in.
    EXPECT_EQ(TextOf("BingoEventBoardRewardMenu/Tray/Rewards/BoardRewardEntry/Label"), "100");
    EXPECT_TRUE(IsShown("BingoEventBoardRewardMenu/Collect"));
}

TEST_F(BingoEventMenus, WithNoFairToComeTheMenuSaysSoInsteadOfCountingDown) {
    // The descriptions go before the manager is created, so it never sees a planned event.
    DescriptionDatabase::RemoveAllDescriptions(
        [](const Description& description) { return dynamic_cast<const BingoEventItemDescription*>(&description); });
    SceneObject::Create("Bingo")->Add<BingoEventManager>();
    Run();
    BingoEventMenu::Create();
    Run(1);
    // The expected text is fetched by key, so the check does not depend on the language's wording.
    EXPECT_EQ(TextOf("BingoEventMenu/Inactive/Details/Countdown"),
              Utils::LocalizationUtils::Get("GuildEventBoardNoEventText"));
    EXPECT_FALSE(IsShown("BingoEventMenu/Inactive/Details/When")) << "no day for what is not planned";
}

}  // namespace
