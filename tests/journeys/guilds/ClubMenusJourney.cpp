#include "app/LocalBackend.h"
#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/items/LocalPlayer.h"
#include "tests/support/Journey.h"

namespace {

/// A club of the neighbours, put straight into the server's store. Gives its id.
std::string SeedClub(LocalBackend& backend, const char* name, const char* type, const char* leader) {
    std::string id;
    backend.server.WithStore([&](Backend::Store& store) {
        const JsonValue body = JsonValue::Object({{"description", "Neighbours who cook"},
                                                  {"membershipType", type},
                                                  {"playstyle", "RELAXED"},
                                                  {"logo", 3},
                                                  {"logoBg", 4},
                                                  {"leagueId", 495001},
                                                  {"langId", "en"}});
        id = *Backend::Clubs::Create(store, name, body, leader, 1);
    });
    return id;
}

class ClubMenusJourney : public Journey {
protected:
    /// Where the club hut's arch will lead.
    void OpenClubs() {
        Menus::guildMenu->ShowMyGuildPanel();
        WaitUntilAtRest();
        game.Wait(1);
    }

    static GuildManager& Clubs() { return *GuildManager::Instance(); }
};

}  // namespace

TEST_F(ClubMenusJourney, APlayerFoundsAClubWithANameAndAnEmblemAndLeavesIt) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenClubs();
    EXPECT_THAT(game.Wire("GetPlayerGuildInfo"), testing::SizeIs(1));
    game.Tap("Found a club");
    game.WaitFor("CreateGuildMenu/Name/Input");
    game.Tap("CreateGuildMenu/Name/Input");
    game.Type("Pancake Pals");
    game.Tap("CreateGuildMenu/Emblem");
    game.WaitFor("CreateEmblemMenu/Ok");
    game.Tap("CreateEmblemMenu/Pictures/Next");
    game.Tap("CreateEmblemMenu/Ok");
    WaitUntilAtRest();
    game.Tap("CreateGuildMenu/Create");
    game.WaitFor("GuildCreatedMenu");
    EXPECT_EQ(Player().Coins(), 4000) << "the cost drops once the server has answered";
    EXPECT_EQ(game.TextOf("GuildCreatedMenu/Name"), "Pancake Pals");
    game.Tap("GuildCreatedMenu/Ok");
    game.WaitFor("MyGuild/Current");
    EXPECT_EQ(game.TextOf("MyGuild/Current/Detail/Card/Name"), "Pancake Pals");

    game.Tap("MyGuild/Current/Buttons/Leave");
    game.WaitFor("GuildConfirmMenu");
    EXPECT_EQ(game.TextOf("GuildConfirmMenu/Message"), "You are the last one here: the club closes when you leave.");
    game.Tap("GuildConfirmMenu/Yes");
    game.WaitFor("MyGuild/NoGuild");
    EXPECT_FALSE(Clubs().IsPlayerInGuild());
}

TEST_F(ClubMenusJourney, ANameTooShortOrRudeKeepsTheMenuOpenWithoutARequest) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenClubs();
    game.Tap("Found a club");
    game.WaitFor("CreateGuildMenu/Name/Input");
    game.Tap("CreateGuildMenu/Name/Input");
    game.Type("  P🥞  ");
    game.Tap("CreateGuildMenu/Create");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("CreateGuildMenu/Name/Invalid"));
    EXPECT_EQ(game.TextOf("CreateGuildMenu/Name/Invalid"), "At least 3 letters, please.");
    EXPECT_THAT(game.Wire("CreateGuild"), testing::IsEmpty());
}

TEST_F(ClubMenusJourney, AnOpenClubOfTheNeighboursIsFoundByItsStyleAndJoined) {
    EnterWorld({.level = 10, .coins = 5000});
    const std::string kitchen = SeedClub(GetBackend(), "Mei's Kitchen", "OPEN", "townMei");
    const std::string diner = SeedClub(GetBackend(), "Dev's Diner", "APPLY", "townDev");
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Mei's Kitchen");
    game.Tap("Dev's Diner");
    game.WaitFor("SearchDetail/Buttons/Apply");
    EXPECT_FALSE(game.Shows("SearchDetail/Buttons/Join"));
    game.Tap("SearchDetail/Buttons/Apply");
    game.WaitFor("Applied");
    EXPECT_TRUE(Clubs().HasPlayerAnApplicationForGuild(Player().userId, diner));
    game.Tap("SearchDetail/Buttons/Back");
    game.Tap("Mei's Kitchen");
    game.Tap("SearchDetail/Buttons/Join");
    game.WaitFor("MyGuild/Current");
    ASSERT_TRUE(Clubs().IsPlayerInGuild());
    EXPECT_EQ(Clubs().PlayerGuild()->guildId, kitchen);
    EXPECT_TRUE(Clubs().ApplicationsToOtherGuilds().empty()) << "joining forgets the applications";

    game.Tap("MyGuild/Current/Detail/Card/Leagues");
    game.WaitFor("LeagueTrophiesMenu");
    EXPECT_EQ(game.TextOf("LeagueTrophiesMenu/LeagueName"), "Bronze League");
    const auto lit = [this] {
        int count = 0;
        for (const LeaguePointEntry* pip : game.Object("LeagueTrophiesMenu").GetAllInChildren<LeaguePointEntry>()) {
            count += pip->Object()->FindChild("Lit")->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(game.Object("LeagueTrophiesMenu/Bar/Up").ChildCount(), 3) << "one pip up to the promotion";
    EXPECT_EQ(lit(), 0) << "a new club has no league experience";
    game.PressKey(Key::Escape);
    game.WaitFor("MyGuild/Current");
}
