#include "engine/base/Json.h"
#include "game/debug/fakes/FakeGuildService.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

// Clears the shared clubs and league overrides on both sides of a test, since the checks on the
// store's size count from zero. The player's id is fixed so that it can be looked for among a
// club's members.
class FakeGuildServiceTest : public PlayerFixture {
protected:
    FakeGuildServiceTest() {
        FakeGuildService::guilds().Clear();
        FakeGuildService::overrideLeagueId() = 0;
        FakeGuildService::overrideLeagueExp() = 0;
        player.userId = "me";
    }
    ~FakeGuildServiceTest() override {
        FakeGuildService::guilds().Clear();
        FakeGuildService::overrideLeagueId() = 0;
        FakeGuildService::overrideLeagueExp() = 0;
    }

    FakeGuildService service;
};

// Two different requests must name the same five clubs in the same order, and the store still
// holds five after the second.
TEST_F(FakeGuildServiceTest, WithoutAClubThePlayerHasFiveApplicationsToTheSameClubs) {
    std::vector<std::string> first;
    service.GetPlayerGuildInfo([&](GuildResponseNode& answer) {
        for (const GuildApplicationNode* application : answer.guildApplications) {
            first.push_back(*application->guildId);
        }
    });
    ASSERT_EQ(first.size(), 5U);
    EXPECT_EQ(FakeGuildService::guilds().At(first[4])->name, "Fake Application Guild4");
    std::vector<std::string> again;
    service.GetGuildApplications([&](GuildApplicationsResponseNode& answer) {
        for (const GuildApplicationNode* application : answer.guildApplications) {
            again.push_back(*application->guildId);
        }
    });
    EXPECT_EQ(again, first);
    EXPECT_EQ(FakeGuildService::guilds().Size(), 5);
}

TEST_F(FakeGuildServiceTest, TheGroupNamesThePlayersClubOnACopyAndLeavesTheStoredClubsAlone) {
    // An empty callback is accepted where the answer doesn't matter.
    service.JoinGuild("7", {});
    ASSERT_NE(service.PlayerGuild(), nullptr);
    EXPECT_EQ(service.PlayerGuild()->members.back(), "me");
    std::vector<std::string> ids;
    // Two rounds show that answering once doesn't alter what the next answer is built from. The
    // list is cleared each time, so the size below is that of the second answer.
    for (int call = 0; call < 2; ++call) {
        ids.clear();
        service.GetGuildGroup([&](GuildGroupResponseNode& answer) {
            EXPECT_EQ(answer.guildGroupId, "FakeGuildGroupID-01");
            for (const GuildSummaryNode* guild : answer.guilds) {
                ids.push_back(*guild->id);
            }
        });
    }
    ASSERT_EQ(ids.size(), 20U);
    // The player's club stands in one place of the answer, besides its own.
    EXPECT_GE(std::ranges::count(ids, "7"), 1);
    // A club's id must still equal the key it is stored under. Writing the player's club into a
    // stored node instead of a copy would break this for one of the twenty.
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(*FakeGuildService::guilds().At(std::to_string(index))->id, std::to_string(index));
    }
}

TEST_F(FakeGuildServiceTest, AJoinedClubIsReportedInALeagueThatTheGameDataKnow) {
    // Also guards the call to back() below, which needs a list that isn't empty.
    ASSERT_FALSE(LeagueDatabase::Instance().leagueDescriptions().empty());
    const auto known = [](int leagueId) { return DescriptionDatabase::FindDescription<LeagueDescription>(leagueId); };
    // League 0 stands for a club without a usable league and must be replaced by a known one. The
    // last league of the game data is a real one and must be kept.
    for (const int ownLeague : {0, LeagueDatabase::Instance().leagueDescriptions().back()->id}) {
        // Leaving the club and clearing the override keep the first round's league from deciding
        // the second.
        FakeGuildService::overrideLeagueId() = 0;
        service.LeaveGuild({});
        service.GetOrMakeGuild("7")->leagueId = ownLeague;
        service.JoinGuild("7", {});
        ASSERT_NE(service.PlayerGuild(), nullptr);
        EXPECT_NE(known(service.PlayerGuild()->leagueId), nullptr) << "a club of league " << ownLeague;
        if (ownLeague != 0) {
            EXPECT_EQ(service.PlayerGuild()->leagueId, ownLeague) << "the club keeps its own league";
        }
        int reported = 0;
        service.GetPlayerGuildInfo([&](GuildResponseNode& answer) { reported = answer.guild->leagueId; });
        EXPECT_EQ(reported, service.PlayerGuild()->leagueId);
        int snapshotLeague = 0;
        // The snapshot is built by another request, so its league has to be compared separately
        // with the one in the player's club info.
        service.GetGuildGroupSnapshot(
            0, 0, [&](GuildGroupSnapshotResponseNode& snapshot) { snapshotLeague = snapshot.leagueId; });
        EXPECT_EQ(snapshotLeague, reported) << "the prize of the club's event is paid in its league";
    }
}

TEST_F(FakeGuildServiceTest, AFullClubTakesNobody) {
    // With no managers, the twenty members are the whole club, and one more is refused. The answer
    // carries error 508 and the player stays without a club.
    GuildNode* guild = service.GetOrMakeGuild("full");
    guild->managers = {};
    guild->members = std::vector<std::string>(20, "someone");
    int code = 0;
    service.JoinGuild("full", [&](GuildResponseNode& answer) { code = answer.error ? answer.error->errorCode : 0; });
    EXPECT_EQ(code, 508);
    EXPECT_EQ(service.PlayerGuild(), nullptr);
}

// Rank 3 puts the player's club at index 2 of the scores, with the club before it on at least as
// many points. Taking a snapshot sets the rank back to 0, so a forced rank counts for one answer.
TEST_F(FakeGuildServiceTest, TheSnapshotRankIsUsedOnce) {
    FakeGuildService::guildGroupSnapshotRank() = 3;
    Ptr<GuildGroupSnapshotResponseNode> answer;
    // Holding the node in a Ptr keeps it usable after the callback has returned.
    service.GetGuildGroupSnapshot(0, 0, [&](GuildGroupSnapshotResponseNode& snapshot) { answer = &snapshot; });
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->guildScores.size(), 20u);
    EXPECT_EQ(answer->guildScores[2]->id, "42");
    EXPECT_GE(answer->guildScores[1]->points, answer->guildScores[2]->points);
    EXPECT_EQ(answer->guildId, "42");
    EXPECT_EQ(FakeGuildService::guildGroupSnapshotRank(), 0);
}

// The first search finds nothing stored and makes eight clubs. The second is answered from those,
// which is why the store doesn't grow.
TEST_F(FakeGuildServiceTest, ASearchTakesStoredClubsOfTheLanguageFirst) {
    int found = 0;
    service.SearchForGuilds("any", "es",
                            [&](GuildsResponseNode& answer) { found = static_cast<int>(answer.guilds.size()); });
    EXPECT_EQ(found, 8);
    EXPECT_EQ(FakeGuildService::guilds().Size(), 8);
    service.SearchForGuilds("any", "es",
                            [&](GuildsResponseNode& answer) { EXPECT_EQ(answer.guilds.front()->langId, "es"); });
    EXPECT_EQ(FakeGuildService::guilds().Size(), 8);
}

}  // namespace
