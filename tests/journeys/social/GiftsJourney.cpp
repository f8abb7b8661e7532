#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "app/LocalBackend.h"
#include "backend/functions/gifts/CustomerService.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/gifts/GiftManager.h"
#include "game/social/gifts/InboxPanel.h"
#include "game/social/portraits/UserBadge.h"
#include "sdk/device/PretendSheet.h"
#include "tests/support/Journey.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Unfinished.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kFriedEgg = 42002;
constexpr const char* kMidsummer = R"(
  <promoGift id="147111" name="PromoGiftMidsummer" customText="PromoGiftMidsummerText"
             portraitPrefab="Portraits/neighbour" actorId="1503" animation="Happy">
    <times><specificTime startDate="2025-06-01T00:00:00" endDate="2025-07-01T00:00:00"/></times>
    <loot><entry><coin min="500"/></entry><entry><item itemId="42002" count="3"/></entry></loot>
  </promoGift>)";

void Shot(Driver& game, const std::string& name) {
    game.Wait(1.5);
    KeepShotOf(game, name);
}

class CustomerServiceJourney : public Journey {
protected:
    void GrantCoinsAndEggs() {
        const std::string userId = Player().userId;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            std::optional<Backend::Player> player = Backend::Player::Find(store, userId);
            Backend::CustomerServiceGift gift{.text = "Sorry about the oven!"};
            gift.rewards.Add(JsonValue::Object({{"_t", "LootCoinRewardNode"}, {"count", 250}}));
            gift.rewards.Add(JsonValue::Object({{"_t", "LootItemRewardNode"}, {"id", kFriedEgg}, {"count", 4}}));
            gift.rewards.Add(JsonValue::Object({{"_t", "LootItemRewardNode"}, {"id", 999999}, {"count", 1}}));
            Backend::GrantCustomerServiceGift(store, *player, gift);
        });
    }

    static int Eggs() { return Player().GetItemCount(kFriedEgg); }
};

}  // namespace

TEST_F(CustomerServiceJourney, ThePromotionComesFirstThenBothPagesOfTheGiftAndNeitherComesBack) {
    ChangeGameData(kMidsummer);
    EnterWorld({.level = 5});
    game.WaitFor("PromoGiftMenu");
    GrantCoinsAndEggs();
    RestartIntoWorld();

    game.WaitFor("PromoGiftMenu");
    EXPECT_FALSE(game.Shows("CsGiftMenu")) << "the promotion goes first";
    const int coins = Player().Coins();
    const int eggs = Eggs();
    Shot(game, "promo-gift");
    game.Tap("PromoGiftMenu/Accept");
    game.Tap("PromoGiftMenu/Accept");
    game.WaitUntilGone("PromoGiftMenu");
    EXPECT_THAT(TakeMethods(), Contains("ClaimPromoGift"));
    EXPECT_EQ(Player().Coins(), coins + 500);

    game.WaitFor("CsGiftMenu");
    EXPECT_TRUE(game.Shows("Sorry about the oven!"));
    Shot(game, "customer-service-gift");
    game.Tap("CsGiftMenu/Accept");
    EXPECT_EQ(Player().Coins(), coins + 750) << "the coins' page pays at its press";
    EXPECT_TRUE(game.Shows("CsGiftMenu/Items")) << "then the eggs' page, without the unknown item";
    game.Tap("CsGiftMenu/Accept");
    game.WaitUntilGone("CsGiftMenu");
    EXPECT_EQ(Eggs(), eggs + 3 + 4);
    EXPECT_THAT(TakeMethods(), Contains("AcceptCustomerServiceMessage"));

    RestartIntoWorld();
    game.Wait(3);
    EXPECT_FALSE(game.Shows("PromoGiftMenu"));
    EXPECT_FALSE(game.Shows("CsGiftMenu"));
    EXPECT_THAT(Player().GetMessages<CustomerServiceAddItemMessageNode>(), IsEmpty());
    EXPECT_EQ(Player().Coins(), coins + 750);
    EXPECT_EQ(Eggs(), eggs + 7);
}

namespace {

class GiftsBetweenFriendsJourney : public TwoGames {
protected:
    static SocialPlatformManager& Network() { return *MainController::Instance()->GetFacebookSocialPlatformManager(); }

    /// A new user of the social network, who is friends with everybody who joined it before him.
    void JoinTheNetwork() {
        FacebookAccess::LoginWithReadPermissions(
            {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
        Game().WaitFor("New user");
        Game().Tap("New user");
        WaitForTheNetwork();
    }

    void WaitForTheNetwork() {
        Game().WaitUntil([] { return Network().ready() && Network().isFriendsLoaded && Network().IsInboxReady(); },
                         "the social network's friends and inbox");
    }

    void OpenInbox() {
        Game().Tap("FriendsButton");
        Game().Tap("FriendVisitMenu/Bar/Gifts");
        Game().WaitFor("GiftInboxMenu");
    }

    static int Coins() { return Player().Coins(); }

    /// The network's id of the playing game's user.
    static std::string OnTheNetwork() { return FacebookAccess::GetLogin()->user_id.value_or(""); }

    /// The entries of the open inbox that hold a gift from that user of the network.
    static int ShownGiftsFrom(const std::string& sender) {
        int shown = 0;
        for (const GiftEntry* entry : FindAllInScene<GiftEntry>()) {
            shown += entry->gift && entry->gift->sender && entry->gift->sender->uid == sender ? 1 : 0;
        }
        return shown;
    }

    /// A gift of coins from one user of the network to another, as the sender's game leaves it there.
    void SendCoinsOnTheNetwork(const std::string& from, const std::string& to) {
        WithStore([&](Backend::Store& store) {
            Backend::SocialNetwork::AddAppRequest(
                store, {.sender = from,
                        .recipient = to,
                        .body = JsonValue::Object({{"message", "Have some coins!"}, {"data", "147001"}})});
        });
    }
};

}  // namespace

TEST_F(GiftsBetweenFriendsJourney, AGiftAndARequestReachTheFriendWhoseAnswerIsCollectedOnce) {
    PlayAs(kAda, {.level = 5});
    JoinTheNetwork();
    PlayAs(kBen, {.level = 5});
    JoinTheNetwork();
    ASSERT_EQ(Network().localGameUser->friends.size(), 1u);
    OpenInbox();
    Game().Tap("Send coins");
    Game().Tap("Ask for coins");
    Game().Wait(1);

    PlayAs(kAda);
    WaitForTheNetwork();
    const int adaCoins = Coins();
    OpenInbox();
    Game().WaitFor("GiftInboxMenu/Inbox/View/Grid/3");
    Shot(Game(), "gift-inbox");
    Game().Tap("GiftInboxMenu/Inbox/View/Grid/3/Button");
    EXPECT_EQ(Coins(), adaCoins + 100);
    Game().WaitFor("GiftInboxMenu/Inbox/View/Grid/1");
    EXPECT_FALSE(Game().Shows("GiftInboxMenu/Inbox/View/Grid/2")) << "only the two buttons are left";
    Game().Wait(1);

    PlayAs(kBen);
    WaitForTheNetwork();
    const int benCoins = Coins();
    OpenInbox();
    Game().WaitFor("GiftInboxMenu/Inbox/View/Grid/2");
    Game().Tap("GiftInboxMenu/Inbox/View/Grid/2/Button");
    EXPECT_EQ(Coins(), benCoins + 100) << "Ada's answer to his request";
    Game().Wait(1);

    PlayAs(kAda);
    PlayAs(kBen);
    WaitForTheNetwork();
    EXPECT_THAT(*Network().localGameUser->gifts, IsEmpty()) << "a claimed gift is gone from the network";
    EXPECT_EQ(Coins(), benCoins + 100);
}

TEST_F(GiftsBetweenFriendsJourney, AGiftSentWhileTheInboxIsOpenShowsThereAndOneSentWhileItIsClosedWhenItOpens) {
    PlayAs(kAda, {.level = 5});
    JoinTheNetwork();
    const std::string ada = OnTheNetwork();
    PlayAs(kBen, {.level = 5});
    JoinTheNetwork();
    const std::string ben = OnTheNetwork();
    OpenInbox();
    Game().WaitFor("GiftInboxMenu/Inbox/View/Grid/1");
    ASSERT_EQ(ShownGiftsFrom(ada), 0) << "nothing of hers has come yet";

    // Ada's game sends him coins while he looks at his gifts: the gift manager's look at the inbox brings them.
    SendCoinsOnTheNetwork(ada, ben);
    Game().Skip(GiftManager::MIN_SECONDS_BETWEEN_CHECKS + 1);
    Game().WaitUntil([&] { return ShownGiftsFrom(ada) == 1; }, "her gift in the open inbox", 10);
    Shot(Game(), "gift-inbox-while-open");

    // A second one, while the inbox is closed, is there as soon as it opens again.
    Game().Tap("GiftInboxMenu/Close");
    Game().WaitUntilGone("GiftInboxMenu");
    SendCoinsOnTheNetwork(ada, ben);
    OpenInbox();
    Game().WaitUntil([&] { return ShownGiftsFrom(ada) == 2; }, "both of her gifts as the inbox opens", 3);
}

namespace {

using HectorsGiftJourney = Journey;

}  // namespace

/// The regular player's one gift, from Hector on the social network: accepted, it pays, and the inbox says that
/// nothing waits rather than offer to accept nothing.
TEST_F(HectorsGiftJourney, TheOneGiftIsAcceptedAndTheEmptyInboxSaysWhereGiftsCome) {
    StartAsRegularPlayer(game);
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/Gifts");
    game.WaitFor("GiftInboxMenu/Inbox/View/Grid/2");
    EXPECT_EQ(game.TextOf("GiftInboxMenu/Inbox/View/Grid/1/Name"), "Hector");
    EXPECT_FALSE(game.Shows("GiftInboxMenu/Inbox/View/Grid/2/None"));
    Shot(game, "gift-inbox-one");
    const int coins = Player().Coins();
    game.Tap("GiftInboxMenu/Inbox/View/Grid/2/Button");
    game.WaitUntil([] { return FindAllInScene<GiftEntry>().empty(); }, "the accepted gift gone");
    EXPECT_EQ(Player().Coins(), coins + 100);
    game.Wait(0.5);
    Shot(game, "gift-inbox-none");
    EXPECT_TRUE(game.Shows("No gifts are waiting. What your friends send you comes here."));
    EXPECT_FALSE(game.Shows("GiftInboxMenu/Inbox/View/Grid/1/Button")) << "no grey button to accept nothing";
    const Rect row = game.Object("GiftInboxMenu/Inbox/View/Grid/1").Get<Widget>()->WorldRect();
    const Rect line = game.Object("GiftInboxMenu/Inbox/View/Grid/1/None").Get<Widget>()->WorldRect();
    EXPECT_NEAR(line.Center().x, row.Center().x, 2) << "the line takes the row's middle";
    EXPECT_TRUE(game.CanTap("Send a gift"));
}

/// Hector plays, though the network has no picture of him: his gift shows him as he dresses in town, as the friend
/// bar does, rather than as a grey figure.
TEST_F(HectorsGiftJourney, TheGiftOfAFriendWithoutANetworkPictureShowsHisAvatar) {
    StartAsRegularPlayer(game);
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/Gifts");
    game.WaitFor("GiftInboxMenu/Inbox/View/Grid/1");
    const UserBadge* portrait = game.Object("GiftInboxMenu/Inbox/View/Grid/1").GetInChildren<UserBadge>();
    ASSERT_NE(portrait, nullptr);
    game.WaitUntil(
        [portrait] { return portrait->GetTexture() && portrait->GetTexture()->Name() != "Portraits/Unknown"; },
        "Hector's portrait", 3);
    Shot(game, "gift-inbox-portrait");
}

namespace {

using FullInboxJourney = Journey;

}  // namespace

/// The seasoned player's four gifts run past the inbox's window. Scrolled down to the button that accepts them all, the
/// list that is left once they are gone is shorter than the window, and it shows from its start, cut nowhere.
TEST_F(FullInboxJourney, AcceptedAllFromTheEndOfTheListItShowsWhatIsLeftFromItsStart) {
    StartAsSeasonedPlayerOnTheNetwork(game);
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/Gifts");
    game.WaitUntil([] { return FindAllInScene<GiftEntry>().size() == 4; }, "his four gifts");
    for (int drag = 0; drag < 3 && !game.CanTap("GiftInboxMenu/Inbox/View/Grid/5/Button"); ++drag) {
        game.Drag("GiftInboxMenu/Inbox/View", Target(Vec2(640, 150)), 0.4);
        game.Wait(1);
    }
    game.Tap("GiftInboxMenu/Inbox/View/Grid/5/Button");
    game.WaitUntil([] { return FindAllInScene<GiftEntry>().empty(); }, "the accepted gifts gone");
    game.Wait(1);
    Shot(game, "gift-inbox-accepted-from-the-end");
    for (const Unfinished& found : FindLayoutFaults()) {
        ADD_FAILURE() << found.Describe();
    }
}

/// A gift for whichever friends the player picks: the network's picker waits, its button greyed, until one is ticked,
/// and sends him the gift, which waits for him on the network.
TEST_F(FullInboxJourney, AGiftForAFriendPickedOnTheNetworkGoesOnceHeIsTicked) {
    StartAsSeasonedPlayerOnTheNetwork(game);
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/Gifts");
    game.WaitUntil([] { return FindAllInScene<GiftEntry>().size() == 4; }, "his four gifts");
    game.Tap("Send a gift");
    game.WaitUntil([] { return FindAllInScene<PretendSheetRow>().size() == 4; }, "his four friends on the picker");
    const std::string send = "PickerSheet/Sheet/Extra";
    EXPECT_FALSE(game.CanTap(send)) << "nobody to send to yet";
    Shot(game, "gift-picker-waiting");

    PretendSheetRow& first = *FindAllInScene<PretendSheetRow>().front();
    const std::string friendId = first.id.value_or("");
    game.Tap(first.pickButton.Get());
    EXPECT_TRUE(game.CanTap(send));
    Shot(game, "gift-picker-ticked");
    game.Tap(send);
    game.WaitUntilGone("PickerSheet");
    const auto sentTo = [&] {
        std::vector<Backend::SocialNetwork::AppRequest> requests;
        GetBackend().server.WithStore(
            [&](Backend::Store& store) { requests = Backend::SocialNetwork::AppRequestsTo(store, friendId); });
        return requests.size();
    };
    game.WaitUntil([&] { return sentTo() > 0; }, "the gift on the network");
    EXPECT_TRUE(game.CanTap("Send a gift")) << "back at the inbox, which can send another";
    Shot(game, "gift-picker-sent");
}

namespace {

using InboxOffTheNetworkJourney = Journey;

}  // namespace

/// A player who has never logged in to the network has nobody there to send coins to or ask: the inbox offers him the
/// log-in alone, and the buttons that send and ask come with his friends once he is in.
TEST_F(InboxOffTheNetworkJourney, OffersOnlyTheLogInUntilThereAreFriendsToSendTo) {
    EnterWorld({.level = 5});
    game.Tap("FriendsButton");
    game.Tap("FriendVisitMenu/Bar/Gifts");
    game.WaitFor("GiftInboxMenu/Inbox/Connect");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Send coins"));
    EXPECT_FALSE(game.Shows("Ask for coins"));
    Shot(game, "gift-inbox-off-the-network");

    game.Tap("GiftInboxMenu/Inbox/Connect/LogIn");
    game.Tap("New user");
    game.WaitFor("GiftInboxMenu/Inbox/View/Grid/1");
    EXPECT_TRUE(game.CanTap("Send coins"));
    EXPECT_TRUE(game.CanTap("Ask for coins"));
    EXPECT_FALSE(game.Shows("GiftInboxMenu/Inbox/Connect"));
}
