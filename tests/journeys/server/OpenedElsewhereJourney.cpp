#include <gmock/gmock.h>

#include <string>

#include "backend/store/Player.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/server/ServerSettings.h"
#include "game/server/requests/ServerManager.h"
#include "tests/support/TwoGames.h"

namespace {

/// The same player's town opened by a second phone: its log-in ends the first phone's session.
class OpenedElsewhereJourney : public TwoGames {
protected:
    /// The second phone logs in as the playing game's player.
    void OpenOnAnotherPhone() {
        WithStore([&](Backend::Store& store) {
            Backend::Player player = *Backend::Player::Find(store, UserId(Playing()));
            player.StartSession(player.IssueToken());
        });
    }

    int ServersSession() {
        int session = 0;
        WithStore(
            [&](Backend::Store& store) { session = Backend::Player::Find(store, UserId(Playing()))->SessionId(); });
        return session;
    }
};

}  // namespace

TEST_F(OpenedElsewhereJourney, AnIdleGameLearnsWithinAMinuteThatItsTownWasOpenedElsewhereAndCarriesOnAtItsTap) {
    PlayAs(kAda, {.level = 5});
    FlushJournal();
    OpenOnAnotherPhone();
    ASSERT_NE(ServersSession(), ServerManager::Instance()->SessionId());

    // Ada only watches her town: the game's own look at what is new is answered that the town is open elsewhere.
    Game().WaitFor("ServerErrorDialog", ServerSettings().pollFriendsInfoDuration + 5);
    EXPECT_EQ(Game().TextOf("ServerErrorDialog/Message"), Utils::LocalizationUtils::Get("ServerErrorInvalidSession"));
    EXPECT_EQ(Game().TextOf("ServerErrorDialog/Buttons/Confirm"), Utils::LocalizationUtils::Get("OK"));
    Game().Wait(1);
    KeepShot("opened-elsewhere");

    Game().Tap("ServerErrorDialog/Buttons/Confirm");
    WaitForWorld();
    EXPECT_FALSE(Game().Shows("ServerErrorDialog"));
    EXPECT_EQ(ServersSession(), ServerManager::Instance()->SessionId()) << "her town is hers again on this phone";
}
