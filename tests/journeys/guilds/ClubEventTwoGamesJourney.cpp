/*
 * Takes one club through its event in two players' games by turns: Ada founds it and serves an
 * order, Ben joins and serves another, then Ada returns. The points that each order gives back are
 * kept and compared with the club's total and with the other member's row on the board. The
 * journal is flushed after each order, before the next game or reading asks the server.
 */
#include <gmock/gmock.h>

#include <string>

#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "tests/support/OpenClub.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"

namespace {

constexpr int kBoard = 250310;
/// From the driver's Monday morning into the club event's window, which opens at noon.
constexpr double kToTheWindow = 2 * 3600 + 60;

using TownRoads::ClubCook;

/// Ben's names hold an escape, a per cent sign and mark-up, which the standings show as he typed them.
constexpr const char* kBensFirstName = R"(Ben\nny)";
// Raw strings keep the backslashes as characters: the first name is seven characters long with no
// line break in it, and this one ends in a backslash and a per cent sign.
constexpr const char* kBensLastName = R"([FF0000]50\%)";

// Names each avatar component that the player's items hold. With none of them nothing would
// change, which the test's check of GetFullName catches.
void NameBen(LocalPlayer& player) {
    for (PlayerAvatarComponent* avatar : player.FindItemComponents<PlayerAvatarComponent>()) {
        avatar->SetFirstName(kBensFirstName);
        avatar->SetLastName(kBensLastName);
    }
}

class ClubEventTwoGamesJourney : public TwoGames {
protected:
    void AtRest() { Game().Wait(1.5); }

    /// Asks the server for the club again, as the club's screens do.
    Guild& ClubAsTheServerHasIt() {
        // The answer comes later, so PlayerGuild is read only once the request is over; sooner, it
        // could still hold the points from before. The result is dereferenced, so the player must
        // be in a club.
        GuildManager::Instance()->GetPlayerGuildInfo();
        Game().WaitUntil([] { return !GuildManager::Instance()->IsGettingPlayerGuildInfo(); }, "the club");
        return *GuildManager::Instance()->PlayerGuild();
    }

    /// The points of the other member's row on the club event's members board.
    std::string OtherMembersPoints() {
        TownRoads::TapBuilding(Game(), kBoard);
        Game().WaitFor("GuildEventBoardMenu/Active/Orders/Leaderboard");
        AtRest();
        Game().Tap("GuildEventBoardMenu/Active/Orders/Leaderboard");
        Game().WaitFor("EventGroup/Active/MembersTab");
        AtRest();
        Game().Tap("EventGroup/Active/MembersTab");
        Game().WaitFor("Members/List/View/Grid/EventMemberRow/Points/Label", 20);
        AtRest();
        EXPECT_FALSE(Game().Shows("Members/Alone")) << "a club of two needs no word on standing alone";
        return Game().TextOf("Members/List/View/Grid/EventMemberRow/Points/Label");
    }

    // Reads the board that OtherMembersPoints leaves open, so call that first in the same game.
    std::string OtherMembersName() { return Game().TextOf("Members/List/View/Grid/EventMemberRow/Name"); }
};

}  // namespace

TEST_F(ClubEventTwoGamesJourney, BothMembersScoreForTheClubAndEachSeesTheOthersPoints) {
    PlayAs(kAda, ClubCook());
    std::string clubId;
    WithStore([&](Backend::Store& store) {
        clubId = Backend::Clubs::Create(store, "Pancake Pals", OpenClubSettings(), UserId(kAda), 1).value_or("");
    });
    ASSERT_FALSE(clubId.empty());
    EXPECT_EQ(ClubAsTheServerHasIt().guildId, clubId);
    Game().Skip(kToTheWindow);
    TownRoads::StartClubEvent(Game());
    const int adaPoints = TownRoads::ServeClubOrder(Game());
    FlushJournal();
    EXPECT_GT(adaPoints, 0);

    PreparedPlayer ben = ClubCook();
    // The old preparation is captured by value because this assignment replaces it: called through
    // a reference to ben, the lambda would call itself without end.
    ben.prepare = [cook = ben.prepare](LocalPlayer& player) {
        cook(player);
        NameBen(player);
    };
    PlayAs(kBen, ben);
    const std::string bensName = Player().GetFullName();
    ASSERT_EQ(bensName, std::string(kBensFirstName) + " " + kBensLastName);
    WithStore([&](Backend::Store& store) {
        Backend::Clubs::AddMember(store, clubId, UserId(kBen), Backend::ClubRanks::kMember, 2);
    });
    EXPECT_EQ(ClubAsTheServerHasIt().guildId, clubId);
    TownRoads::StartClubEvent(Game());
    const int benPoints = TownRoads::ServeClubOrder(Game());
    FlushJournal();
    EXPECT_GT(benPoints, 0);
    // Had Ada served for 40 points and Ben for 25, both games must read 65 here, with 40 on Ben's
    // board and 25 on Ada's.
    EXPECT_EQ(ClubAsTheServerHasIt().points, adaPoints + benPoints) << "the club's points are its members'";
    EXPECT_EQ(OtherMembersPoints(), std::to_string(adaPoints)) << "Ben sees what Ada served";

    PlayAs(kAda);
    EXPECT_EQ(ClubAsTheServerHasIt().points, adaPoints + benPoints);
    EXPECT_EQ(OtherMembersPoints(), std::to_string(benPoints)) << "and Ada what Ben served";
    EXPECT_EQ(OtherMembersName(), bensName) << "by his name as he typed it";
}
