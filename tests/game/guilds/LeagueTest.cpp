/*
 * Checks how a league turns a final rank into loot, and how league experience moves a club between
 * leagues. Both tests load the same two leagues. The first reads one league on its own, while the
 * second goes through the database, which has to know both to find a neighbour.
 */
#include <gmock/gmock.h>

#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "tests/support/GameDataFixture.h"

namespace {

// The loot ranks stand as 4, 1, 2, so a lookup that trusts the order of the data fails.
const char* const kLeagues = R"(
    <league id="495001" level="1" promoteExpThreshold="3"/>
    <league id="495002" level="2" demoteExpThreshold="-2" promoteExpThreshold="3">
      <guildLoots>
        <loot rank="4"><entry><leagueExp count="-1"/></entry></loot>
        <loot rank="1"><entry><leagueExp count="4"/></entry></loot>
        <loot rank="2"><entry><coin amount="5"/></entry></loot>
      </guildLoots>
      <prizeLoots id="495011"><loot rank="1"><entry><cash amount="5"/></entry></loot></prizeLoots>
    </league>)";

}  // namespace

TEST(Leagues, ALootPaysItsRankAndEveryWorseOneUpToTheNext) {
    GameData::Load(kLeagues);
    const LeagueDescription& silver = *GameData::Find<LeagueDescription>(495002);
    EXPECT_EQ(silver.GetRewardLeagueExp(1), 4);
    EXPECT_EQ(silver.GetRewardLeagueExp(3), 0) << "the entry of rank 2 pays no league experience";
    // Rank 3 has no loot of its own and takes that of 2; likewise 9 takes that of 4, while 0 comes
    // before rank 1 and gets none.
    EXPECT_EQ(silver.GetGuildLootDescription(3)->rank, 2);
    EXPECT_EQ(silver.GetRewardLeagueExp(9), -1);
    EXPECT_EQ(silver.GetGuildLootDescription(0), nullptr);
    EXPECT_NE(silver.GetPrizeLootDescription(7, 495011), nullptr);
    EXPECT_EQ(silver.GetPrizeLootDescription(1, 55), nullptr) << "a table that the league lacks";
}

TEST(Leagues, ExperienceMovesAClubUpOrDownWhereThereIsALeague) {
    GameData::Load(kLeagues);
    LeagueDatabase::RemoveInstances();
    LeagueDatabase& leagues = LeagueDatabase::Instance();
    LeagueDescription& bronze = *leagues.GetLeagueDescription(1);
    LeagueDescription& silver = *leagues.GetLeagueDescription(2);
    // 2 + 4 = 6 stops at the threshold of 3, just as -1 - 5 = -6 stops at -2 below.
    EXPECT_EQ(bronze.GetNewLeagueExp(2, 4), 3);
    EXPECT_EQ(leagues.GetNewLeague(bronze, 3)->id, 495002);
    EXPECT_EQ(silver.GetNewLeagueExp(-1, -5), -2);
    EXPECT_EQ(leagues.GetNewLeague(silver, -2)->id, 495001);
    EXPECT_EQ(leagues.GetNewLeague(silver, 3)->id, 495002) << "the top league keeps a club that reaches its top";
    EXPECT_FALSE(leagues.HasNextLeague(silver));
    EXPECT_TRUE(leagues.HasPrevLeague(silver));
}
