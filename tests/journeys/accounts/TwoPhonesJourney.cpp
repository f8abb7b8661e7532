#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "backend/store/Accounts.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerAccess.h"
#include "sdk/device/PretendSheet.h"
#include "sdk/gameservices/PretendGameServices.h"
#include "sdk/socialnetwork/PretendSocialNetwork.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WatchedMonkey.h"

using testing::IsEmpty;

namespace {

bool AccountFlowFinished() {
    const AccountManager* accounts = AccountManager::instance();
    return accounts && accounts->isFinished();
}

/// What of a player no other game may change: who plays him, and the identities that bring him back.
struct Account {
    int sessionId = 0;
    std::string facebookId;
    std::string googleId;

    bool operator==(const Account&) const = default;
};

void PrintTo(const Account& account, std::ostream* out) {
    *out << "session " << account.sessionId << ", network " << account.facebookId << ", services " << account.googleId;
}

/// Two phones on one server, each of whose players has his own user of the social network and player of the game
/// services; the second plays at random on the sheets that ask who logs in.
class TwoPhonesJourney : public TwoGames {
protected:
    TwoPhonesJourney() : TwoGames(MonkeyLanguage()) {}

    /// The playing game's player signs in to both, each as a new user, and links his town to them.
    void JoinBothPlatforms() {
        Game().WaitUntil(AccountFlowFinished, "the account check");
        GameLoginMenu::Create();
        Game().Tap("GameLoginMenu/Network/Connect/Login");
        Game().WaitFor(TextTable::Get("SocialNetworkNewUser"));
        Game().Tap(TextTable::Get("SocialNetworkNewUser"));
        Game().WaitUntil([] { return Player().facebookId.has_value(); }, "the network's link");
        Game().Tap("GameLoginMenu/Close");

        PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask;
        SocialPlatformManager::Default()->Authenticate();
        Game().WaitFor(TextTable::Get("GameServicesNewPlayer"));
        Game().Tap(TextTable::Get("GameServicesNewPlayer"));
        Game().WaitUntil([] { return SocialPlatformManager::Default()->ready(); }, "the services' sign-in");
        GameLoginMenu::Create();
        Game().Tap("GameLoginMenu/Services/GooglePlay/Connect/Sync");
        Game().WaitUntil([] { return Player().googleId.has_value(); }, "the services' link");
        FlushJournal();
    }

    Account AccountOf(Side side) {
        Account account;
        WithStore([&](Backend::Store& store) {
            const Backend::Player player = *Backend::Player::Find(store, UserId(side));
            account.sessionId = player.SessionId();
            account.facebookId = player.Account()["facebookId"].AsString();
            account.googleId = player.Account()["googleId"].AsString();
        });
        return account;
    }

    /// The rows that the open sheet offers to pick.
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
            if (row->id) {
                ids.push_back(*row->id);
            }
        }
        return ids;
    }

    /// Random taps for a while, on what is on the screen: the sheet first, then whatever it leads to, which is looked
    /// at as each burst of taps has come to rest, at every size of the window.
    void TapAtRandom(int seed) {
        seed = MonkeySeed(seed);
        ScreenCheck check(Game());
        WatchedMonkey monkey(Game(), seed, check, {.name = "two-phones", .burstsAtASize = 1});
        monkey.Play(20);
        monkey.RestoreWindow();
        EXPECT_THAT(check.Seen(), IsEmpty());
        EXPECT_EQ(ServerAccess::UserId(), UserId(kBen)) << "Ben's game plays Ben";
    }
};

}  // namespace

TEST_F(TwoPhonesJourney, NoTapOfOneGameNotEvenAtRandomOnTheSheetsReachesTheOthersAccount) {
    PlayAs(kAda, {.level = 6});
    JoinBothPlatforms();
    const Account ada = AccountOf(kAda);
    ASSERT_FALSE(ada.facebookId.empty() || ada.googleId.empty());

    PlayAs(kBen, {.level = 6});
    Game().WaitUntil(AccountFlowFinished, "the account check");
    GameLoginMenu::Create();
    Game().Tap("GameLoginMenu/Network/Connect/Login");
    Game().WaitFor(TextTable::Get("SocialNetworkNewUser"));
    EXPECT_THAT(Offered(), IsEmpty()) << "the network names nobody whom this phone does not hold";
    KeepShot("two-phones-network-sheet");
    TapAtRandom(1);

    PretendGameServices::Instance().pickerMode = PretendGameServices::PickerMode::Ask;
    if (!SocialPlatformManager::Default()->ready()) {
        SocialPlatformManager::Default()->Authenticate();
        Game().WaitFor(TextTable::Get("GameServicesNewPlayer"));
        EXPECT_THAT(Offered(), IsEmpty()) << "nor do the game services";
        KeepShot("two-phones-services-sheet");
        TapAtRandom(2);
    }
    FlushJournal();
    EXPECT_EQ(AccountOf(kAda), ada) << "Ben's taps left Ada's session and her identities alone";
    const Account ben = AccountOf(kBen);
    EXPECT_NE(ben.facebookId, ada.facebookId);
    EXPECT_NE(ben.googleId, ada.googleId);

    PlayAs(kAda);
    EXPECT_EQ(Player().userId, UserId(kAda));
    EXPECT_EQ(Player().facebookId, ada.facebookId);
    EXPECT_EQ(Player().googleId, ada.googleId);
    EXPECT_THAT(PretendSocialNetwork::Instance().Identities(), testing::SizeIs(1));
}
