/*
 * Plays the game through taps and waits to check how a town is backed up by a login of the social
 * network or of the game services: the reminder, the link, the reward, signing out and changing to
 * another town. A test enters a world, waits for the account check to finish and works the backup
 * menu or the settings by text or object path. It then compares the screen with the player's
 * record and with the requests on the wire. The pretend network and services supply the logins,
 * and their pickers are answered like any other sheet. Requests add up over a test, restarts
 * included, so a count covers all that was sent before it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookIncentive.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "sdk/device/PretendSheet.h"
#include "sdk/gameservices/PretendGameServices.h"
#include "sdk/socialnetwork/PretendSocialNetwork.h"
#include "tests/support/Journey.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/SeasonedPlayer.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

using AccountsJourney = Journey;

/// A player who has not been reminded yet, at the level from which the reminder comes.
PreparedPlayer Unreminded(int level = 4) {
    // The earliest date as the last reminder puts any cooldown far in the past, so that nothing
    // but the level decides whether the reminder comes.
    return {.level = level,
            .prepare = [](LocalPlayer&) { Prefs::SetValue(PrefName::GameLoginLastReminderTime, DateTime::Min()); }};
}

// No account manager counts as not finished, so this can be polled while a game is still starting.
// Tests wait for it before they open the backup menu themselves or check that nothing more
// appears.
bool AccountFlowFinished() {
    const AccountManager* accounts = AccountManager::instance();
    return accounts && accounts->isFinished();
}

}  // namespace

TEST_F(AccountsJourney, ATownWithoutBackupIsRemindedOnceAndYesOpensTheLogInWithItsWarning) {
    EnterWorld(Unreminded());
    game.WaitFor("BackupReminderMenu");
    EXPECT_THAT(game.Wire("ProcessAccountRequest"), IsEmpty()) << "no platform is signed in";
    game.Tap("Back it up");
    game.WaitFor("GameLoginMenu");
    EXPECT_TRUE(game.Shows("Your town is not backed up yet. Connect it, and it is never lost, even on a new phone."));
    EXPECT_TRUE(game.Shows("Not connected"));
    // Both lines are not connected, and each names its service.
    EXPECT_EQ(game.TextOf("GameLoginMenu/Services/Entry/Words/Service"), "The game services");
    EXPECT_EQ(game.TextOf("GameLoginMenu/Network/Entry/Words/Service"), "The social network");
    // The picture is taken only when the variable names a folder; a run without it makes the same
    // checks and writes nothing here.
    if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
        game.Wait(1);
        game.SaveScreenshot(std::string(folder) + "/backup-menu.png");
    }
    // Closing the log-in menu without connecting is no refusal: the town is still without a
    // backup, so the HUD must go on offering it.
    game.Tap("GameLoginMenu/Close");
    WaitUntilAtRest();

    // The HUD's reminder stays until the player turns it down.
    ASSERT_TRUE(game.Shows("Backup/Button"));
    KeepShot("backup-button");
    game.Tap("Backup/Button");
    game.WaitFor("BackupReminderMenu");
    game.Tap("BackupReminderMenu/Buttons/No");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Backup/Button"));

    // The reminder was shown moments ago, which replaces the earliest date set by Unreminded. A
    // new start therefore falls within the cooldown, though the town is still not backed up.
    RestartIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check");
    // An absence cannot be waited for. The two seconds give a reminder that comes late the time to
    // show itself and fail the check.
    game.Wait(2);
    EXPECT_FALSE(game.Shows("BackupReminderMenu")) << "within the cooldown";
}

/// The seasoned player, who plays on without a backup, in each language that the game speaks.
class SeasonedBackupJourney : public Journey, public testing::WithParamInterface<std::string> {
protected:
    // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
    // be read here although the Journey base is constructed before WithParamInterface. The
    // language has to be known this early because it is one of the launch options.
    SeasonedBackupJourney() : Journey(LaunchOptions{.language = GetParam()}) {}
};

TEST_P(SeasonedBackupJourney, TheHudsReminderGoesOnceItIsPutOffWhateverItsLanguage) {
    StartAsSeasonedPlayer(game);
    WaitUntilAtRest();
    ASSERT_TRUE(game.Shows("Backup/Button"));
    game.Tap("Backup/Button");
    game.WaitFor("BackupReminderMenu");
    // Put off in the player's own words.
    game.Tap(GetParam() == "Spanish" ? "Ahora no" : "Not now");
    WaitUntilAtRest();
    // The language is part of the picture's name, so that the English and the Spanish run do not
    // write over each other.
    KeepShot("backup-put-off-" + GetParam());
    EXPECT_FALSE(game.Shows("BackupReminderMenu"));
    EXPECT_FALSE(game.Shows("Backup/Button"));
    EXPECT_TRUE(game.Shows("QuestButton/Content")) << "the rest of the column stays";

    // Until the game is started again.
    game.Tap("OrdersButton");
    WaitUntilAtRest();
    // Going to the orders and back takes the player away from the HUD and returns him to it, where
    // a button that was merely hidden for the moment could turn up again.
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Backup/Button"));
}

// The language becomes the last part of the test's name, as in
// "TheHudsReminderGoesOnceItIsPutOffWhateverItsLanguage/Spanish", so it has to be unique and made
// of letters and digits. Another language also needs its own words in the test, which taps "Not
// now" for anything but Spanish.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, SeasonedBackupJourney, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(AccountsJourney, ConnectingTheSocialNetworkLinksTheTownAndPaysItsRewardOnce) {
    // The reward not claimed yet, as for any new town.
    EnterWorld({.level = 4, .cash = 0, .prepare = [](LocalPlayer& player) {
                    // This item marks the reward as claimed. A prepared player may hold it
                    // already, and the menu with the reward would then not come; if he has none,
                    // there is nothing to remove.
                    if (auto* claimed = player.FindItemWithType<Item::FacebookIncentiveItem>()) {
                        player.RemoveItem(claimed);
                    }
                }});
    game.WaitUntil(AccountFlowFinished, "the account check");
    GameLoginMenu::Create();
    game.Tap("GameLoginMenu/Network/Connect/Login");
    game.WaitFor("New user");
    game.Tap("New user");
    game.WaitUntil([] { return MainController::GetLocalPlayer()->facebookId.has_value(); }, "the link");
    // The result is dropped on purpose: taking the names seen so far leaves only later requests
    // for the check that the reward was claimed. The exchanges themselves can still be read with
    // Wire below.
    TakeMethods();
    const std::vector<Exchange> found = game.Wire("FindFacebookLinkedAccount");
    const std::vector<Exchange> linked = game.Wire("LinkAccountFacebook");
    ASSERT_EQ(found.size(), 1U);
    ASSERT_EQ(linked.size(), 1U);
    // The game has to ask whether the login already belongs to a town before it links it to this
    // one. The counts are asserted above because the comparison reads the first entry of each
    // list.
    EXPECT_LT(found[0].sentAt, linked[0].sentAt);
    WaitUntilAtRest();
    // The new user's name is not fixed by the test, so it is read from whoever is signed in and
    // built into the expected text.
    const std::string name =
        MainController::Instance()->GetFacebookSocialPlatformManager()->localGameUser->name.value_or("");
    EXPECT_TRUE(game.Shows("Connected as " + name)) << "the entry shows who is connected";
    EXPECT_EQ(game.TextOf("GameLoginMenu/Status/Ok/Text"),
              "Your town is saved with the social network. Log in on any device to play it there.")
        << "the social network holds the town, not the game services";

    game.Tap("GameLoginMenu/Close");
    game.WaitFor("FacebookRewardMenu");
    // Read right before the claim, so that the check measures the reward alone: a player at 0 has
    // to end at 10, and one at 5 would have to end at 15.
    const int cashBefore = Player().Cash();
    game.Tap("Claim");
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), cashBefore + 10);
    EXPECT_THAT(TakeMethods(), Contains("ClaimFacebookIncentive"));

    RestartIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check after the restart");
    game.Wait(2);
    EXPECT_FALSE(game.Shows("FacebookRewardMenu")) << "the reward is paid once";
    // The one request is the link made before the restart. A second would mean that the account
    // check had linked the same login again.
    EXPECT_THAT(game.Wire("LinkAccountFacebook"), testing::SizeIs(1)) << "a linked login is not linked again";

    GameLoginMenu::Create();
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Connected as " + name));
    EXPECT_FALSE(game.Shows("GameLoginMenu/Network/Connect/Login")) << "a town on the network is offered no connect";
    EXPECT_TRUE(game.Shows("Your friends from the social network can visit you."));
}

namespace {

// These two texts tell how each service stands: "Not connected", "Connected as" with a name,
// "Signed out", or "Saved with" the name of the town's own login.
constexpr const char* kNetworkName = "GameLoginMenu/Network/Entry/Words/Name";
constexpr const char* kServicesName = "GameLoginMenu/Services/Entry/Words/Name";

/// One service's line of the backup menu.
struct BackupLine {
    // The path of the text that tells the line's state, not a name itself.
    const char* name;
    /// The way back in.
    const char* signIn;
    /// What only a signed-in line shows.
    const char* signedInOnly;
    /// The status over both lines, of a town saved with this service.
    const char* savedWith;
};

// Shows takes a visible text as well as an object's path. That is why signedInOnly can be a
// sentence here and the path of the sign-out button in the line for the game services.
const BackupLine kNetworkLine = {
    .name = kNetworkName,
    .signIn = "GameLoginMenu/Network/Connect/Login",
    .signedInOnly = "Your friends from the social network can visit you.",
    .savedWith = "Your town is saved with the social network. Log in on any device to play it there.",
};

const BackupLine kServicesLine = {
    .name = kServicesName,
    .signIn = "GameLoginMenu/Services/GooglePlay/Connect/SignIn",
    .signedInOnly = "GameLoginMenu/Services/GooglePlay/SignOut",
    .savedWith = "Your town is saved with the game services. Log in on any device to play it there.",
};

/// The town stays linked to a service that the player signed out of on this phone: its line says so, whatever name
/// the game knew, and offers the way back in.
void ExpectSignedOut(const Driver& game, const BackupLine& line, const std::string& when) {
    // The menu has to be open and at rest, as the callers see to. Their words in "when" tell the
    // checks apart, since the same four run several times within one test.
    EXPECT_EQ(game.TextOf(line.name), "Signed out") << when;
    EXPECT_TRUE(game.Shows(line.signIn)) << when << ": the way back in";
    EXPECT_FALSE(game.Shows(line.signedInOnly)) << when;
    // The status follows the town's link and not the phone's log-in, so it still says where the
    // town is saved while the line above it reads "Signed out".
    EXPECT_EQ(game.TextOf("GameLoginMenu/Status/Ok/Text"), line.savedWith) << when;
}

}  // namespace

// Links the town, logs out in the settings and looks at the line four times: at once, in a menu
// opened again, after a restart and in a menu opened again after that. Each look can draw on
// different knowledge of the user, and none may bring back "Connected as". Logging in again must
// then restore the line.
TEST_F(AccountsJourney, ATownLinkedToTheSocialNetworkWhosePlayerLoggedOutSaysSoAndOffersTheLogInAgain) {
    EnterWorld({.level = 4});
    game.WaitUntil(AccountFlowFinished, "the account check");
    GameLoginMenu::Create();
    game.Tap("GameLoginMenu/Network/Connect/Login");
    game.WaitFor("New user");
    game.Tap("New user");
    game.WaitUntil([] { return Player().facebookId.has_value(); }, "the link");
    WaitUntilAtRest();
    const std::string name =
        MainController::Instance()->GetFacebookSocialPlatformManager()->localGameUser->name.value_or("");
    ASSERT_EQ(game.TextOf(kNetworkName), "Connected as " + name);
    game.Tap("GameLoginMenu/Close");
    WaitUntilAtRest();

    // Logged out in the settings, which then open the backup menu: the town stays on the network.
    game.Tap("SettingsButton");
    game.WaitFor("SettingsMenu");
    game.Wait(0.5);
    // Dragging from the language button to the music switch moves the list of settings, to bring
    // the social network's buttons within reach of the taps. The waits around it let the menu and
    // the list come to rest.
    game.Drag("LanguageButton", "Music/Switch");
    game.Wait(1);
    game.Tap("SocialNetwork/SignOut");
    game.WaitFor("ConfirmMenu/Yes");
    game.Tap("ConfirmMenu/Yes");
    game.WaitFor("SocialNetwork/SignIn");
    game.Tap("Backup/BackupButton");
    game.WaitFor("GameLoginMenu");
    WaitUntilAtRest();
    KeepShot("backup-menu-logged-out");
    // Creating the menu anew makes it fill its lines from what the game knows by then, whereas an
    // open menu might only still show what it was told at the log-out.
    const auto reopen = [this] {
        game.Tap("GameLoginMenu/Close");
        WaitUntilAtRest();
        GameLoginMenu::Create();
        WaitUntilAtRest();
    };
    ExpectSignedOut(game, kNetworkLine, "at once");
    reopen();
    ExpectSignedOut(game, kNetworkLine, "opened again");
    RestartIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check after the restart");
    GameLoginMenu::Create();
    WaitUntilAtRest();
    ExpectSignedOut(game, kNetworkLine, "after a restart, while his picture is fetched");
    // By now the picture cache knows his face, but not his name.
    reopen();
    ExpectSignedOut(game, kNetworkLine, "after a restart, opened again");

    game.Tap("GameLoginMenu/Network/Connect/Login");
    game.WaitFor("PickerRow/Pick");
    // The row is the login that the town is linked to. "New user" would bring a login unknown to
    // the town, which is another case than coming back.
    game.Tap("PickerRow/Pick");
    // The wait is for the session and not for facebookId: the town has kept its link all along, so
    // a wait for the link would end at once, before the log-in.
    game.WaitUntil(FacebookAccess::IsSessionValid, "the log-in");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(kNetworkName), "Connected as " + name);
    EXPECT_TRUE(game.Shows("Your friends from the social network can visit you."));
    EXPECT_FALSE(game.Shows("GameLoginMenu/Network/Connect/Login"));
    EXPECT_FALSE(game.Shows("SwitchAccountMenu")) << "his own login, back";
}

namespace {

// Lets two players meet over one login of the social network. The order counts: AdaWithALinkedTown
// makes the login and remembers it, PlayAs changes to Ben, BringAdasLoginToBensPhone makes her
// login available there, and only then can ConnectSocialNetwork find it by its id.
class SwitchAccountJourney : public TwoGames {
protected:
    /// Connects the playing game to the social network as the user of that id, or a new one, and gives his id.
    std::string ConnectSocialNetwork(const std::string& userId = "") {
        Game().WaitUntil(AccountFlowFinished, "the account check");
        GameLoginMenu::Create();
        Game().Tap("GameLoginMenu/Network/Connect/Login");
        Game().WaitFor("New user");
        // An id that no row carries leads to no tap at all, and the wait for the log-in below then
        // has nothing to end it. The login must therefore be held by the pretend network before it
        // is asked for.
        if (userId.empty()) {
            Game().Tap("New user");
        } else {
            // Names repeat among the network's users: the row is told by its id.
            for (PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
                if (row->id == userId) {
                    Game().Tap(row->pickButton->Path());
                    break;
                }
            }
        }
        // Only the log-in is awaited, not a link: a login that belongs to another town leads to
        // the question of switching instead. Callers that expect a link wait for it themselves.
        // The session also has to be valid before the login's user id is read.
        Game().WaitUntil([] { return FacebookAccess::IsSessionValid(); }, "the log-in");
        return FacebookAccess::GetLogin()->user_id.value_or("");
    }

    /// Ada's town, linked to a login of the social network, and that login's user id.
    std::string AdaWithALinkedTown() {
        // 777 is a sum that is easy to tell from others on the screen. It turns up again in the
        // menu that shows Ben the other town, and in his game after the switch.
        PlayAs(kAda, {.level = 4, .coins = 777});
        const std::string userId = ConnectSocialNetwork();
        Game().WaitUntil([] { return Player().facebookId.has_value(); }, "the link");
        FlushJournal();
        // Taken while Ada's game is still the one being played, when the user just made is the
        // last of the identities.
        adasLogin = PretendSocialNetwork::Instance().Identities().back();
        return userId;
    }

    /// Ben's phone may log in as Ada's user of the network, as when she logs in to it there herself.
    void BringAdasLoginToBensPhone() { PretendSocialNetwork::Instance().Hold(adasLogin); }

    // Holds nothing of use until AdaWithALinkedTown has run, so BringAdasLoginToBensPhone has to
    // come after it.
    PretendSocialNetwork::Identity adasLogin;
};

}  // namespace

// Ben logs in with the login that Ada's town is linked to, sees what that town holds, and gets it
// only after two menus and a ticked box. In the end both the server session and the loaded player
// have to be Ada's.
TEST_F(SwitchAccountJourney, AnotherGameThatConnectsALinkedLoginLoadsThatTownOnceTheLossIsConfirmed) {
    // adaName carries the social network's user id, by which the picker's row is found, whereas
    // adaId is her user id in the game. The first serves to log in, the second to tell whose town
    // was loaded.
    const std::string adaName = AdaWithALinkedTown();
    const std::string adaId = UserId(kAda);

    PlayAs(kBen, {.level = 5});
    const std::string benId = ServerAccess::UserId();
    BringAdasLoginToBensPhone();
    ConnectSocialNetwork(adaName);
    Game().WaitFor("SwitchAccountMenu");
    Game().Wait(1);
    EXPECT_TRUE(Game().Shows("777")) << "the other town's coins";
    EXPECT_TRUE(Game().Shows("4")) << "and its level";
    EXPECT_FALSE(Game().Shows("Player")) << "and its name";
    Game().Tap("SwitchAccountMenu/Buttons/Yes");
    Game().WaitFor("SwitchAccountConfirmMenu");
    // The first tap comes before the box is ticked and must only bring up the hint. The same
    // button is tapped again after the tick, and only then may the switch begin.
    Game().Tap("SwitchAccountConfirmMenu/Buttons/Confirm");
    EXPECT_TRUE(Game().Shows("SwitchAccountConfirmMenu/TickFirst")) << "the box is to be ticked first";
    Game().Tap("SwitchAccountConfirmMenu/Toggle");
    Game().Tap("SwitchAccountConfirmMenu/Buttons/Confirm");
    Game().WaitUntil([adaId] { return ServerAccess::UserId() == adaId; }, "the log-in to Ada's account");
    WaitForWorld();
    EXPECT_THAT(Game().Wire("DisableAccountFacebook"), testing::SizeIs(1));
    EXPECT_THAT(Game().Wire("CreateFacebookUser"), testing::SizeIs(1));
    // Ben's side of the change has to be settled first: the request to disable goes out before the
    // one that logs in with the social network's user.
    EXPECT_LT(Game().Wire("DisableAccountFacebook")[0].sentAt, Game().Wire("CreateFacebookUser")[0].sentAt);
    EXPECT_EQ(Player().userId, adaId);
    EXPECT_EQ(Player().Coins(), 777);
    EXPECT_NE(ServerAccess::UserId(), benId);
}

// The other answer to the same question: Ben keeps his town. His game stores the login, ends the
// session with the social network and stays with his own user, without a link.
TEST_F(SwitchAccountJourney, KeepingTheTownStoresTheLoginAndLogsOutOfTheSocialNetwork) {
    const std::string adaName = AdaWithALinkedTown();

    PlayAs(kBen, {.level = 5});
    const std::string benId = ServerAccess::UserId();
    BringAdasLoginToBensPhone();
    ConnectSocialNetwork(adaName);
    Game().WaitFor("SwitchAccountMenu");
    Game().Tap("SwitchAccountMenu/Buttons/Cancel");
    Game().WaitFor("SwitchAccountCancelMenu");
    Game().Tap("SwitchAccountCancelMenu/Confirm");
    Game().WaitUntil([this] { return !Game().Wire("StoreAccountAuthFacebook").empty(); }, "the stored login");
    // The stored login is not the last step. The second leaves time for the log-out, and for a
    // log-in to Ada's account that should not happen and would show on the wire.
    Game().Wait(1);
    EXPECT_FALSE(FacebookAccess::IsSessionValid());
    EXPECT_EQ(ServerAccess::UserId(), benId);
    EXPECT_EQ(Player().userId, benId);
    EXPECT_FALSE(Player().facebookId);
    EXPECT_THAT(Game().Wire("CreateFacebookUser"), IsEmpty());
}

TEST_F(AccountsJourney, TheGameServicesLinkFromTheirLevelOrBySyncAndAnotherOfTheirLoginsStartsANewTown) {
    // Set on every start because the test restarts the game, and each sign-in has to ask, so that
    // the test can choose between a known player and a new one.
    game.OnEveryStart([] { PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask; });
    EnterWorld({.level = 2});
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the sign-in");
    game.WaitUntil(AccountFlowFinished, "the account check");
    game.Wait(1);
    EXPECT_THAT(game.Wire("FindGoogleLinkedAccount"), testing::SizeIs(1));
    EXPECT_THAT(game.Wire("LinkAccountGoogle"), IsEmpty()) << "below the level that links by itself";

    GameLoginMenu::Create();
    game.Tap("GameLoginMenu/Services/GooglePlay/Connect/Sync");
    game.WaitUntil([] { return Player().googleId.has_value(); }, "the link");
    WaitUntilAtRest();
    // Two in all: one from the account check at the start and one from the sync. The link itself
    // is still the first, because at level 2 the account check looked the login up and left it at
    // that.
    EXPECT_THAT(game.Wire("FindGoogleLinkedAccount"), testing::SizeIs(2));
    EXPECT_THAT(game.Wire("LinkAccountGoogle"), testing::SizeIs(1));
    const std::string name = SocialPlatformManager::Default()->localGameUser->name.value_or("");
    EXPECT_TRUE(game.Shows("Connected as " + name));
    const std::string firstTown = Player().userId;

    // Another login of the game services, on this phone.
    PretendGameServices::Instance().ForgetPlayer();
    RestartIntoWorld();
    // The sign-in is asked for directly. With the player forgotten, the picker's "New player"
    // gives a login that is not the town's, and the game answers with the offer of a new town.
    SocialPlatformManager::Default()->Authenticate();
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitFor("NewGameMenu");
    // Makes the proof of the login fail once the new town has been confirmed. The game must then
    // send no CreateGoogleUser and leave the player logged in to the town he has.
    PretendGameServices::Instance().failing.insert("AuthCode");
    game.Tap("NewGameMenu/Buttons/Start");
    game.WaitFor("The log-in did not work. Please try again in a moment.");
    EXPECT_TRUE(ServerAccess::IsLoggedIn()) << "a failed proof leaves the player logged in";
    EXPECT_THAT(game.Wire("CreateGoogleUser"), IsEmpty());
    PretendGameServices::Instance().failing.clear();

    // The failed proof signed the services out: they may ask again who plays.
    RestartIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check");
    // The restart may already have signed in again. No picker would come then, and a wait for "New
    // player" would not end, so the sign-in is asked for only when it is missing.
    if (!SocialPlatformManager::Default()->ready()) {
        SocialPlatformManager::Default()->Authenticate();
        game.WaitFor("New player");
        game.Tap("New player");
    }
    game.WaitFor("NewGameMenu");
    game.Tap("NewGameMenu/Buttons/Start");
    // Being in a world is not enough, as that is also true of the old town until it is left. There
    // may be no player while the towns change, so he is checked before his id is compared with the
    // first town's.
    game.WaitUntil(
        [firstTown] {
            const LocalPlayer* player = MainController::GetLocalPlayer();
            return IsInWorld() && player && player->userId != firstTown;
        },
        "the new town");
    WaitForWorld();
    // "Start" was tapped twice in this test, but the first try stopped at the failed proof, so a
    // single request is expected.
    EXPECT_THAT(game.Wire("CreateGoogleUser"), testing::SizeIs(1));
    EXPECT_NE(Player().userId, firstTown);
    EXPECT_EQ(Player().googleId, SocialPlatformManager::Default()->localGameUser->uid);
}

TEST_F(AccountsJourney, TheGameServicesLineFollowsItsSignInAndSignOutAndSaysWhenALinkedTownIsSignedOut) {
    game.OnEveryStart([] { PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask; });
    EnterWorld({.level = 2});
    game.WaitFor("New player");
    // Declining the picker leaves the services signed out, so that the menu starts from "Not
    // connected" and the sign-in can be followed from its button.
    game.Tap("PickerSheet/Sheet/Cancel");
    game.WaitUntil(AccountFlowFinished, "the account check");
    GameLoginMenu::Create();
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(kServicesName), "Not connected");
    game.Tap("GameLoginMenu/Services/GooglePlay/Connect/SignIn");
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the sign-in");
    WaitUntilAtRest();
    // Below the level that links by itself: signed in, and offered the sync in place of the sign-in.
    EXPECT_EQ(game.TextOf(kServicesName), "Not connected");
    EXPECT_TRUE(game.Shows("GameLoginMenu/Services/GooglePlay/Connect/Sync"));
    EXPECT_FALSE(game.Shows("GameLoginMenu/Services/GooglePlay/Connect/SignIn"));
    game.Tap("GameLoginMenu/Services/GooglePlay/Connect/Sync");
    game.WaitUntil([] { return Player().googleId.has_value(); }, "the link");
    WaitUntilAtRest();
    const std::string name = SocialPlatformManager::Default()->localGameUser->name.value_or("");
    EXPECT_EQ(game.TextOf(kServicesName), "Connected as " + name);

    game.Tap("GameLoginMenu/Services/GooglePlay/SignOut");
    game.WaitFor("ConfirmMenu/Yes");
    game.Tap("ConfirmMenu/Yes");
    game.WaitFor("GameLoginMenu/Services/GooglePlay/Connect/SignIn");
    WaitUntilAtRest();
    KeepShot("backup-menu-game-services-signed-out");
    ExpectSignedOut(game, kServicesLine, "at once");
    RestartIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check after the restart");
    GameLoginMenu::Create();
    WaitUntilAtRest();
    ExpectSignedOut(game, kServicesLine, "after a restart");

    game.Tap("GameLoginMenu/Services/GooglePlay/Connect/SignIn");
    game.WaitFor("PickerRow/Pick");
    game.Tap("PickerRow/Pick");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the sign-in again");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(kServicesName), "Connected as " + name);
    EXPECT_TRUE(game.Shows("GameLoginMenu/Services/GooglePlay/SignOut"));
    // The count covers the whole test: the sync made the one link, and neither the restart nor the
    // second sign-in may add another.
    EXPECT_THAT(game.Wire("LinkAccountGoogle"), testing::SizeIs(1)) << "a linked login is not linked again";
}

TEST_F(AccountsJourney, SignedInToAnotherLoginTheGameServicesLineNamesTheTownsOwnWithoutClaimingItsConnection) {
    game.OnEveryStart([] { PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask; });
    EnterWorld({.level = 2});
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the sign-in");
    game.WaitUntil(AccountFlowFinished, "the account check");
    GameLoginMenu::Create();
    game.Tap("GameLoginMenu/Services/GooglePlay/Connect/Sync");
    game.WaitUntil([] { return Player().googleId.has_value(); }, "the link");
    const std::string townsLogin = SocialPlatformManager::Default()->localGameUser->name.value_or("");
    // The town is loaded again so that the player's record brings googleName with it. The menu
    // needs that name later, when the login on the phone is no longer the town's.
    ReloadIntoWorld();
    game.WaitUntil(AccountFlowFinished, "the account check after the reload");
    ASSERT_EQ(Player().googleName, townsLogin) << "the record names the login that the town is saved with";

    // Another login of the game services, on this phone, which keeps the town it has.
    PretendGameServices::Instance().ForgetPlayer();
    RestartIntoWorld();
    SocialPlatformManager::Default()->Authenticate();
    game.WaitFor("New player");
    game.Tap("New player");
    game.WaitFor("NewGameMenu/Buttons/Cancel");
    // Declining the new town keeps the old one while the phone stays with the other login, which
    // is the mixed state that the menu has to describe.
    game.Tap("NewGameMenu/Buttons/Cancel");
    game.WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the other sign-in");
    const std::string otherLogin = SocialPlatformManager::Default()->localGameUser->name.value_or("");
    // With equal names the last check could not tell the town's login from the other one, so the
    // test goes no further in that case.
    ASSERT_NE(otherLogin, townsLogin);
    GameLoginMenu::Create();
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(kServicesName), "Saved with " + townsLogin);
    EXPECT_FALSE(game.Shows("Connected as " + otherLogin));
}

TEST_F(AccountsJourney, TheSettingsLogInToTheSocialNetworkAndOutOfItOnceThePlayerSaysYes) {
    EnterWorld();
    game.WaitUntil(AccountFlowFinished, "the account check");
    game.Tap("SettingsButton");
    game.WaitFor("SettingsMenu");
    // Looked up as an object because the button is part of the menu and merely switched off.
    EXPECT_FALSE(game.Object("SettingsMenu").FindDescendant("AppleSignIn")->IsActiveSelf())
        << "no sign-in with Apple on this platform";
    game.Wait(0.5);
    game.Drag("LanguageButton", "Music/Switch");
    game.Wait(1);
    ASSERT_FALSE(game.Shows("SocialNetwork/SignOut"));
    game.Tap("SocialNetwork/SignIn");
    game.WaitFor("New user");
    game.Tap("New user");
    game.WaitUntil(FacebookAccess::IsSessionValid, "the log-in");
    game.WaitFor("SocialNetwork/SignOut");
    EXPECT_FALSE(game.Shows("SocialNetwork/SignIn"));
    KeepShot("settings-social-network");

    game.Tap("SocialNetwork/SignOut");
    game.WaitFor("ConfirmMenu/No");
    // The no comes first, while there is a session to lose; the same button is then tapped again
    // for the yes.
    game.Tap("ConfirmMenu/No");
    WaitUntilAtRest();
    EXPECT_TRUE(FacebookAccess::IsSessionValid()) << "a no keeps the log-in";
    game.Tap("SocialNetwork/SignOut");
    game.WaitFor("ConfirmMenu/Yes");
    game.Tap("ConfirmMenu/Yes");
    game.WaitFor("SocialNetwork/SignIn");
    EXPECT_FALSE(FacebookAccess::IsSessionValid());
    EXPECT_FALSE(game.Shows("SocialNetwork/SignOut"));
}
