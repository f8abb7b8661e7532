/*
 * Plays a running game against its local backend to check the friend bar, the bookmarks menu and
 * that menu's tabs. The tests enter the world, open the bar, tap entry 001 to reach the menu, then
 * read texts and object paths as a player would see them. Where a step concerns the server, they
 * read or change the backend's store directly, or look at the requests the game sent. The
 * fixture's helpers hold the shared steps: opening the bar, typing and clearing a code, and taking
 * optional screenshots. The last fixture repeats a newcomer's visit in several languages.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/bookmarks/BookmarkFriendEntry.h"
#include "game/social/relationships/RelationshipItem.h"
#include "sdk/gameservices/PretendGameServices.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"
#include "tests/support/OpenClub.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Unfinished.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

// Path prefix of the friend bar's entries. The closing slash matters, because tests append a
// position straight to it: "001" gives "FriendVisitMenu/Bar/List/View/Grid/001".
constexpr const char* kGrid = "FriendVisitMenu/Bar/List/View/Grid/";

class BookmarkJourney : public Journey {
protected:
    // The options have a default so that plain tests need none, while a fixture built on this one
    // can hand its own through to Journey.
    explicit BookmarkJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    // Reads the code from the server's store, not from the game, so it also works for players the
    // game has not met yet. The result of Find is used unchecked, so the user must already exist
    // in the store.
    std::string FriendCodeOf(const std::string& userId) {
        std::string code;
        // The code is copied into a string outside the callback, so it stays valid once WithStore
        // has returned.
        game.GetServices().GetLocalBackend()->server.WithStore([&](Backend::Store& store) {
            code = Backend::Player::Find(store, userId)->Account()["friendCode"].AsString();
        });
        return code;
    }

    // Returns only when the friends have loaded. Tests address entries by position, and those
    // positions mean nothing while the list is still filling.
    void OpenBar() {
        game.Tap("FriendsButton");
        game.WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    }

    // Types the code but does not send it; the caller taps Search/Find. The text is added to
    // whatever the field holds, so a second search needs ClearCode first. The short wait lets the
    // menu react to the typing before a test looks at the Find button.
    void Search(const std::string& code) {
        game.Tap("Search/Code");
        game.Type(code);
        game.Wait(0.2);
    }

    // Does nothing unless PELLBROOK_SHOTS names a folder. With it set to "out", the name
    // "bookmark-found" is saved as "out/bookmark-found.png". The half second of waiting happens
    // only then, so a test must not count on it for its own timing.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.Wait(0.5);
            game.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    // Empties the field with a fixed number of backspaces, not by asking for its length. Sixteen
    // covers the texts typed before it here, such as the 5 characters of "12345" and the 8 of
    // "ZZZZZZZZ"; after a longer text the remains would stand in front of the next code.
    void ClearCode() {
        game.Tap("Search/Code");
        for (int index = 0; index < 16; ++index) {
            game.PressKey(Key::Backspace);
        }
    }
};

}  // namespace

// Compares two kinds of entry that are built differently: Marigold's picture sits at
// Portrait/Picture, Hector's at Face/Portrait. The positions are therefore taken in world space,
// where they can be compared whatever the parents are.
TEST_F(BookmarkJourney, TheDefaultNeighboursPortraitAndNameLineUpWithTheFriendsUnderHer) {
    StartAsRegularPlayer(game);
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("Hector");
    const SceneObject& marigold = *game.Object("Marigold").Parent();
    const SceneObject& hector = *game.Object("Hector").Parent();
    const auto rect = [](const SceneObject& entry, const char* part) {
        return entry.FindChild(part)->Get<Widget>()->WorldRect();
    };
    // Names are compared by their left edges and portraits by their centres, since pictures of
    // different widths can still line up. The last argument is the tolerance: 1 unit for the
    // names, 2 for the portraits.
    EXPECT_NEAR(rect(marigold, "FirstName").x, rect(hector, "FirstName").x, 1);
    EXPECT_NEAR(rect(marigold, "Portrait/Picture").Center().x, rect(hector, "Face/Portrait").Center().x, 2);
}

// Covers both states of the club tab in one game: first the founder alone, then with a mate. Level
// 10 is above the level 8 at which the tab says clubs open.
TEST_F(BookmarkJourney, TheClubTabOfAClubOfOneSaysNobodyElseIsThereUntilAMateJoinsUnderItsOwnHeading) {
    EnterWorld({.level = 10});
    const std::string club = FoundAnOpenClub(game, GetBackend(), Player().userId, "Pancake Pals");
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("BookmarkFriendsMenu");
    game.Tap("ClubTab");
    game.WaitFor("Club/List/Nobody");
    EXPECT_EQ(game.TextOf("Club/List/Nobody"),
              "Nobody else cooks in your club yet. The club mates who join show here.");
    // A heading would be a child of the grid too, so a count of 0 rules out both entries and a
    // stray heading.
    EXPECT_EQ(game.Object("Club/List/View/Grid").ChildCount(), 0) << "no heading over nobody";
    Shot("bookmark-club-alone");
    // The menu was reached in two steps, the bar and then its entry, so Escape is pressed twice
    // before OpenBar starts again below.
    game.PressKey(Key::Escape);
    game.PressKey(Key::Escape);

    // Mei joins on the server alone. The running game knows nothing of it until it asks for the
    // club again.
    GetBackend().server.WithStore([&](Backend::Store& store) {
        Backend::Clubs::AddMember(store, club, "townMei", Backend::ClubRanks::kMember, 2);
    });
    GuildManager::Instance()->GetPlayerGuildInfo();
    // The answer does not come at once. Opening the tab before the request has ended could still
    // show the club of one.
    game.WaitUntil([] { return !GuildManager::Instance()->IsGettingPlayerGuildInfo(); }, "the club");
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("BookmarkFriendsMenu");
    game.Tap("ClubTab");
    game.WaitFor("Club/List/View/Grid/0000");
    // Two children are the heading at 0000 and Mei's entry after it.
    game.WaitUntil([this] { return game.Object("Club/List/View/Grid").ChildCount() == 2; }, "Mei's entry");
    EXPECT_FALSE(game.Shows("Club/List/Nobody"));
    EXPECT_EQ(game.TextOf("Club/List/View/Grid/0000/Label"), "Club mates") << "Mei is in the club, not bookmarked";
}

// Follows one bookmark from search to restart. The failing searches come first, while no request
// for a code has gone out, so that the wire can be checked for being empty.
TEST_F(BookmarkJourney, AFriendFoundByHisCodeIsBookmarkedAndComesBeforeTheOthersAfterARestart) {
    EnterWorld({.level = 5});
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("BookmarkFriendsMenu");
    EXPECT_EQ(game.TextOf("BookmarkFriendsMenu/Count"), "0 of 50 bookmarked");
    game.Tap("ClubTab");
    // Level 5 is below 8, so the tab explains the level instead of offering a club.
    EXPECT_TRUE(game.Shows("Food clubs open at level 8. Join one then to see its members here."));
    game.Tap("NetworkTab");
    EXPECT_TRUE(game.Shows("Log in to the social network to see your friends who play."));
    game.Tap("GamesTab");
    // Either state is accepted here, because this test does not settle whether the player is
    // signed in to the game services.
    EXPECT_TRUE(game.Shows("Games/Prompt") || game.Shows("Games/List"));
    game.Tap("BookmarksTab");
    EXPECT_TRUE(game.Shows("Bookmarked friends"));

    Search("12345");
    EXPECT_FALSE(game.Shows("Search/Find")) << "a code of the wrong length cannot be sent";
    // Return is a second way to send a code, so hiding the Find button is not enough; the empty
    // wire shows that the key sent nothing either.
    game.PressKey(Key::Return);
    EXPECT_THAT(game.Wire("GetFriendCodePlayersInfo"), IsEmpty());

    ClearCode();
    // The player's own code is recognised within the game: the message appears and the wire still
    // holds no lookup.
    Search(*Player().friendCode);
    game.Tap("Search/Find");
    EXPECT_TRUE(game.Shows("That is you!"));
    EXPECT_THAT(game.Wire("GetFriendCodePlayersInfo"), IsEmpty());
    game.Tap("SearchPlayerErrorMenu/Confirm");

    ClearCode();
    // This code has an acceptable length, as the Find button can be tapped, but belongs to nobody.
    // The answer is waited for because this time the server has to be asked.
    Search("ZZZZZZZZ");
    game.Tap("Search/Find");
    game.WaitFor("Nobody found");
    game.Tap("SearchPlayerErrorMenu/Confirm");

    ClearCode();
    // Two spaces before the code and one after it stand for a careless paste. Mei is found only if
    // they are ignored.
    Search("  " + FriendCodeOf("townMei") + " ");
    game.Tap("Search/Find");
    game.WaitFor("Search/Found/BookmarkEntry");
    EXPECT_EQ(game.TextOf("Search/Found/BookmarkEntry/FirstName"), "Mei");
    Shot("bookmark-found");
    // She is drawn as the players in the list beside her are: her picture, and the number on her level's badge.
    const auto drawn = [](const SceneObject& entry, const char* part) {
        // A label's widget can be larger than its digits, so for labels the printed area is
        // measured, brought into world space by the label's matrix. Other parts are measured by
        // their widget's rectangle.
        const SceneObject& shown = *entry.FindChild(part);
        const Label* label = shown.Get<Label>();
        return label ? TransformRect(shown.WorldMatrix(), label->PrintedRect()) : shown.Get<Widget>()->WorldRect();
    };
    const SceneObject& found = game.Object("Search/Found/BookmarkEntry");
    const SceneObject* listed = nullptr;
    // Entries without a level badge cannot serve for comparison and are passed over; of those that
    // have one, the last is kept.
    for (const BookmarkFriendEntry* entry : game.Object("Bookmarked").GetAllInChildren<BookmarkFriendEntry>()) {
        listed = entry->Object()->FindChild("Face/Level/Number") ? entry->Object() : listed;
    }
    // An assertion that stops the test, because the loop below dereferences the entry.
    ASSERT_NE(listed, nullptr);
    for (const char* part : {"Face/Portrait", "Face/Level/Number"}) {
        EXPECT_NEAR(drawn(found, part).height, drawn(*listed, part).height, 0.5f) << part;
    }
    game.Tap("Search/Found/BookmarkEntry/Add");
    game.WaitFor("AddRelationshipConfirmMenu");
    Shot("bookmark-confirm");
    game.Tap("AddRelationshipConfirmMenu/Yes");
    EXPECT_EQ(game.TextOf("BookmarkFriendsMenu/Count"), "1 of 50 bookmarked");
    EXPECT_TRUE(game.Shows("Search/Found/BookmarkEntry/Remove"));
    EXPECT_THAT(TakeMethods(), Contains("AddRelationship"));

    // After a fresh start the bar is built anew, so Mei's place in it shows that the bookmark was
    // kept and not merely remembered by the open menu.
    RestartIntoWorld();
    OpenBar();
    // Mei at 003 and the heading "Other players" at 004 together show that she is the last entry
    // above that heading.
    const std::string marigoldAndMei = game.TextOf(std::string(kGrid) + "003/Name");
    EXPECT_EQ(marigoldAndMei, "Mei Larkspur") << "bookmarked, after Marigold";
    EXPECT_EQ(game.TextOf(std::string(kGrid) + "004/Label"), "Other players");
    Shot("friend-bar-bookmarked");
}

// Signs in as a new user of the network, whose friends there have no game, and expects the tab to
// explain its empty list.
TEST_F(BookmarkJourney, TheNetworksTabSaysSoWhenNoneOfThePlayersFriendsThereHasAGame) {
    EnterWorld({.level = 5});
    FacebookAccess::LoginWithReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
    game.WaitFor("New user");
    game.Tap("New user");
    // Tapping the user only starts the sign-in. The bar is opened once the platform manager is
    // ready, so that the tab does not show its log-in prompt instead.
    game.WaitUntil([] { return MainController::Instance()->GetFacebookSocialPlatformManager()->ready(); },
                   "the social network's sign-in");
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("BookmarkFriendsMenu");
    game.Tap("NetworkTab");
    // The text for an empty list is meaningful only after loading has ended, so the loading sign
    // has to go first.
    game.WaitUntilGone("Network/List/Loading");
    EXPECT_TRUE(game.Shows("None of your friends there plays yet. Share your friend code to find each other."));
    Shot("bookmark-network-nobody");
    // Only empty panels fail this test; layout faults of other kinds are passed over here.
    for (const Unfinished& found : FindLayoutFaults()) {
        EXPECT_NE(found.kind, Unfinished::Kind::EmptyPanel) << found.Describe();
    }
}

namespace {

/// A newcomer, below the level that clubs open at and signed in nowhere, in the tabs that he cannot fill yet: each
/// says why it is empty, and the one that waits for a log-in leads to it.
class NewcomersBookmarksJourney : public InEachLanguage<BookmarkJourney> {
protected:
    // Waits for the menu to come to rest, so that the checks and screenshots that follow see a
    // settled tab.
    void OpenTab(const char* tab) {
        game.Tap(tab);
        WaitUntilAtRest();
    }

    // The screenshot's name joins state, language and size with hyphens, so that runs in different
    // languages and sizes do not overwrite each other. It goes through Shot and is thus saved only
    // when a folder is set.
    void ExpectFinished(const std::string& state) {
        ExpectWholeAtEverySize(state, [&](const std::string& size) { Shot(state + "-" + GetParam() + "-" + size); });
    }
};

}  // namespace

// Visits the club, network and games tabs in turn. Said picks the text for the language being
// played, so the same steps serve each run. The prompts are checked before their buttons are
// tapped, since logging in replaces them.
TEST_P(NewcomersBookmarksJourney, HisEmptyTabsSayWhenClubsOpenAndLogHimInWhereTheyWaitForIt) {
    EnterWorld({.level = 5});
    OpenBar();
    game.Tap(std::string(kGrid) + "001");
    game.WaitFor("BookmarkFriendsMenu");
    WaitUntilAtRest();

    OpenTab("ClubTab");
    EXPECT_EQ(game.TextOf("Club/Prompt"),
              Said("Food clubs open at level 8. Join one then to see its members here.",
                   "Los clubes de cocina abren en el nivel 8. Únete entonces a uno para ver aquí a sus miembros."));
    ExpectFinished("bookmarks-newcomer-club");

    OpenTab("NetworkTab");
    ASSERT_TRUE(game.Shows("Network/Prompt/LogIn"));
    EXPECT_EQ(game.TextOf("Network/Prompt/LogIn/Label"), Said("Log in", "Entrar"));
    ExpectFinished("bookmarks-newcomer-network");
    game.Tap("Network/Prompt/LogIn");
    game.WaitFor("PickerSheet/Sheet/Extra");
    game.Tap("PickerSheet/Sheet/Extra");
    // The network and the game services have separate managers, each with its own ready state.
    // This waits for the network's; the games tab below waits for the default one.
    game.WaitUntil([] { return MainController::Instance()->GetFacebookSocialPlatformManager()->ready(); },
                   "the social network's log-in");
    game.WaitUntilGone("Network/List/Loading");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Network/Prompt"));
    EXPECT_TRUE(
        game.Shows(Said("None of your friends there plays yet. Share your friend code to find each other.",
                        "Ninguno de tus amigos de ahí juega todavía. Comparte tu código de amigo para encontraros.")))
        << "his friends there are listed in its place";

    OpenTab("GamesTab");
    ASSERT_TRUE(game.Shows("Games/Prompt/SignIn"));
    EXPECT_EQ(game.TextOf("Games/Prompt/SignIn/Label"), Said("Sign in", "Iniciar sesión"));
    ExpectFinished("bookmarks-newcomer-games");
    // He turned the services' sheet down at the start; now he asks for it himself.
    PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask;
    game.Tap("Games/Prompt/SignIn");
    game.WaitFor("PickerSheet/Sheet/Extra");
    game.Tap("PickerSheet/Sheet/Extra");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the game services' sign-in");
    game.WaitUntilGone("Games/List/Loading");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Games/Prompt"));
    EXPECT_TRUE(game.Shows("Games/List"));
}

// A TEST_P body runs only for the parameters it is instantiated with. This line supplies the
// languages, which the fixture reads through GetParam.
PLAY_IN_EACH_LANGUAGE(NewcomersBookmarksJourney);
