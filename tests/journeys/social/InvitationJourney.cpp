#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cstdlib>
#include <string>

#include "backend/store/SocialNetwork.h"
#include "engine/net/Browser.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/login/LoginNodes.h"
#include "game/social/invites/InviteFriendsButton.h"
#include "game/social/invites/InviteFriendsCampaign.h"
#include "game/ui/menus/MenuBase.h"
#include "sdk/device/PretendSheet.h"
#include "sdk/socialnetwork/PretendSocialNetwork.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// A friend of Ada's on the social network who does not play yet.
constexpr const char* kBenOnTheNetwork = "100000000000777";
constexpr const char* kBenName = "Ben Tarrow";
constexpr const char* kSlots = "InviteFriendsCampaignMenu/Slots/View/Grid/";

void Shot(Driver& game, const std::string& name) {
    game.Wait(1.5);
    KeepShotOf(game, name);
}

class InvitationJourney : public TwoGames {
protected:
    InvitationJourney() {
        // The spring campaign, open from two days before the games' clock starts, for a fortnight.
        const DateTime now = Driver::StartTime();
        ChangeGameData(R"(<inviteFriends id="147301" name="InviteFriendsSpring">
              <times><specificTime startDate=")" +
                       now.AddDays(-2).ToXml() + R"(" endDate=")" + now.AddDays(12).ToXml() + R"("/></times>
              <requirements><playerLevelRequirement level="5"/></requirements>
              <rewards><coin min="250"/><cash min="5"/><item itemId="42002" count="5"/><cash min="10"/></rewards>
            </inviteFriends>)");
    }

    static SocialPlatformManager& Network() { return *MainController::Instance()->GetFacebookSocialPlatformManager(); }

    /// Logs in to the social network as the user of that id, or as a new one, who is friends with everybody who
    /// joined it before him.
    void JoinTheNetwork(const std::string& userId = "") {
        FacebookAccess::LoginWithReadPermissions(
            {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
        Game().WaitFor("New user");
        if (userId.empty()) {
            Game().Tap("New user");
        } else {
            PickRow(userId);
        }
        WaitForTheNetwork();
    }

    void PickRow(const std::string& userId) {
        Game().WaitUntil(
            [&] {
                for (PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
                    if (row->id == userId) {
                        return true;
                    }
                }
                return false;
            },
            "his row on the sheet");
        for (PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
            if (row->id == userId) {
                Game().Tap(row->pickButton.Get());
                return;
            }
        }
    }

    void WaitForTheNetwork() {
        Game().WaitUntil([] { return Network().ready() && Network().isFriendsLoaded && Network().IsInboxReady(); },
                         "the social network's friends and inbox");
    }

    void OpenTheCampaign() {
        Game().WaitFor("InviteFriends/Button");
        Game().Tap("InviteFriends/Button");
        Game().WaitFor("InviteFriendsCampaignMenu/Invite");
        Game().WaitFor(std::string(kSlots) + "000");
    }

    std::vector<Backend::SocialNetwork::AppRequest> RequestsTo(const std::string& networkId) {
        std::vector<Backend::SocialNetwork::AppRequest> requests;
        WithStore([&](Backend::Store& store) { requests = Backend::SocialNetwork::AppRequestsTo(store, networkId); });
        return requests;
    }

    static InviteFriendsItem* Campaign() { return Player().FindItemWithType<InviteFriendsItem>(); }

    /// The banner that says the invitations went, held at each size while it is in, with a picture of each.
    void ShowsTheBannerAtEverySize(const std::string& text, const std::string& shot) {
        // It slides in from above the screen.
        Game().WaitUntil([&] { return Game().Shows(text); }, text);
        Game().Wait(0.5);
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            Game().Wait(0.2);
            EXPECT_TRUE(Game().Shows(text)) << text << " at " << width << "x" << height;
            for (const Unfinished& found : FindUnfinished()) {
                EXPECT_EQ(found.path.find("InvitationsSentNotification"), std::string::npos) << found.Describe();
            }
            if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
                Game().SaveScreenshot(fmt::format("{}/{}-{}x{}.png", folder, shot, width, height));
            }
        }
        Game().WaitUntil([&] { return !Game().Shows(text); }, "the banner gone");
    }
};

}  // namespace

TEST_F(InvitationJourney, AFriendInvitedFromTheCampaignJoinsAndHisRewardIsClaimedOnce) {
    PlayAs(kAda, {.level = 5});
    // Ben is on the network already, on his own phone, which holds his secret.
    std::string bensSecret;
    WithStore([&](Backend::Store& store) {
        Backend::SocialNetwork::PutUser(
            store,
            {.id = kBenOnTheNetwork,
             .profile = JsonValue::Object({{"first_name", "Ben"}, {"last_name", "Tarrow"}, {"name", kBenName}})});
        bensSecret = Backend::SocialNetwork::IssueSecret(store, kBenOnTheNetwork);
    });
    JoinTheNetwork();
    const std::string adaOnTheNetwork = FacebookAccess::GetLogin()->user_id.value_or("");

    // The campaign starts when its menu first has the friends' game accounts: Ben has none yet.
    OpenTheCampaign();
    FlushJournal();
    EXPECT_THAT(Game().Wire("StartInviteFriendsCampaign"), SizeIs(1));
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_THAT(Campaign()->friendsAtStart, IsEmpty());
    EXPECT_TRUE(Game().Shows(std::string(kSlots) + "003/Locked"));
    EXPECT_TRUE(Game().Shows("Friends to go: 4"));
    Shot(Game(), "invite-campaign");

    // The invitation goes to the friend picked on the network's dialog.
    Game().Tap("InviteFriendsCampaignMenu/Invite");
    Game().WaitFor("Send to your friends");
    PickRow(kBenOnTheNetwork);
    EXPECT_TRUE(Game().Shows("Choose")) << "a friend's row offers to choose him";
    EXPECT_FALSE(Game().Shows("Sign in")) << "nobody signs in on the picker of recipients";
    Shot(Game(), "invite-recipients");
    Game().Tap("Send");
    Game().WaitUntil([&] { return !RequestsTo(kBenOnTheNetwork).empty(); }, "the invitation");
    Game().Tap("InviteFriendsCampaignMenu/Close");
    Game().WaitUntilGone("InviteFriendsCampaignMenu");

    // The friend bar's card opens the other ways: a mail with the friend code, and a text message, which this
    // computer cannot send.
    Game().Tap("FriendsButton");
    Game().Tap("FriendVisitMenu/Bar/List/View/Grid/000");
    Game().WaitFor("InviteFriendsMenu/Ways/Mail");
    Shot(Game(), "invite-friends-menu");
    // The three ways close the card, under its words, with no empty band below them.
    const Rect card = Game().Object("InviteFriendsMenu").Get<Widget>()->WorldRect();
    const Rect mail = Game().Object("InviteFriendsMenu/Ways/Mail").Get<Widget>()->WorldRect();
    EXPECT_LT(mail.y - card.y, 0.2F * card.height) << "the band under the three ways";
    Game().Tap("InviteFriendsMenu/Ways/Mail");
    ASSERT_FALSE(Browser::OpenedAddresses().empty());
    EXPECT_THAT(Browser::OpenedAddresses().back(),
                AllOf(StartsWith("mailto:?subject="), HasSubstr(Player().friendCode.value_or("none"))));
    const std::size_t opened = Browser::OpenedAddresses().size();
    Game().Tap("InviteFriendsMenu/Ways/Message");
    EXPECT_EQ(Browser::OpenedAddresses().size(), opened);
    Game().Tap("InviteFriendsMenu/Ways/Network");
    Game().WaitFor("Send to your friends");
    Game().PressKey(Key::Escape);
    Game().WaitUntilGone("Send to your friends");
    EXPECT_THAT(RequestsTo(kBenOnTheNetwork), SizeIs(1)) << "a cancelled dialog sends nothing";

    // Ben starts to play, with his login of the network, and sends Ada a gift.
    PlayAs(kBen, {.level = 5});
    PretendSocialNetwork::Instance().Hold({.userId = kBenOnTheNetwork, .name = kBenName, .secret = bensSecret});
    JoinTheNetwork(kBenOnTheNetwork);
    ASSERT_THAT(Network().localGameUser->friends, SizeIs(1));
    Game().Tap("FriendsButton");
    Game().Tap("FriendVisitMenu/Bar/Gifts");
    Game().WaitFor("GiftInboxMenu");
    Game().Tap("Send coins");
    Game().WaitUntil(
        [&] {
            for (const auto& request : RequestsTo(adaOnTheNetwork)) {
                if (request.sender == kBenOnTheNetwork) {
                    return true;
                }
            }
            return false;
        },
        "Ben's gift");

    // Ada's campaign counts him as a new friend: his slot pays the first reward.
    PlayAs(kAda);
    WaitForTheNetwork();
    OpenTheCampaign();
    const std::string first = std::string(kSlots) + "000/Claim/Enabled";
    Game().WaitFor(first);
    EXPECT_TRUE(Game().Shows(std::string(kSlots) + "001/Locked"));
    Shot(Game(), "invite-claim");
    const int coins = Player().Coins();
    Game().Tap(first);
    Game().WaitFor(std::string(kSlots) + "000/Unlocked");
    EXPECT_EQ(Player().Coins(), coins + 250);
    EXPECT_THAT(Campaign()->newFriends, ElementsAre(kBenOnTheNetwork));
    FlushJournal();
    EXPECT_THAT(Game().Wire("InviteFriendsCampaignClaimRewards"), SizeIs(1));
    Game().Tap("InviteFriendsCampaignMenu/Close");
    Game().WaitUntilGone("InviteFriendsCampaignMenu");

    // His gift waits in the inbox; accepting all pays it and takes the request off the network.
    Game().Tap("FriendsButton");
    Game().Tap("FriendVisitMenu/Bar/Gifts");
    Game().WaitFor("Accept all");
    const int beforeGifts = Player().Coins();
    Game().Tap("Accept all");
    Game().WaitUntil([&] { return RequestsTo(adaOnTheNetwork).empty(); }, "the accepted requests deleted");
    EXPECT_GE(Player().Coins(), beforeGifts + 100) << "Ben's coins, and whatever a neighbour sent";
    Game().Tap("GiftInboxMenu/Close");

    // After a restart the slot stays claimed and pays nothing more, and the game's queue can open the campaign.
    PlayAs(kAda);
    WaitForTheNetwork();
    const int after = Player().Coins();
    GameActionQueue::Instance()->QueueAction(Make<InviteFriendsGameActionDescription>());
    Game().WaitFor(std::string(kSlots) + "000/Unlocked");
    EXPECT_FALSE(Game().Shows(std::string(kSlots) + "000/Claim/Enabled"));
    EXPECT_TRUE(Game().Shows("InviteFriends/Button"));
    EXPECT_EQ(Player().Coins(), after);
    EXPECT_THAT(Campaign()->newFriends, ElementsAre(kBenOnTheNetwork));
}

// The picker of recipients waits, its button greyed, until a friend is ticked; then it sends to him, and goes.
TEST_F(InvitationJourney, ThePickersSendWaitsForAFriendToBeTickedAndSendsToHim) {
    PlayAs(kAda, {.level = 5});
    WithStore([&](Backend::Store& store) {
        Backend::SocialNetwork::PutUser(
            store,
            {.id = kBenOnTheNetwork,
             .profile = JsonValue::Object({{"first_name", "Ben"}, {"last_name", "Tarrow"}, {"name", kBenName}})});
    });
    JoinTheNetwork();
    OpenTheCampaign();
    const std::string send = "PickerSheet/Sheet/Extra";
    const auto atEverySize = [this](const std::string& state) {
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            Shot(Game(), fmt::format("picker-{}-{}x{}", state, width, height));
        }
    };
    std::size_t sent = 0;
    for (const char* language : {"English", "Spanish"}) {
        if (sent > 0) {
            // As the settings do it: with the campaign closed, to be opened again in the new language.
            Game().Tap("InviteFriendsCampaignMenu/Close");
            Game().WaitUntilGone("InviteFriendsCampaignMenu");
            Utils::LocalizationUtils::SetCurrentLanguage(language);
            OpenTheCampaign();
        }
        Game().Tap("InviteFriendsCampaignMenu/Invite");
        Game().WaitFor("PickerSheet/Sheet/Title");
        PickRow(kBenOnTheNetwork);
        // The row was ticked to find it: untick it, and the picker waits again.
        PickRow(kBenOnTheNetwork);
        EXPECT_TRUE(Game().Shows(send)) << language;
        EXPECT_FALSE(Game().CanTap(send)) << "nothing to send yet, in " << language;
        atEverySize(fmt::format("{}-waiting", language));

        PickRow(kBenOnTheNetwork);
        EXPECT_TRUE(Game().CanTap(send)) << "a friend ticked, in " << language;
        EXPECT_TRUE(Game().Shows(std::string("✅ ") + kBenName)) << language;
        atEverySize(fmt::format("{}-ticked", language));

        Game().Tap(send);
        Game().WaitUntil([&] { return RequestsTo(kBenOnTheNetwork).size() > sent; }, "the invitation");
        sent = RequestsTo(kBenOnTheNetwork).size();
        Game().WaitUntilGone("PickerSheet");
        // A banner says that it went, and to whom, while it slides over the campaign.
        Game().WaitFor("InvitationsSentNotification");
        ShowsTheBannerAtEverySize(language == std::string("English") ? "Your invitation is on its way to Ben."
                                                                     : "Tu invitación va de camino a Ben.",
                                  fmt::format("invitation-sent-{}", language));
        EXPECT_TRUE(Game().CanTap("InviteFriendsCampaignMenu/Invite")) << "back at the campaign, in " << language;
        atEverySize(fmt::format("{}-sent", language));
    }
    EXPECT_EQ(sent, 2u);
}

// Invitations to several friends at once: the banner says how many went.
TEST_F(InvitationJourney, InvitationsToSeveralFriendsSayHowManyWent) {
    PlayAs(kAda, {.level = 5});
    constexpr const char* kCleoOnTheNetwork = "100000000000778";
    WithStore([&](Backend::Store& store) {
        Backend::SocialNetwork::PutUser(
            store,
            {.id = kBenOnTheNetwork,
             .profile = JsonValue::Object({{"first_name", "Ben"}, {"last_name", "Tarrow"}, {"name", kBenName}})});
        Backend::SocialNetwork::PutUser(
            store,
            {.id = kCleoOnTheNetwork,
             .profile = JsonValue::Object({{"first_name", "Cleo"}, {"last_name", "Marsh"}, {"name", "Cleo Marsh"}})});
    });
    JoinTheNetwork();
    for (const auto& [language, banner] : {std::pair{"English", "Your invitations are on their way to 2 friends."},
                                           std::pair{"Spanish", "Tus invitaciones van de camino a 2 amigos."}}) {
        Utils::LocalizationUtils::SetCurrentLanguage(language);
        OpenTheCampaign();
        Game().Tap("InviteFriendsCampaignMenu/Invite");
        Game().WaitFor("PickerSheet/Sheet/Title");
        PickRow(kBenOnTheNetwork);
        PickRow(kCleoOnTheNetwork);
        Game().Tap("PickerSheet/Sheet/Extra");
        Game().WaitUntilGone("PickerSheet");
        ShowsTheBannerAtEverySize(banner, fmt::format("invitations-sent-{}", language));
        Game().Tap("InviteFriendsCampaignMenu/Close");
        Game().WaitUntilGone("InviteFriendsCampaignMenu");
    }
    EXPECT_THAT(RequestsTo(kBenOnTheNetwork), SizeIs(2));
    EXPECT_THAT(RequestsTo(kCleoOnTheNetwork), SizeIs(2));
}

TEST_F(InvitationJourney, ASessionWithoutTheFriendsPermissionOffersToConnectAndThenTheFriends) {
    PlayAs(kAda, {.level = 5});
    // Logged in to the network, but without the friends: the menu does not wait for what cannot come.
    FacebookAccess::LoginWithReadPermissions({FacebookPermissionType::public_profile});
    Game().WaitFor("New user");
    Game().Tap("New user");
    Game().WaitUntil([] { return Network().ready() && FacebookAccess::IsSessionValid(); }, "the network's session");
    Game().WaitFor("InviteFriends/Button");
    Game().Tap("InviteFriends/Button");
    Game().WaitFor("InviteFriendsCampaignMenu/Connect/Login");
    EXPECT_FALSE(Game().Shows("InviteFriendsCampaignMenu/Loading"));
    EXPECT_FALSE(Game().Shows("InviteFriendsCampaignMenu/Invite"));
    Shot(Game(), "invite-campaign-connect");

    // Connecting asks for the friends, and the campaign starts with them.
    Game().Tap("InviteFriendsCampaignMenu/Connect/Login");
    Game().WaitFor("InviteFriendsCampaignMenu/Invite");
    EXPECT_TRUE(FacebookAccess::HasPermission(FacebookPermissionType::user_friends));
    EXPECT_FALSE(Game().Shows("InviteFriendsCampaignMenu/Connect"));
    Game().WaitFor(std::string(kSlots) + "000");
    FlushJournal();
    EXPECT_THAT(Game().Wire("StartInviteFriendsCampaign"), SizeIs(1));
}
