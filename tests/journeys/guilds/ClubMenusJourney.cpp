/*
 * Plays through the club menus by taps and typing on named objects, and compares three views of
 * the same step: the texts and rectangles on the screen, the requests recorded by game.Wire, and
 * the state of GuildManager and the local server's store. Many tests write clubs, members or
 * scores straight into the store, and the game learns of these when it next asks the server. For
 * this reason the order of seeding, asking and opening a panel matters, and waits stand between a
 * tap and the checks that depend on it. League results are instead handed to their menu directly,
 * built from records made in the test.
 */
#include <optional>

#include <fmt/format.h>

#include "app/LocalBackend.h"
#include "backend/Switches.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/guilds/menus/GuildLeaderboards.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tests/support/OpenClub.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// A club of the neighbours, put straight into the server's store. Gives its id.
std::string SeedClub(LocalBackend& backend, const char* name, const char* type, const char* leader,
                     const char* playstyle = "RELAXED") {
    // The id leaves the callback by reference, so this relies on WithStore having run the callback
    // by the time it returns.
    std::string id;
    backend.server.WithStore([&](Backend::Store& store) {
        const JsonValue body = JsonValue::Object({{"description", "Neighbours who cook"},
                                                  {"membershipType", type},
                                                  {"playstyle", playstyle},
                                                  {"logo", 3},
                                                  {"logoBg", 4},
                                                  {"leagueId", 495001},
                                                  {"langId", "en"}});
        // The result is dereferenced at once, so callers must pass a name for which Create gives
        // an id. The tests use a different name for each club that exists at the same time.
        id = *Backend::Clubs::Create(store, name, body, leader, 1);
    });
    return id;
}

class ClubMenusJourney : public Journey {
protected:
    /// Where the club hut's arch will lead.
    void OpenClubs() {
        // Opens the panel through the menu object instead of a walk through the town, then lets it
        // settle, so that callers can tap and measure straight away.
        Menus::guildMenu->ShowMyGuildPanel();
        WaitUntilAtRest();
        game.Wait(1);
    }

    static GuildManager& Clubs() { return *GuildManager::Instance(); }

    /// On the screen: the object's own widget.
    Rect RectOf(const char* target) const {
        const Widget* widget = game.Object(target).Get<Widget>();
        // An object without a widget gives an empty rectangle instead of a null access, so a
        // position check on such an object compares zeros.
        return widget ? widget->WorldRect() : Rect();
    }

    /// The bar's trophy stands as far from the first pip on each side as the pips stand from each other.
    void ExpectTheTrophyClearOfThePips(const std::string& bar) const {
        // World rectangles are compared along x here: the pips of Up run to the right of the
        // trophy and those of Down to its left.
        const Rect trophy = RectOf((bar + "/Zero").c_str());
        const auto pip = [&](const std::string& side, int point) {
            // Pips are named by their point plus 100 in three digits, which keeps the names of
            // negative points plain: point 1 is 101, point -1 is 099 and point -2 is 098.
            return RectOf(fmt::format("{}/{}/{:03}/Unlit", bar, side, point + 100).c_str());
        };
        // The gap between the first two upper pips is the measure for both sides, so the bar needs
        // at least two pips in Up. The checks below allow one unit less for rounding.
        const float between = pip("Up", 2).Min().x - pip("Up", 1).Max().x;
        EXPECT_GE(pip("Up", 1).Min().x - trophy.Max().x, between - 1) << bar;
        // A bar may have no pips below zero, as in the bronze league, and then there is no pip 099
        // to look up.
        if (game.Object((bar + "/Down").c_str()).ChildCount() > 0) {
            EXPECT_GE(trophy.Min().x - pip("Down", -1).Max().x, between - 1) << bar;
        }
    }
};

}  // namespace

TEST_F(ClubMenusJourney, APlayerFoundsAClubWithANameAndAnEmblemAndLeavesIt) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenClubs();
    // Opening the panel must cost a single request for the club's info. The count is taken here,
    // before founding and leaving can add requests of their own.
    EXPECT_THAT(game.Wire("GetPlayerGuildInfo"), testing::SizeIs(1));
    game.Tap("Found a club");
    game.WaitFor("CreateGuildMenu/Name/Input");
    game.Tap("CreateGuildMenu/Name/Input");
    game.Type("Pancake Pals");
    game.Tap("CreateGuildMenu/Emblem");
    game.WaitFor("CreateEmblemMenu/Ok");
    // Moves on from the first picture, so the emblem menu is left with a choice made in it and not
    // just opened and closed.
    game.Tap("CreateEmblemMenu/Pictures/Next");
    game.Tap("CreateEmblemMenu/Ok");
    WaitUntilAtRest();
    game.Tap("CreateGuildMenu/Create");
    game.WaitFor("GuildCreatedMenu");
    // Founding costs 1000 coins, so 5000 become 4000. The check waits for GuildCreatedMenu, which
    // stands for the server's answer.
    EXPECT_EQ(Player().Coins(), 4000) << "the cost drops once the server has answered";
    EXPECT_EQ(game.TextOf("GuildCreatedMenu/Name"), "Pancake Pals");
    game.Tap("GuildCreatedMenu/Ok");
    game.WaitFor("MyGuild/Current");
    EXPECT_EQ(game.TextOf("MyGuild/Current/Detail/Card/Lines/Name"), "Pancake Pals");

    game.Tap("MyGuild/Current/Buttons/Leave");
    game.WaitFor("GuildConfirmMenu");
    // The question depends on the size of the club: the founder is its one member, so leaving
    // closes it, and the text has to warn of that.
    EXPECT_EQ(game.TextOf("GuildConfirmMenu/Message"), "You are the last one here: the club closes when you leave.");
    game.Tap("GuildConfirmMenu/Yes");
    game.WaitFor("MyGuild/NoGuild");
    EXPECT_FALSE(Clubs().IsPlayerInGuild());
}

TEST_F(ClubMenusJourney, AClubOfOneSaysUnderItsOneMemberHowOthersComeInUntilASecondJoins) {
    struct Case {
        const char* type;
        const char* note;
    };
    // Each membership type goes with a piece of the note it should bring up. The piece for APPLY
    // starts in the middle of a sentence, which is why the check below looks for a substring.
    const Case cases[] = {
        {"OPEN", "Any cook who finds your club under “Find a club” can join it at once."},
        {"APPLY", "can ask to join, and you choose whom to take."},
        {"INVITE", "Only the cooks you invite can join your club."},
    };
    EnterWorld({.level = 10, .coins = 5000});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        // The player himself is the leader of the seeded club, so it becomes his own without
        // founding it through the menus. The type in the name keeps the three clubs apart.
        const std::string club =
            SeedClub(GetBackend(), fmt::format("Corner {}", each.type).c_str(), each.type, Player().userId.c_str());
        // The club was put into the store behind the game's back, so the game has to ask for it
        // before the panel can show it.
        Clubs().GetPlayerGuildInfo();
        game.WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "the club");
        OpenClubs();
        game.WaitFor("MyGuild/Current/Detail/Alone");
        EXPECT_THAT(game.TextOf("MyGuild/Current/Detail/Alone"), testing::HasSubstr(each.note));
        const Rect note = RectOf("MyGuild/Current/Detail/Alone");
        const Rect member = RectOf("MyGuild/Current/Detail/Members/View/Grid/000");
        // World y grows upwards, so the top of the note must not lie above the bottom edge of the
        // member's row.
        EXPECT_LE(note.Max().y, member.Min().y) << "the note stands under the one member, not over him";
        EXPECT_NEAR(note.Center().x, member.Center().x, 2) << "and in line with him";

        GetBackend().server.WithStore([&](Backend::Store& store) {
            Backend::Clubs::AddMember(store, club, "townMei", Backend::ClubRanks::kMember, 2);
        });
        // The panel is closed before the second member is fetched and then opened anew, so this
        // checks what a fresh panel shows, not whether an open one follows the change.
        game.PressKey(Key::Escape);
        Clubs().GetPlayerGuildInfo();
        game.Wait(1);
        OpenClubs();
        // Rows are numbered from 000, so 001 is the second member. Waiting for it first makes the
        // absence of the note mean something: the new member list has been drawn.
        game.WaitFor("MyGuild/Current/Detail/Members/View/Grid/001");
        EXPECT_FALSE(game.Shows("MyGuild/Current/Detail/Alone")) << "a second member needs no word";
        game.PressKey(Key::Escape);
        // Each pass must end without a club. If the old one stayed, the wait for IsPlayerInGuild
        // in the next pass would be over at once, and the panel could show the previous type's
        // note.
        GetBackend().server.WithStore([&](Backend::Store& store) { Backend::Clubs::Delete(store, club); });
        Clubs().GetPlayerGuildInfo();
        game.WaitUntil([] { return !Clubs().IsPlayerInGuild(); }, "no club");
    }
}

TEST_F(ClubMenusJourney, TheClubGiftsOfAClubOfOneSayThatNobodyElseIsThereToAsk) {
    EnterWorld({.level = 10, .coins = 5000});
    const std::string club = SeedClub(GetBackend(), "Corner", "OPEN", Player().userId.c_str());
    // Fetches the club anew, reads the text of the empty gifts tab and closes the chat again, so
    // it can be called once for a club of one and once more after the store has gained a member.
    const auto nobodyAsks = [this] {
        Clubs().GetPlayerGuildInfo();
        // On the second call the player is already in a club, so IsPlayerInGuild alone would let
        // the old member list through. The fetch has to be over as well.
        game.WaitUntil([] { return !Clubs().IsGettingPlayerGuildInfo() && Clubs().IsPlayerInGuild(); }, "the club");
        Menus::chatMenu->Show();
        game.Tap("ChatMenu/Tabs/GiftsTab");
        game.WaitFor("Active/NoRequests/Text");
        WaitUntilAtRest();
        // The text is copied while the tab is still open, because the menu is closed before the
        // lambda returns.
        const std::string said = game.TextOf("Active/NoRequests/Text");
        // The number of players goes into the picture's name, so the two calls keep club-gifts-1
        // and club-gifts-2 and the second does not replace the first.
        KeepShot("club-gifts-" + std::to_string(Clubs().PlayerGuild()->GetAllPlayerIds().size()));
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
        return said;
    };
    EXPECT_EQ(nobodyAsks(), "Nobody else is in your club yet. The club mates who join can answer what you ask for.");
    GetBackend().server.WithStore([&](Backend::Store& store) {
        Backend::Clubs::AddMember(store, club, "townMei", Backend::ClubRanks::kMember, 2);
    });
    EXPECT_EQ(nobodyAsks(), "Nobody in your club is asking for anything just now.");
}

TEST_F(ClubMenusJourney, ARenameIsConfirmedChargesItsGemsOnlyAfterTheAnswerAndIsAnnounced) {
    // The 80 gems cover one rename at 50 and leave 30, while the coins pay for founding the club.
    // A charge made twice or too early would show in either check of the gems or the requests.
    EnterWorld({.level = 10, .coins = 5000, .cash = 80});
    OpenClubs();
    game.Tap("Found a club");
    game.WaitFor("CreateGuildMenu/Name/Input");
    game.Tap("CreateGuildMenu/Name/Input");
    game.Type("Pancake Pals");
    game.Tap("CreateGuildMenu/Create");
    game.WaitFor("GuildCreatedMenu");
    game.Tap("GuildCreatedMenu/Ok");
    game.WaitFor("MyGuild/Current/Buttons/Edit");

    game.Tap("MyGuild/Current/Buttons/Edit");
    game.WaitFor("CreateGuildMenu/Name/Input");
    WaitUntilAtRest();
    KeepShot("club-edit");
    // The HUD's buttons beneath it are covered, but for the settings button beside its corner.
    EXPECT_FALSE(RectOf("CreateGuildMenu/Close").Overlaps(RectOf("SettingsButton")));
    // The editor's panel and its close button must both keep clear of the counters and the level
    // meter, so each of the two parts is compared with each of the three.
    for (const char* hud : {"Counters/Coins", "Counters/Cash", "LevelMeter"}) {
        for (const char* part : {"CreateGuildMenu", "CreateGuildMenu/Close"}) {
            EXPECT_FALSE(RectOf(part).Overlaps(RectOf(hud))) << part << " overlaps " << hud;
        }
    }
    game.Tap("CreateGuildMenu/Name/Input");
    // The field opens with the old name in it. Twenty presses are more than the 12 characters of
    // "Pancake Pals", so the rest fall on an empty field and must do no harm.
    for (int i = 0; i < 20; ++i) {
        game.PressKey(Key::Backspace);
    }
    game.Type("Crepe Club");
    game.Tap("CreateGuildMenu/Save");
    game.WaitFor("EditGuildNameConfirmMenu");
    EXPECT_EQ(game.TextOf("EditGuildNameConfirmMenu/Rename/Price/Label"), "50");
    EXPECT_THAT(game.Wire("EditGuild"), testing::IsEmpty()) << "nothing goes out before the player confirms";
    KeepShot("club-rename-confirm");
    game.Tap("EditGuildNameConfirmMenu/Rename");
    // Spending gems takes two taps on the same button: the first changes its text to ask again,
    // and the second sends the request. One tap alone would leave the wait for the new name to run
    // out.
    game.WaitFor("Tap again to confirm");
    game.Tap("EditGuildNameConfirmMenu/Rename");
    game.WaitUntil([&] { return Clubs().PlayerGuild()->name == "Crepe Club"; }, "the new name", 3);
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), 30) << "the gems drop once the server has answered";
    ASSERT_THAT(game.Wire("EditGuild"), testing::SizeIs(1));
    // The "guild" field of the request is a string that itself holds JSON, so the new name is
    // looked for as a substring and not as a field of a nested object.
    EXPECT_THAT(game.Wire("EditGuild")[0].RequestJson()["guild"].AsString(), testing::HasSubstr("Crepe Club"))
        << "the club travels as JSON text";
    // The messages are read from the club's own channel. The line is kept under the key of its
    // text, and the chat then shows it as the sentence waited for below.
    const auto kept = ChatManager::Instance()->GetMessages(Clubs().PlayerGuild()->channel);
    EXPECT_TRUE(std::ranges::any_of(kept, [](const ChatMessage& line) {
        return line.Text() == std::optional<std::string>("GuildAnnouncementEditClub");
    })) << "the club hears of it";

    // The chat's lines follow its width, from a narrow screen to a very wide one.
    Menus::chatMenu->Show();
    game.WaitFor("The club has a new look.");
    const Vec2 window = Screen::Size();
    // Starts at zero so that the first size passes, then holds the width of the line at the size
    // before. A line may stay as wide or grow, which relies on kWindowSizes going from narrow to
    // wide.
    float narrower = 0;
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        KeepShot(fmt::format("club-chat-{}x{}", width, height));
        const float line = RectOf("The club has a new look.").width;
        EXPECT_GE(line, narrower) << width << "x" << height;
        narrower = line;
    }
    // The size of the screen is shared state set through static calls, so the size found before
    // the loop is put back for whatever runs next.
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

TEST_F(ClubMenusJourney, ANameTooShortOrRudeKeepsTheMenuOpenWithoutARequest) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenClubs();
    game.Tap("Found a club");
    game.WaitFor("CreateGuildMenu/Name/Input");
    game.Tap("CreateGuildMenu/Name/Input");
    // Eight code points are typed, yet just the letter and the pancake can be seen: the rest are
    // spaces at the ends and zero-width spaces. A plain count would pass the minimum of three, so
    // the refusal shows that padding does not count.
    game.Type("  P🥞\u200B\u200B  ");
    game.Tap("CreateGuildMenu/Create");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("CreateGuildMenu/Name/Invalid"));
    EXPECT_EQ(game.TextOf("CreateGuildMenu/Name/Invalid"), "At least 3 letters, please.");
    // The refusal has to come from the game itself, before anything is sent, and not from an
    // answer of the server.
    EXPECT_THAT(game.Wire("CreateGuild"), testing::IsEmpty());
}

TEST_F(ClubMenusJourney, AnErrorWhoseAnswerIsItsRecordAloneReachesTheSearchAsAnError) {
    EnterWorld({.level = 10});
    // The server sends its players to the fallback server with the error record alone for an answer.
    GetBackend().switches.GiveError("GetRandomGuilds", 31);
    struct Listener : Managed {
        std::optional<int> code;
        // An answer without an error becomes 0, so an empty optional means that no answer has come
        // yet, and the check for 31 tells an error from an ordinary empty result.
        void Heard(GuildsResponseNode* answer) { code = answer->error ? answer->error->errorCode : 0; }
    } listener;
    Clubs().searchForGuildsEvent.Subscribe(&listener, &Listener::Heard);
    Clubs().GetRandomGuilds("");
    game.WaitUntil([&] { return listener.code.has_value(); }, "the search's answer");
    EXPECT_EQ(listener.code, 31) << "not a search that found no club";
    // The listener lives on the test's stack while the event belongs to the manager, which
    // outlives it, so the subscription has to go before the test ends.
    Clubs().searchForGuildsEvent.UnsubscribeAll(&listener);
}

TEST_F(ClubMenusJourney, AnOpenClubOfTheNeighboursIsFoundByItsStyleAndJoined) {
    EnterWorld({.level = 10, .coins = 5000});
    // Both clubs get the default playstyle, RELAXED, which is the kind that the search opens with,
    // so one search lists the two and the test needs no change of filter.
    const std::string kitchen = SeedClub(GetBackend(), "Mei's Kitchen", "OPEN", "townMei");
    const std::string diner = SeedClub(GetBackend(), "Dev's Diner", "APPLY", "townDev");
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Mei's Kitchen");
    WaitUntilAtRest();
    KeepShot("club-search-found");
    game.Tap("Dev's Diner");
    game.WaitFor("SearchDetail/Buttons/Apply");
    // The type of the club decides the button: an APPLY club offers Apply and must not offer Join,
    // while the OPEN club further down is joined directly.
    EXPECT_FALSE(game.Shows("SearchDetail/Buttons/Join"));
    game.Tap("SearchDetail/Buttons/Apply");
    game.WaitFor("Applied");
    WaitUntilAtRest();
    KeepShot("club-search-applied");
    // The application is checked in the manager as well as on the button. It also gives the check
    // after joining something to forget.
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
    // Counts the pips whose Lit child is switched on, over both sides of the bar. IsActiveSelf
    // reads the child's own switch, so the count does not depend on what is in view.
    const auto lit = [this] {
        int count = 0;
        for (const LeaguePointEntry* pip : game.Object("LeagueTrophiesMenu").GetAllInChildren<LeaguePointEntry>()) {
            count += pip->Object()->FindChild("Lit")->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    // Zero stands as the trophy and not as a pip, so three children of Up are the points 1 to 3.
    EXPECT_EQ(game.Object("LeagueTrophiesMenu/Bar/Up").ChildCount(), 3) << "one pip up to the promotion";
    ExpectTheTrophyClearOfThePips("LeagueTrophiesMenu/Bar");
    EXPECT_EQ(lit(), 0) << "a new club has no league experience";
    game.PressKey(Key::Escape);
    game.WaitFor("MyGuild/Current");
}

TEST_F(ClubMenusJourney, ASearchThatFindsNoClubSaysSoAndTheChosenKindKeepsItsNameInSight) {
    EnterWorld({.level = 10});
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Search/List/NoResults");
    EXPECT_EQ(game.TextOf("Search/List/NoResults"),
              "No club of this kind is looking for cooks just now. Look for another kind, or found a club of your own!")
        << "no relaxed club takes cooks yet";
    KeepShot("club-search-none");

    game.Tap("Search/List/Bar/Kind");
    // The first kind is the one chosen when the search opens. Its label and icon are looked at
    // because the mark of the choice must not be drawn over them.
    game.WaitFor("GuildSearchTypeMenu/Kinds/1");
    WaitUntilAtRest();
    KeepShot("club-search-kinds");
    for (const char* part : {"GuildSearchTypeMenu/Kinds/1/Label", "GuildSearchTypeMenu/Kinds/1/Icon"}) {
        EXPECT_THAT(Covering::DrawnOver(game, part), testing::IsEmpty()) << part << " of the chosen kind";
    }
    EXPECT_EQ(game.TextOf("GuildSearchTypeMenu/Kinds/1/Label"), "Relaxed neighbours");

    // The club is seeded after the first search has come back empty, so the list that follows must
    // come from a new request and the empty note has to make way for it.
    SeedClub(GetBackend(), "Mei's Kitchen", "OPEN", "townMei");
    game.Tap("GuildSearchTypeMenu/Kinds/4");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("GuildSearchTypeMenu")) << "the choice made, the chooser goes";
    // Go searches again with the kind just chosen, after the chooser has closed and no longer lies
    // over the button.
    game.Tap("Search/List/Bar/Words/Go");
    game.WaitFor("Mei's Kitchen");
    EXPECT_FALSE(game.Shows("Search/List/NoResults")) << "a list with a club in it needs no word of why";
}

/// Words that show nothing look for no club in particular, as an empty field does, so no name is said to be missing.
TEST_F(ClubMenusJourney, ASearchForWordsThatShowNothingFindingNoClubIsNotToldThatNoClubHasThatName) {
    // Narrows the search by kind and language until nothing fits, then enters blank characters as
    // the words. The expected text speaks neither of a kind nor of a name.
    EnterWorld({.level = 10});
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Search/List/NoResults");
    game.Tap("Search/List/Bar/Kind");
    game.WaitFor("GuildSearchTypeMenu/Kinds/4");
    game.Tap("GuildSearchTypeMenu/Kinds/4");
    WaitUntilAtRest();
    game.Tap("Search/List/Bar/Languages/Prev");  // Spanish, which no club of the town speaks
    game.Tap("Search/List/Bar/Words/Input");
    // An ideographic space, a zero-width space and a no-break space: none is the plain space of
    // the keyboard, so trimming plain spaces alone would leave a name that seems to be searched
    // for.
    game.Type("\u3000\u200B\u00A0");
    game.Tap("Search/List/Bar/Words/Go");
    game.WaitFor("Search/List/NoResults");
    EXPECT_EQ(game.TextOf("Search/List/NoResults"), "No club is looking for cooks just now. Found a club of your own!");
}

/// A member who looks for other clubs is told to look for another kind, not to found a club of his own.
TEST_F(ClubMenusJourney, AMembersSearchThatFindsNoClubSendsHimToAnotherKind) {
    EnterWorld({.level = 10});
    // Gives the player a club before the panel opens, since membership is what changes the advice
    // in the empty list.
    FoundAnOpenClub(game, GetBackend(), Player().userId, "Pancake Pals");
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Search/List/NoResults");
    // The first sentence is the one that a player without a club reads, but the advice to found a
    // club is left out.
    EXPECT_EQ(game.TextOf("Search/List/NoResults"),
              "No club of this kind is looking for cooks just now. Look for another kind!");
}

TEST_F(ClubMenusJourney, AKindChosenClosesTheChooserAndItsClubsFollow) {
    EnterWorld({.level = 10});
    // The club is ACTIVE, so the first search, for relaxed clubs, must miss it. That makes its
    // later appearance the effect of the choice and not of opening the panel.
    SeedClub(GetBackend(), "Dev's Diner", "OPEN", "townDev", "ACTIVE");
    OpenClubs();
    game.Tap("Find a club");
    game.WaitFor("Search/List/NoResults");
    game.Tap("Search/List/Bar/Kind");
    game.WaitFor("GuildSearchTypeMenu/Kinds/2");
    game.Tap("Active neighbours");
    // Go is not tapped in this test: choosing the kind has to start the search by itself.
    game.WaitFor("Dev's Diner");
    WaitUntilAtRest();
    KeepShot("club-search-chosen");
    EXPECT_FALSE(game.Shows("GuildSearchTypeMenu"));
    EXPECT_EQ(game.TextOf("Search/List/Bar/Type/Label"), "Active neighbours");
    EXPECT_TRUE(game.CanTap("Dev's Diner")) << "the results stand in the open, under nothing";
    EXPECT_FALSE(game.Shows("Search/List/NoResults"));
    // The neighbours' club has the longest name: it keeps clear of the style's icon beside it.
    const SceneObject& name = game.Object("The Harvest Table");
    // The printed rectangle covers the drawn letters, whereas the label's widget may be wider or
    // narrower than its text. It is local to the label, so the label's matrix brings it into the
    // world, where the icon's rectangle is.
    const Rect printed = TransformRect(name.WorldMatrix(), name.Get<Label>()->PrintedRect());
    EXPECT_LT(printed.Max().x, name.Parent()->FindChild("Style")->Get<Widget>()->WorldRect().x);
}

TEST_F(ClubMenusJourney, AnAcceptanceFromTheNeighboursBringsTheClubAndWaitsInTheClubMail) {
    EnterWorld({.level = 10});
    const std::string diner = SeedClub(GetBackend(), "Dev's Diner", "APPLY", "townDev");
    OpenClubs();
    game.Tap("Find a club");
    game.Tap("Dev's Diner");
    game.Tap("SearchDetail/Buttons/Apply");
    game.WaitFor("Applied");
    // Forgets the requests made so far, so that the count of GetPlayerGuildInfo below covers just
    // what the acceptance sets off.
    game.ClearWire();

    const std::string self = Player().userId;
    // Plays the neighbours' part on the server: the application goes, the player becomes a member
    // and a message tells him so. The game knows nothing of it until that message reaches him.
    GetBackend().server.WithStore([&](Backend::Store& store) {
        Backend::Clubs::RemoveApplication(store, diner, self);
        Backend::Clubs::AddMember(store, diner, self, Backend::ClubRanks::kMember, 1);
        Backend::Player::Find(store, self)
            ->AddMessage(JsonValue::Object({{"_t", "GuildAcceptMessageNode"},
                                            {"guildId", diner},
                                            {"guildName", "Dev's Diner"},
                                            {"time", Driver::StartTime().EpochMilliseconds()}}));
    });
    // Any batch brings the server's messages back.
    ValidationManager::Instance()->UpdateLastReadChatMessageTime(1);
    FlushJournal();
    game.Wait(2);
    // The message alone has to make the game fetch its club. One request is right: none would
    // leave him without a club, and two would mean that the message was handled twice.
    EXPECT_THAT(game.Wire("GetPlayerGuildInfo"), testing::SizeIs(1)) << "the acceptance asks for the club once";
    ASSERT_TRUE(Clubs().IsPlayerInGuild());
    EXPECT_EQ(Clubs().PlayerGuild()->guildId, diner);

    game.PressKey(Key::Escape);
    UIController::Instance()->CreateMenu("UI/Guild/GuildInboxMenu");
    game.WaitFor("GuildInboxMenu/Messages");
    EXPECT_EQ(game.TextOf("GuildInboxMenu/Messages/View/Grid/000/Message"),
              "Welcome aboard: your application was accepted.");
    // The result is dropped on purpose: taking the methods empties the record, so the next call
    // gives what closing the mail has sent.
    TakeMethods();
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    // Closing the mail, not opening it, is the step expected to tell the server about the
    // messages.
    EXPECT_THAT(TakeMethods(), testing::Contains("UpdateGuildMessages"));
}

TEST_F(ClubMenusJourney, ALeaderAcceptsPromotesAndKicksAndTheServerHearsWhom) {
    EnterWorld({.level = 10, .coins = 5000});
    const auto choices = Make<GuildNode>();
    choices->name = "Waffle Works";
    choices->membershipType = "APPLY";
    choices->playstyle = "ACTIVE";
    choices->langId = "en";
    // The club is founded through the manager and not the menus, as this test is about what its
    // leader can do afterwards. The player becomes its leader by founding it.
    Clubs().CreateGuild(*choices);
    game.Wait(2);
    ASSERT_TRUE(Clubs().IsPlayerInGuild());
    const std::string club = Clubs().PlayerGuild()->guildId;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        for (const char* applicant : {"townMei", "townDev"}) {
            // Both neighbours apply directly in the store, so the leader's game has to ask for the
            // applications before it can see them.
            Backend::Clubs::AddApplication(store, {club, applicant, JsonValue::Object(), 1});
        }
    });
    Clubs().GetGuildApplications();
    game.Wait(2);
    ASSERT_EQ(Clubs().GuildApplications().size(), 2U);
    // The loop runs over a copy, because accepted applications leave the manager's own list, and
    // removing them from a list being walked would break the loop.
    for (const Ptr<GuildApplication>& application : std::vector(Clubs().GuildApplications())) {
        EXPECT_TRUE(Clubs().CanAcceptApplication(*application, *Clubs().PlayerGuild()));
        Clubs().AcceptApplication(application);
    }
    game.Wait(2);
    // The founder and the two accepted neighbours make three; the kick further down brings it to
    // two.
    EXPECT_EQ(Clubs().PlayerGuild()->size(), 3);
    EXPECT_TRUE(Clubs().GuildApplications().empty());

    OpenClubs();
    game.WaitFor("MyGuild/Current/Detail/Members/View/Grid/002");
    WaitUntilAtRest();
    KeepShot("club-members-leader");
    // A club without a slogan shows its kind right under its name, with no hole between them.
    EXPECT_FALSE(game.Shows("MyGuild/Current/Detail/Card/Lines/Slogan"));
    const Rect name = RectOf("MyGuild/Current/Detail/Card/Lines/Name");
    const Rect kind = RectOf("MyGuild/Current/Detail/Card/Lines/Type");
    // The bottom edge of the name must meet the top edge of the kind, within one unit. A hidden
    // slogan that kept its space would push them apart.
    EXPECT_NEAR(name.y, kind.Max().y, 1) << "the kind's line stands right under the name's";
    // The leader has row 000, so row 001 is the first of the others, whom the test can promote.
    game.Tap("MyGuild/Current/Detail/Members/View/Grid/001/Edit");
    game.WaitFor("EditGuildMemberMenu");
    WaitUntilAtRest();
    KeepShot("club-member-ranks");
    game.Tap("EditGuildMemberMenu/Ranks/ManagerRank/Button");
    game.Tap("EditGuildMemberMenu/Buttons/Save");
    game.WaitUntilGone("EditGuildMemberMenu");
    WaitUntilAtRest();
    EXPECT_EQ(Clubs().PlayerGuild()->managers.size(), 1U);

    game.WaitFor("MyGuild/Current/Detail/Members/View/Grid/002/Edit");
    // The other member is chosen for the kick, so the promotion and the kick do not fall on the
    // same player, and the manager stays in the club.
    game.Tap("MyGuild/Current/Detail/Members/View/Grid/002/Edit");
    game.WaitFor("EditGuildMemberMenu/Buttons/Kick");
    game.Tap("EditGuildMemberMenu/Buttons/Kick");
    game.WaitFor("GuildConfirmMenu");
    game.Tap("GuildConfirmMenu/Yes");
    game.WaitUntilGone("GuildConfirmMenu");
    WaitUntilAtRest();
    EXPECT_EQ(Clubs().PlayerGuild()->size(), 2);
    for (const char* method : {"AcceptApplication", "ChangeMembershipRank", "KickMember"}) {
        ASSERT_THAT(game.Wire(method), testing::Not(testing::IsEmpty())) << method;
        // Each of these requests acts on somebody else, so it has to name him. The emptiness check
        // before it must be an ASSERT, because front() of an empty list is undefined.
        EXPECT_TRUE(game.Wire(method).front().RequestJson().Has("otherUserId")) << method;
    }
}

TEST_F(ClubMenusJourney, TheHallOfFameIsFetchedOnceAndListsItsClubsWithoutAnEventThatIsNotDescribed) {
    EnterWorld({.level = 10, .coins = 5000});
    OpenClubs();
    game.Tap("Hall of fame");
    game.WaitFor("HallOfFame/Unavailable");
    EXPECT_EQ(game.TextOf("HallOfFame/Unavailable"),
              "No club has made the hall of fame yet. Win a club event to be the first!");
    EXPECT_FALSE(game.Shows("HallOfFame/Loading"));
    game.Tap("Find a club");
    game.Tap("Hall of fame");
    game.WaitFor("HallOfFame/Unavailable");
    // The panel was left and opened again between the two waits, so a second request would show
    // here. An empty list counts as fetched too, and is not asked for again.
    EXPECT_THAT(game.Wire("GetHallOfFame"), testing::SizeIs(1)) << "the list is kept once it has come";

    std::vector<Ptr<TopGuildNode>> entries;
    for (const char* name : {"Mei's Kitchen", "Dev's Diner"}) {
        const auto entry = Make<TopGuildNode>();
        entry->name = name;
        // No description belongs to this event id, so the panel has to cope with a failed lookup:
        // the club's row still appears, with its event text left blank.
        entry->eventId = 999999;
        entries.push_back(entry);
    }
    auto* rows = game.Object("HallOfFame").Get<GuildLeaderboardHallOfFamePanelBase>();
    // Hands the panel its entries directly, since the server's hall of fame is empty and would
    // give no rows to look at.
    rows->RefreshHallOfFame(entries);
    game.Wait(1);
    SceneObject& grid = game.Object("HallOfFame/Rows/View/Grid");
    EXPECT_EQ(grid.ChildCount(), 2);
    EXPECT_EQ(game.TextOf("HallOfFame/Rows/View/Grid/001/Name"), "Dev's Diner");
    EXPECT_EQ(game.TextOf("HallOfFame/Rows/View/Grid/001/Event"), "") << "an event without a description is not named";
    game.Tap("Find a club");
    // The reference to the grid is used after the panel has been left, so this expects the rows to
    // be removed while the grid itself stays.
    EXPECT_EQ(grid.ChildCount(), 0) << "the rows go with the panel";
}

TEST_F(ClubMenusJourney, TheTopClubsAreAskedForOnceAPollPeriodAndTheOwnClubIsMarkedAndScrolledTo) {
    EnterWorld({.level = 10, .coins = 5000});
    const std::string self = Player().userId;
    // Filled by the call below together with the event it returns. The two name one run of the
    // event, and scores count for the standings when they are stored under that same run.
    DateTime lastStart;
    const GuildEventDescription* event = GuildEventManager::Instance()->GetTopGuildsEventDescription(lastStart);
    ASSERT_NE(event, nullptr) << "the last club event";
    const Backend::ClubEvents::Run run{.eventId = event->id, .startTime = lastStart.EpochMilliseconds()};
    std::string own;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        // The neighbours' own club would lead any standings: these are of clubs of the test's own.
        Backend::Clubs::Delete(store, Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id);
        own = *Backend::Clubs::Create(store, "Pancake Pals", OpenClubSettings(), self, 1);
        // The own club's 900 points lie between the 1200 and 400 of the others, so it must come
        // second: row 001 with rank 2, as rows count from 0 and ranks from 1.
        Backend::ClubEvents::AddScore(store, self, run, 900, 9, 1);
    });
    const std::pair<const char*, int> others[] = {{"Dev's Diner", 1200}, {"Mei's Kitchen", 400}};
    for (const auto& [name, points] : others) {
        // Each club gets a leader id of its own, built from its name, because the score is added
        // through a player and has to reach the right club.
        const std::string leader = std::string("lead") + name;
        SeedClub(GetBackend(), name, "OPEN", leader.c_str());
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { Backend::ClubEvents::AddScore(store, leader, run, points, 5, 1); });
    }
    OpenClubs();
    game.WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "the club");
    game.Tap("Top clubs");
    game.WaitFor("TopClubs/Rows/View/Grid/002");
    WaitUntilAtRest();
    KeepShot("club-top-clubs");
    EXPECT_FALSE(game.Shows("TopClubs/Unavailable"));
    EXPECT_FALSE(game.Shows("TopClubs/Loading"));
    EXPECT_EQ(game.TextOf("TopClubs/Rows/View/Grid/000/Name"), "Dev's Diner");
    EXPECT_EQ(game.TextOf("TopClubs/Rows/View/Grid/001/Rank"), "2");
    EXPECT_EQ(game.TextOf("TopClubs/Rows/View/Grid/001/Points/Label"), "900");
    EXPECT_TRUE(game.Object("TopClubs/Rows/View/Grid/001").FindChild("Own")->IsActiveSelf()) << "the player's row";
    EXPECT_FALSE(game.Object("TopClubs/Rows/View/Grid/000").FindChild("Own")->IsActiveSelf());
    EXPECT_FALSE(game.Shows("TopClubs/Rows/View/Grid/OwnClubAbsent")) << "his club is there";
    game.Tap("Find a club");
    game.Tap("Top clubs");
    game.WaitFor("TopClubs/Rows/View/Grid/002");
    // No wait for an answer stands behind this: the second visit has to draw from the list kept
    // from the first, and the request count confirms it.
    EXPECT_FALSE(game.Shows("TopClubs/Loading")) << "the cached list, at once";
    EXPECT_THAT(game.Wire("GetTopEventGuilds"), testing::SizeIs(1)) << "once a poll period";

    std::vector<Ptr<TopGuildNode>> entries;
    // Fifty rows are more than the view can hold. The own club is put at index 36, with 5000 - 360
    // = 4640 points and rank 37, so it is out of sight unless the panel scrolls to it.
    for (int index = 0; index < 50; ++index) {
        const auto entry = Make<TopGuildNode>();
        entry->guildId = index == 36 ? own : "club" + std::to_string(index);
        entry->name = index == 36 ? "Pancake Pals" : "Club " + std::to_string(index + 1);
        entry->points = 5000 - index * 10;
        entries.push_back(entry);
    }
    auto* rows = game.Object("TopClubs").Get<GuildLeaderboardTopGuildsPanelBase>();
    rows->RefreshTopGuilds(entries, nullptr);
    game.Wait(1);
    SceneObject& grid = game.Object("TopClubs/Rows/View/Grid");
    EXPECT_EQ(grid.ChildCount(), 50);
    EXPECT_EQ(game.TextOf("TopClubs/Rows/View/Grid/036/Rank"), "37");
    EXPECT_TRUE(game.Object("TopClubs/Rows/View/Grid/036").FindChild("Own")->IsActiveSelf());
    EXPECT_TRUE(game.Shows("TopClubs/Rows/View/Grid/036/Name")) << "scrolled into view";
    // The first row being out of view is the other half of the proof: with both in view, nothing
    // would have scrolled.
    EXPECT_FALSE(game.Shows("TopClubs/Rows/View/Grid/000/Name"));

    // Standings that his club has not reached yet, such as the one club that played, end on how it gets there.
    rows->RefreshTopGuilds({entries.front()}, nullptr);
    game.Wait(1);
    ASSERT_EQ(grid.ChildCount(), 2);
    EXPECT_EQ(game.TextOf("TopClubs/Rows/View/Grid/OwnClubAbsent/Text"),
              "Your club joins them once it earns points in a club event.");
    // With y growing upwards, the top of the note has to lie at or below the bottom of the single
    // row.
    EXPECT_LE(game.Object("TopClubs/Rows/View/Grid/OwnClubAbsent").Get<Widget>()->WorldRect().Max().y,
              game.Object("TopClubs/Rows/View/Grid/000").Get<Widget>()->WorldRect().Min().y)
        << "under the rows";
    KeepShot("club-top-clubs-without-his");

    game.Tap("Hall of fame");
    EXPECT_EQ(grid.ChildCount(), 0) << "the rows go with the panel";
}

TEST_F(ClubMenusJourney, ALeagueResultOfAnOlderEventShowsTheClubsLeagueAsItIsWithOnlyTheOkButton) {
    EnterWorld({.level = 10});
    const std::string self = Player().userId;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        // The club is one step below zero in the middle league, so its bar has pips on both sides
        // and exactly one of the lower ones should be lit.
        const JsonValue body = JsonValue::Object({{"membershipType", "OPEN"},
                                                  {"playstyle", "RELAXED"},
                                                  {"leagueId", 495002},
                                                  {"leagueExp", -1},
                                                  {"langId", "en"}});
        Backend::Clubs::Create(store, "Pancake Pals", body, self, 1);
    });
    Clubs().GetPlayerGuildInfo();
    game.WaitUntil([] { return Clubs().IsPlayerInGuild(); }, "the club");

    // Without a prize and a snapshot there is no result to add, so the menu falls back on the
    // club's present league and offers Ok without Update.
    LeagueResultMenu::Create(nullptr, nullptr);
    game.WaitFor("LeagueResultMenu/Ok");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("LeagueResultMenu/LeagueName"), "Silver League");
    EXPECT_FALSE(game.Shows("LeagueResultMenu/Update"));
    EXPECT_EQ(game.Object("LeagueResultMenu/Bar/Up").ChildCount(), 3);
    EXPECT_EQ(game.Object("LeagueResultMenu/Bar/Down").ChildCount(), 2);
    // Arrows stand on the outermost pips, where the league changes: point 3 is named 103 and point
    // -2 is named 098.
    EXPECT_TRUE(game.Object("LeagueResultMenu/Bar/Up/103/Arrow").IsActiveSelf()) << "a gold league lies above";
    EXPECT_TRUE(game.Object("LeagueResultMenu/Bar/Down/098/Arrow").IsActiveSelf()) << "a bronze league lies below";
    // With an experience of -1, the pip 099 is lit and 098 beyond it stays dark.
    EXPECT_TRUE(game.Object("LeagueResultMenu/Bar/Down/099/Lit").IsActiveSelf());
    EXPECT_FALSE(game.Object("LeagueResultMenu/Bar/Down/098").FindChild("Lit")->IsActiveSelf());
    ExpectTheTrophyClearOfThePips("LeagueResultMenu/Bar");
    game.Tap("LeagueResultMenu/Ok");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("LeagueResultMenu"));
    EXPECT_FALSE(game.Shows("LeagueLevelUpMenu"));
}

TEST_F(ClubMenusJourney, TheLastEventsLeagueResultAddsTheRanksExperienceAndAnnouncesTheLeagueAboveWhenReached) {
    EnterWorld({.level = 10});
    GuildEventDescription* event = GuildEventManager::Instance()->guildEventDescriptions().front();
    // The start may be missing for an event that has not run yet, so it is asserted before the
    // prize takes its value.
    const std::optional<DateTime> lastStart = event->times->GetPrevStartDateTime(NowUtc());
    ASSERT_TRUE(lastStart.has_value());
    const auto prize = Make<GuildEventPendingPrizeItem>(
        DescriptionDatabase::FindDescription<GuildEventPendingPrizeItemDescription>(140405));
    // The event's id and the start time together tell the menu that this prize belongs to the
    // latest run, unlike the older result in the test before.
    prize->guildEventId = event->id;
    prize->startTime = *lastStart;
    const auto snapshot = Make<GuildGroupSnapshotResponseNode>();
    snapshot->guildId = "ours";
    snapshot->leagueId = 495001;
    snapshot->startingLeagueExp = 1;
    // No points are set, so the order in the list gives the places: "ours" comes second, which the
    // menu is expected to reward with one point.
    for (const char* id : {"theirs", "ours"}) {
        const auto score = Make<GuildScoreSnapshotNode>();
        score->id = id;
        snapshot->guildScores.push_back(score);
    }
    const auto lit = [this] {
        int count = 0;
        for (const LeaguePointEntry* pip : game.Object("LeagueResultMenu").GetAllInChildren<LeaguePointEntry>()) {
            count += pip->Object()->FindChild("Lit")->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };

    LeagueResultMenu::Create(prize, snapshot);
    game.WaitFor("LeagueResultMenu/Update");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("LeagueResultMenu/Points"), "+1") << "the second place's league experience";
    EXPECT_FALSE(game.Shows("LeagueResultMenu/Ok"));
    EXPECT_EQ(game.Object("LeagueResultMenu/Bar/Down").ChildCount(), 0) << "bronze has nothing below zero";
    EXPECT_EQ(lit(), 1) << "the experience that the club started the event with";
    game.Tap("LeagueResultMenu/Update");
    // Update must add the point before it is counted: the bar opens at the starting 1 and goes to
    // 1 + 1 = 2.
    WaitUntilAtRest();
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(game.Shows("LeagueLevelUpMenu"));
    game.Tap("LeagueResultMenu/Ok");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("LeagueLevelUpMenu")) << "two of three pips stay in bronze";

    // The same snapshot is used again with a higher start, so that the one point now gives 2 + 1 =
    // 3 and reaches the promotion.
    snapshot->startingLeagueExp = 2;
    LeagueResultMenu::Create(prize, snapshot);
    game.WaitFor("LeagueResultMenu/Update");
    game.Tap("LeagueResultMenu/Update");
    WaitUntilAtRest();
    EXPECT_EQ(lit(), 3);
    // The new league is announced after Ok and not on Update, so the player first sees the full
    // bar.
    game.Tap("LeagueResultMenu/Ok");
    game.WaitFor("LeagueLevelUpMenu/Name");
    EXPECT_EQ(game.TextOf("LeagueLevelUpMenu/Name"), "Silver League");
}
