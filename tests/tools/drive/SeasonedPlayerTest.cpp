#include <gmock/gmock.h>

#include "app/LocalBackend.h"
#include "backend/store/MarketSales.h"

#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/social/relationships/RelationshipItem.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/SeasonedPlayer.h"

namespace {

using SeasonedPlayerJourney = Journey;

/// What each feature's late screens need of him, in one start, and a second start that finds him as he was.
TEST_F(SeasonedPlayerJourney, StartsAClubMemberWithSoldGoodsFriendsAndAPupAndIsMadeOnlyOnce) {
    StartAsSeasonedPlayer(game);
    EXPECT_EQ(Player().Level()->level, 15);
    EXPECT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    game.WaitUntil([] { return TradingManager::Instance()->GetPlayerCompleteSalesCount() == 1; }, "the sold flour");
    EXPECT_TRUE(TradingManager::Instance()->HasPlayerSales()) << "the lemons are still on offer";
    EXPECT_EQ(Player().GetRelationshipItem()->GetNonNpcRelationshipAmount(), 4);
    EXPECT_EQ(TownRoads::PetOfTheTown().Name().value_or(""), "Rex");

    game.Restart();
    StartAsSeasonedPlayer(game);
    EXPECT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    game.WaitUntil([] { return TradingManager::Instance()->GetPlayerCompleteSalesCount() == 1; }, "the sold flour");
    int sales = 0;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        sales = static_cast<int>(Backend::MarketSales::OfSeller(store, Player().userId).size());
    });
    EXPECT_EQ(sales, 2) << "nothing more was put up for him";
}

}  // namespace
