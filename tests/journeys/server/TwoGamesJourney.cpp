/*
 * Lets two players, Ada and Ben, take turns on one shared server and checks that their towns,
 * coins and help messages stay apart. PlayAs switches between their games; Game() and Player()
 * then mean the one being played, so a value needed later is copied before the switch. In both
 * tests an arcade is stocked, gets help from another player and is collected after an hour. The
 * owner's game is then taken up again to see that the bonus was paid once.
 */
#include <gmock/gmock.h>

#include "backend/store/Player.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/ui/menus/Menus.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/PreparedPlayer.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kArcade = 20001;
constexpr int kFun = 41001;
constexpr double kWorkSeconds = 3600;
/// Longer than the neighbours leave between two turns of a player.
constexpr double kAWhile = 13 * 60;
// Collecting a finished arcade that was helped pays both: 60 + 20 = 80 coins.
constexpr int kCoinsPerRound = 60;
constexpr int kFirstHelpBonus = 20;

void WithArcade(LocalPlayer& player) {
    PlaceBuilt(player, kArcade, {10, 5});
}

class TwoGamesJourney : public TwoGames {
protected:
    // Looks in the town of the game being played, so it is null for a player without an arcade,
    // such as Ben in the first test. Fetch it anew after each PlayAs.
    static FunctionalBuildingComponent* Arcade() { return Player().FindItemComponent<FunctionalBuildingComponent>(); }

    // Needs a built arcade and the goods to stock it; WithArcade and the 30 kFun of the prepared
    // player provide them.
    void StockTheArcade() {
        Game().Tap("Arcade");
        Game().WaitFor("FunctionalBuildingActivationMenu", 1);
        Game().Tap("Stock it");
        Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    }
};

}  // namespace

TEST_F(TwoGamesJourney, EachKeepsHisTownAndANeighboursHelpFindsTheRightOne) {
    PlayAs(kAda, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    StockTheArcade();
    PlayAs(kBen, {.level = 4, .coins = 321});
    EXPECT_NE(UserId(kBen), UserId(kAda));
    EXPECT_EQ(Player().Coins(), 321);
    EXPECT_FALSE(Arcade());

    // The time is skipped in Ben's game, yet it counts for Ada's town too, which has had a visitor
    // when she returns.
    Game().Skip(kAWhile);
    PlayAs(kAda);
    EXPECT_EQ(Player().userId, UserId(kAda));
    ASSERT_TRUE(Arcade());
    const std::vector<FunctionalBuildingHelpMessageNode*> help = Arcade()->GetHelpMessages();
    ASSERT_THAT(help, SizeIs(1)) << "a neighbour has come by while she was away";
    const std::string helper = *help[0]->helperId;
    EXPECT_TRUE(helper.starts_with("town")) << helper;

    // Taking her game up again must show the same single message, neither lost nor repeated.
    PutDown();
    PlayAs(kAda);
    ASSERT_THAT(Arcade()->GetHelpMessages(), SizeIs(1));
    EXPECT_EQ(*Arcade()->GetHelpMessages()[0]->helperId, helper);
    Game().Skip(kWorkSeconds);
    Game().WaitFor("SocialCollectionIndicator", 1);
    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    EXPECT_GE(Player().Coins(), coins + kCoinsPerRound + kFirstHelpBonus);
    const int paid = Player().Coins();

    PlayAs(kBen);
    EXPECT_EQ(Player().Coins(), 321);
    EXPECT_THAT(Player().GetMessages<FunctionalBuildingHelpMessageNode>(), IsEmpty());
    PlayAs(kAda);
    EXPECT_EQ(Player().Coins(), paid) << "the bonus is paid once";
    EXPECT_THAT(Arcade()->GetHelpMessages(), IsEmpty());
}

TEST_F(TwoGamesJourney, AFriendFoundByHisCodeHelpsAndIsSeenAndPaidOnce) {
    constexpr const char* kGrid = "FriendVisitMenu/Bar/List/View/Grid/";
    constexpr const char* kHelp = "FunctionalBuildingHelpIndicator/Cost/Bubble/Help";
    PlayAs(kBen, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    StockTheArcade();
    std::string code;
    WithStore([&](Backend::Store& store) {
        code = Backend::Player::Find(store, UserId(kBen))->Account()["friendCode"].AsString();
    });

    PlayAs(kAda, {.level = 6, .items = {{kFun, 30}}});
    Game().Tap("FriendsButton");
    Game().WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    // Slot 001 opens the search for friends; Ben's own slot is 003 once he has been added.
    Game().Tap(std::string(kGrid) + "001");
    Game().WaitFor("BookmarkFriendsMenu");
    Game().Tap("Search/Code");
    Game().Type(code);
    Game().Tap("Search/Find");
    Game().WaitFor("Search/Found/BookmarkEntry");
    Game().Tap("Search/Found/BookmarkEntry/Add");
    Game().Tap("AddRelationshipConfirmMenu/Yes");
    PlayAs(kAda);
    Game().Tap("FriendsButton");
    Game().WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    Game().Tap(std::string(kGrid) + "003");
    Game().Tap(std::string(kGrid) + "003");
    Game().WaitUntil([] { return MainController::IsVisitingFriend(); }, "Ben's town");
    WaitForWorld();
    Game().Tap("Arcade");
    Game().Tap(kHelp);
    // The help must have reached the server before Ben's game is taken up, or he would find no
    // message; the two seconds after it leave time for the answer.
    Game().WaitUntil([this] { return !Game().Wire("ProcessHelpBatch").empty(); }, "the help batch", 20);
    Game().Wait(2);

    PlayAs(kBen);
    ASSERT_THAT(Arcade()->GetHelpMessages(), SizeIs(1));
    EXPECT_EQ(*Arcade()->GetHelpMessages()[0]->helperId, UserId(kAda));
    Game().Skip(kWorkSeconds);
    Game().WaitFor("SocialCollectionIndicator/HelpPlayerPortrait", 1);
    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    // Ada is the only helper, so the gain is exactly 80, where the first test accepts more.
    EXPECT_EQ(Player().Coins(), coins + kCoinsPerRound + kFirstHelpBonus);
    const int paid = Player().Coins();
    PutDown();
    PlayAs(kBen);
    EXPECT_EQ(Player().Coins(), paid) << "the bonus is paid once";
    EXPECT_THAT(Arcade()->GetHelpMessages(), IsEmpty());
}
