#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/LocalBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/items/LocalPlayer.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"
#include "tests/support/Townsfolk.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// From Monday 10:00, when a game starts, to a minute into the event, which opens at 11:45.
constexpr double kToTheStart = 106 * 60;
/// Past the event's end, 46 hours after its start.
constexpr double kToTheEnd = 46 * 3600;
constexpr int kStartTutorial = 300048;
constexpr int kVoucher = 145002;
constexpr double kFewHours = 3 * 3600;
constexpr double kLastMinutes = 10 * 60;

class CommunityEventJourney : public Journey {
protected:
    explicit CommunityEventJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    void ContinueSpeeches() {
        for (int speech = 0; speech < 4 && game.Shows("SpeechMenu/Front/Continue"); ++speech) {
            game.Tap("SpeechMenu/Front/Continue");
            WaitUntilAtRest();
        }
    }

    /// Opens whatever a contribution brought up in front of the board: the level's box, the badge, a level-up.
    void CloseWhatFollows() {
        for (int round = 0; round < 6; ++round) {
            WaitUntilAtRest();
            if (game.Shows("CommunityEventRewardMenu/Collect")) {
                // The level's box shows what it pays before the player collects it.
                EXPECT_EQ(game.TextOf("CommunityEventRewardMenu/Box/Prizes/Prize/Count"), "150");
                game.Wait(2);
                KeepShot("community-level-box");
                // Its title keeps between its prize and the HUD's tools, and nothing else meets.
                ExpectWholeAtEverySize("the level's open box");
                game.Tap("CommunityEventRewardMenu/Collect");
            } else if (game.Shows("CommunityEventRewardMenu")) {
                game.Tap("CommunityEventRewardMenu");
            } else if (game.Shows("CommunityEventBadgeUnlockedMenu/Ok")) {
                game.Tap("CommunityEventBadgeUnlockedMenu/Ok");
            } else if (game.Shows("LevelUpMenu/Collect")) {
                game.Tap("LevelUpMenu/Collect");
            } else {
                return;
            }
        }
    }

    static CommunityEventItem* Item() { return Player().FindItemWithType<CommunityEventItem>(); }

    /// Opens the board, and gives the first order once.
    void GiveOnce() {
        game.Tap("CommunityEventBuilding");
        WaitUntilAtRest();
        ContinueSpeeches();
        game.WaitFor(kFirstGift);
        WaitUntilAtRest();
        game.Tap(kFirstGift);
        CloseWhatFollows();
        if (game.Shows("CommunityEventActiveMenu")) {
            game.PressKey(Key::Escape);
            WaitUntilAtRest();
        }
    }

    static constexpr const char* kFirstGift = "CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute";

    /// The town's score in each answer of the server to a scores request, oldest first.
    std::vector<std::int64_t> TownScores() const {
        std::vector<std::int64_t> scores;
        for (const Exchange& exchange : game.Wire("GetCommunityEventScores")) {
            if (const JsonValue answer = exchange.ResponseJson(); answer["globalScore"].IsNumber()) {
                scores.push_back(answer["globalScore"].AsInt64());
            }
        }
        return scores;
    }
};

/// The board's countdown keeps to the larder's end, Wednesday 09:45: a minute before it reads a minute, its last second
/// 1s rather than 0s, and at the hour the board closes.
TEST_F(CommunityEventJourney, TheBoardsCountdownKeepsToTheLardersEndAndClosesAtIt) {
    EnterWorld({.level = 8, .prepare = [](LocalPlayer& player) { player.RemoveItem(kStartTutorial, 1); }});
    game.SkipTo(DateTime{2025, 6, 2, 11, 46});
    game.Wait(1);
    game.Tap("CommunityEventBuilding");
    WaitUntilAtRest();
    ContinueSpeeches();
    game.WaitFor("CommunityEventActiveMenu/Time/Label");
    EXPECT_EQ(game.TextOf("CommunityEventActiveMenu/Time/Label"), "Ends in 1d 21h 58m");
    // Each ingredient's tooltip leaves the board's timer, points and every card's words and buttons in sight.
    ExpectEachCostsToolTipClearOfTheMenu("CommunityEventActiveMenu", "Orders", 3);
    ExpectToCloseWithItsCountdown("CommunityEventActiveMenu", "CommunityEventActiveMenu/Time/Label",
                                  DateTime{2025, 6, 4, 9, 45});
}

TEST_F(CommunityEventJourney, TheTownFillsTheLarderTogetherAndTheBadgeSharesItsRewardsOnce) {
    EnterWorld(
        {.level = 8,
         .coins = 2000,
         .cash = 50,
         // A voucher puts the HUD's row of vouchers at the top of the screen, which the level's box keeps clear of.
         .items = {{41001, 40}, {41002, 40}, {42011, 12}, {42012, 12}, {42021, 6}, {42002, 6}, {kVoucher, 1}},
         .prepare = [](LocalPlayer& player) { player.RemoveItem(kStartTutorial, 1); }});
    // A Monday morning: the board stands out of sight until the event opens.
    EXPECT_FALSE(game.Shows("CommunityEventBuilding"));
    game.Skip(kToTheStart);
    game.Wait(1);
    KeepShot("community-board");

    game.Tap("CommunityEventBuilding");
    WaitUntilAtRest();
    ContinueSpeeches();
    game.WaitFor("CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute");
    WaitUntilAtRest();
    ASSERT_NE(Item(), nullptr);
    EXPECT_THAT(game.TextOf("CommunityEventActiveMenu/Community/Text/Label"), HasSubstr("50 more points"));
    KeepShot("community-active");

    // Give until the badge is won: the orders are replaced, and the first level's box opens.
    const CommunityEventOrderIngredient* firstOrder = Item()->orderIngredients.at(0).Get();
    for (int gift = 0; gift < 12 && !Item()->HasReachedBadgePoints(); ++gift) {
        if (!game.Shows("CommunityEventActiveMenu")) {
            game.Tap("CommunityEventBuilding");
        }
        game.WaitFor("CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute");
        WaitUntilAtRest();
        game.Tap("CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute");
        CloseWhatFollows();
    }
    ASSERT_TRUE(Item()->HasReachedBadgePoints());
    EXPECT_NE(Item()->orderIngredients.at(0).Get(), firstOrder) << "a served order makes way for a new one";
    const std::vector<std::string> given = TakeMethods();
    EXPECT_THAT(given, Contains("StartCommunityEvent"));
    EXPECT_THAT(given, Contains("ContributeCommunityEvent"));
    EXPECT_THAT(given, Contains("LevelUpCommunityEvent"));

    // With the badge the board shows the town: a few hours on, the neighbours' points beside the player's.
    if (game.Shows("CommunityEventActiveMenu")) {
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
    }
    game.Skip(kFewHours);
    game.Tap("CommunityEventBuilding");
    game.WaitFor("CommunityEventActiveMenu/Community/Content/Scores/View/Grid/001");
    WaitUntilAtRest();
    KeepShot("community-scores");
    const std::vector<std::int64_t> townScores = TownScores();
    ASSERT_GE(townScores.size(), 2u) << "asked once the badge was won, and again hours later";
    EXPECT_GT(townScores.back(), townScores.front()) << "the town's score grows with the server's clock";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // After the end the end menu shows what the town reached, and collecting pays it.
    const int coins = Player().Coins();
    // The neighbours serve their orders in their towns as the server's other players keep it busy.
    game.Skip(kToTheEnd - kFewHours - kLastMinutes);
    Townsfolk(GetBackend().server).SetEveryTownGoing();
    game.Skip(kLastMinutes);
    game.WaitFor("CommunityEventEndMenu/Success/Tray/Rewards/000", 20);
    WaitUntilAtRest();
    KeepShot("community-end");
    game.Tap("CommunityEventEndMenu/Collect");
    WaitUntilAtRest();
    EXPECT_THAT(TakeMethods(), Contains("ClaimCommunityEventGlobalRewards"));
    EXPECT_EQ(Item(), nullptr);
    EXPECT_GT(Player().Coins(), coins);

    // A restart pays nothing twice, and the board is gone until the next event.
    game.Restart();
    WaitForWorld();
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("CommunityEventEndMenu"));
    EXPECT_THAT(TakeMethods(), Not(Contains("ClaimCommunityEventGlobalRewards")));
    EXPECT_FALSE(game.Shows("CommunityEventBuilding"));
}

/// A player who gave to the larder but never won its badge shares none of the town's rewards: its closing card tells
/// him so, and offers nothing to collect, only to close it.
class LarderWithoutTheBadgeJourney : public InEachLanguage<CommunityEventJourney> {};

TEST_P(LarderWithoutTheBadgeJourney, TheClosingCardOfAPlayerWhoWonNothingOnlyCloses) {
    EnterWorld({.level = 8,
                .items = {{41001, 40}, {41002, 40}, {42011, 12}, {42012, 12}},
                .prepare = [](LocalPlayer& player) { player.RemoveItem(kStartTutorial, 1); }});
    game.Skip(kToTheStart);
    game.Wait(1);
    GiveOnce();
    ASSERT_NE(Item(), nullptr);
    ASSERT_GT(Item()->GetCumulativePoints(), 0);
    ASSERT_FALSE(Item()->HasReachedBadgePoints());

    const int coins = Player().Coins();
    game.Skip(kToTheEnd);
    game.WaitFor("CommunityEventEndMenu/Fail/Ok", 20);
    WaitUntilAtRest();
    EXPECT_EQ(
        game.TextOf("CommunityEventEndMenu/Fail/Label"),
        Said("The Town Larder is over. Win the badge next time to share the town's rewards!",
             "La Despensa del Pueblo ha terminado. ¡Gana la insignia la próxima vez para compartir los premios!"));
    EXPECT_EQ(game.TextOf("CommunityEventEndMenu/Fail/Ok/Label"), Said("OK", "Vale"));
    EXPECT_FALSE(game.Shows("CommunityEventEndMenu/Collect")) << "there is nothing to collect";
    EXPECT_FALSE(game.Shows(Said("Collect", "Recoger")));
    ExpectWholeAtEverySize("the larder's closing card for a player who won nothing", [this](const std::string& size) {
        KeepShot("community-end-nothing-won-" + GetParam() + "-" + size);
    });

    game.Tap("CommunityEventEndMenu/Fail/Ok");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("CommunityEventEndMenu"));
    EXPECT_EQ(Item(), nullptr);
    EXPECT_EQ(Player().Coins(), coins);
}

PLAY_IN_EACH_LANGUAGE(LarderWithoutTheBadgeJourney);

}  // namespace
