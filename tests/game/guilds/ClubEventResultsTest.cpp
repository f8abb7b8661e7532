#include <gmock/gmock.h>

#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/server/records/GuildEventNodes.h"
#include "tests/support/MenuFixture.h"

namespace {

using ClubEventResults = MenuFixture;

/// The frozen standings after the club event list the clubs of the group. A club that no other club of its league met
/// stands alone there, and a line under its row says why, rather than an empty band; with rivals the line is gone.
TEST_F(ClubEventResults, SayWhyAClubStandsAloneInItsGroup) {
    struct Case {
        const char* guildScores;
        bool saysAlone;
    };
    const Case cases[] = {
        {R"([{"id":"7","name":"The Harvest Table","points":5938}])", true},
        {R"([{"id":"9","name":"Crumpet Crew","points":6100},{"id":"7","name":"The Harvest Table","points":5938}])",
         false},
    };
    for (const Case& one : cases) {
        const auto snapshot = Utils::JsonNode::Create<GuildGroupSnapshotResponseNode>(
            std::string(R"({"guildId":"7","leagueId":495001,"playerScores":[],"guildScores":)") + one.guildScores +
            "}");
        GuildEventResultLeaderboardMenu::Create(nullptr, snapshot.Get());
        Run(1);
        EXPECT_TRUE(IsShown("GuildEventResultLeaderboardMenu/Clubs/List/View/Grid/EventClubRow")) << one.guildScores;
        EXPECT_EQ(IsShown("GuildEventResultLeaderboardMenu/Clubs/Alone"), one.saysAlone) << one.guildScores;
        if (one.saysAlone) {
            EXPECT_THAT(TextOf("GuildEventResultLeaderboardMenu/Clubs/Alone"), testing::HasSubstr("No other club"));
        }
        Tap("GuildEventResultLeaderboardMenu/Ok");
        Run(1);
    }
}

}  // namespace
