/*
 * Two players take turns on one machine: Ben stocks an arcade, Ada visits his town by code and
 * helps it, and Ben's game has to show her help and pay for it. The first journey lets her request
 * reach the server at once. The others catch it as an `HttpRequest`, start Ben's game, and hand
 * the request to the server at a chosen moment, so that the help arrives while he watches, as the
 * arcade finishes, or while his game is paused. Their order is fixed: stock, help, `PlayAs(kBen)`,
 * then `Deliver`. What Ben's game has learned is read from the arcade's help messages, and what it
 * asked the server from the recorded wire.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "app/LocalBackend.h"
#include "app/StandInRoutes.h"
#include "backend/Server.h"
#include "engine/render/Screen.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

namespace {

constexpr int kArcade = 20001;
constexpr int kFun = 41001;
// The first journey skips this long to finish the work; the one about the collect bubble reads the
// finish from the appointment instead.
constexpr double kWorkSeconds = 3600;

void WithArcade(LocalPlayer& player) {
    PlaceBuilt(player, kArcade, {10, 5});
}

class FriendHelpJourney : public TwoGames {
protected:
    // Looked up afresh at each call, since the playing game changes. Only Ben's town is given an
    // arcade, and `HasHelpFrom` uses the result without a null check, so call either while Ben
    // plays.
    static FunctionalBuildingComponent* Arcade() { return Player().FindItemComponent<FunctionalBuildingComponent>(); }

    // True while the arcade still holds the message: it turns true when his game learns of the
    // help, and false again once the coin is collected.
    bool HasHelpFrom(const std::string& userId) {
        const std::vector<FunctionalBuildingHelpMessageNode*> help = Arcade()->GetHelpMessages();
        return std::ranges::any_of(help, [&](const auto* message) { return message->helperId == userId; });
    }

    // The flush comes last so that the stocked arcade has left Ben's game before Ada's game takes
    // over and visits it.
    void StockBensArcade() {
        PlayAs(kBen, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
        Game().Tap("Arcade");
        Game().WaitFor("FunctionalBuildingActivationMenu", 1);
        Game().Tap("Stock it");
        Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
        FlushJournal();
    }

    /// Ada helps Ben's arcade by her own taps. The two games play one at a time, so her help is held on its way and
    /// reaches the server later (`Deliver`), while Ben plays, as it would from a phone beside his; her game takes it
    /// for answered. She stays in his town: going home would log her in again and end the session it was sent in.
    HttpRequest HelpBensArcadeOnTheWay() {
        PlayAs(kAda, {.level = 6, .items = {{kFun, 10}}});
        VisitByCode(kBen);
        // The made-up answer must be in place before the tap that sends the help.
        GetBackend().switches.GiveBody(kHelpBatch, R"({"successes": [{"_t": "FunctionalBuildingHelpSuccessNode"}]})");
        Game().Tap("Arcade");
        Game().Tap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help");
        Game().WaitUntil([this] { return !Game().Wire(kHelpBatch).empty(); }, "the help", 20);
        // A copy, taken before her game is put down, so that the request outlives the wire it was
        // recorded on.
        HttpRequest help = Game().Wire(kHelpBatch)[0].request;
        help.url = StandInRoutes::PathInOwnDomain(help.url).value_or(help.url);
        PutDown();
        return help;
    }

    /// Her help reaches the server, which takes it.
    void Deliver(const HttpRequest& help) {
        // The server is called directly, so this request doesn't appear on the wire of Ben's
        // running game.
        const JsonValue answer = JsonValue::Parse(GetBackend().server.Answer(help).body);
        ASSERT_FALSE(answer.Has("error")) << answer.ToString();
        // The batch carries one help, so exactly one success means that it was taken.
        ASSERT_EQ(answer["successes"].Size(), 1) << answer.ToString();
    }

    void CentreOnTheArcade() {
        const Vec3 arcade = Game().Object("Arcade").Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(arcade.x, arcade.z, {}, {}, {}, 0);
        Game().Wait(0.3);
    }

    /// A picture at each of the three sizes, each whole.
    void KeepShotsAtEverySize(const std::string& name) {
        // The window stays at the last of the sizes afterwards, and the taps that follow are made
        // at that size.
        for (const auto& [width, height] : kWindowSizes) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            Screen::SetSize(width, height);
            Game().Wait(1);
            for (const Unfinished& found : FindLayoutFaults()) {
                // A failure that doesn't stop the loop, so the remaining sizes are still checked
                // and pictured.
                ADD_FAILURE() << name << " at " << size << ": " << found.Describe();
            }
            KeepShot(name + "-" + size);
        }
    }

    // A manager that doesn't exist counts as nobody walking, so this can be polled at any time.
    static bool Walks(const std::string& userId) {
        const FriendCharacterManager* friends = FriendCharacterManager::Instance();
        return friends && friends->GetFriendCharacter(userId) != nullptr;
    }

    /// Ben's game may ask what is new once he has watched his town for the poll's period.
    static double Poll() { return ServerSettings().pollFriendsInfoDuration; }

    static constexpr const char* kHelpBatch = "ProcessHelpBatch";
    static constexpr const char* kBatch = "ProcessValidationBatch";
    static constexpr const char* kLogIn = "GetOrCreateItems";
};

}  // namespace

TEST_F(FriendHelpJourney, AFriendFoundByCodeHelpsTheArcadeAndItsOwnerSeesHimAndIsPaidOnce) {
    PlayAs(kBen, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    Game().Tap("Arcade");
    Game().WaitFor("FunctionalBuildingActivationMenu", 1);
    Game().Tap("Stock it");
    Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    FlushJournal();

    PlayAs(kAda, {.level = 6, .items = {{kFun, 10}}});
    VisitByCode(kBen);
    Game().Tap("Arcade");
    Game().Tap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help");
    Game().WaitUntil([this] { return !Game().Wire("ProcessHelpBatch").empty(); }, "the help", 20);
    Game().Wait(2);
    Game().Tap("GoHomeButton");
    WaitForWorld();
    FlushJournal();

    // Without options this time: he returns to the town he left, with its arcade at work.
    PlayAs(kBen);
    ASSERT_TRUE(HasHelpFrom(UserId(kAda)));
    Game().Skip(kWorkSeconds);
    Game().WaitFor("SocialCollectionIndicator", 1);
    EXPECT_TRUE(Game().Shows("SocialCollectionIndicator/HelpPlayerPortrait"));
    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    const int paid = Player().Coins();
    EXPECT_GT(paid, coins);
    FlushJournal();

    // Another turn each makes Ben's game start again, so a bonus paid twice, or a message left
    // unclaimed, would show in what it loads.
    PlayAs(kAda);
    PlayAs(kBen);
    EXPECT_EQ(Player().Coins(), paid) << "the bonus is paid once";
    EXPECT_FALSE(HasHelpFrom(UserId(kAda)));
}

TEST_F(FriendHelpJourney, AFriendsHelpThatComesWhileTheOwnerWatchesBringsHerToHisTownWithoutATapOfHis) {
    StockBensArcade();
    const HttpRequest help = HelpBensArcadeOnTheWay();

    PlayAs(kBen);
    FlushJournal();
    CentreOnTheArcade();
    // Both must be false beforehand, or the waits below would pass without the delivery having
    // done anything.
    ASSERT_FALSE(HasHelpFrom(UserId(kAda)));
    ASSERT_FALSE(Walks(UserId(kAda)));
    KeepShotsAtEverySize("help-while-watching-before");

    Deliver(help);
    Game().Wait(Poll() / 2);
    EXPECT_FALSE(HasHelpFrom(UserId(kAda))) << "his game does not ask all the time";
    // Half a period has passed, so the other half and five seconds' grace remain: with a period of
    // 60 seconds, 30 and then at most 35.
    Game().WaitUntil([this] { return HasHelpFrom(UserId(kAda)); }, "Ada's help in Ben's game", Poll() / 2 + 5);
    Game().WaitUntil([this] { return Walks(UserId(kAda)); }, "Ada in Ben's town", 10);
    // The one log-in is that of `PlayAs(kBen)`; a second would mean that the help came by loading
    // the town again.
    EXPECT_EQ(Game().Wire(kLogIn).size(), 1U) << "with no reload";
    Game().Wait(3);
    KeepShotsAtEverySize("help-while-watching-after");
}

TEST_F(FriendHelpJourney, AHelpThatComesAsTheArcadeFinishesJoinsItsCollectBubbleWhileTheOwnerWatches) {
    StockBensArcade();
    const HttpRequest help = HelpBensArcadeOnTheWay();

    // Her help reaches the server in the arcade's last seconds of work, just before his game shows the coin.
    constexpr double kLastSeconds = 10;
    PlayAs(kBen);
    const DateTime done = Arcade()->appointment->GetCompleteTime();
    // Skips to ten seconds before the finish: with 3500 seconds left, it skips 3490.
    Game().Skip((done - NowUtc()).TotalSeconds() - kLastSeconds);
    Deliver(help);
    Game().WaitFor("SocialCollectionIndicator", kLastSeconds + 2);
    CentreOnTheArcade();
    // The server has the help by now but his game hasn't asked, so the coin shows without her
    // portrait.
    EXPECT_FALSE(Game().Shows("SocialCollectionIndicator/HelpPlayerPortrait"));
    KeepShotsAtEverySize("help-on-the-coin-before");

    // A whole period is allowed here, since the finish of the work doesn't itself make the game
    // ask.
    Game().WaitUntil([this] { return HasHelpFrom(UserId(kAda)); }, "Ada's help in Ben's game", Poll() + 5);
    Game().WaitFor("SocialCollectionIndicator/HelpPlayerPortrait", 1);
    KeepShotsAtEverySize("help-on-the-coin-after");

    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    EXPECT_GT(Player().Coins(), coins);
    EXPECT_FALSE(HasHelpFrom(UserId(kAda))) << "her help is paid with the coin";
}

TEST_F(FriendHelpJourney, AHelpThatComesWhileTheOwnersGameIsInTheBackgroundWaitsForAMinuteOfWatching) {
    StockBensArcade();
    const HttpRequest help = HelpBensArcadeOnTheWay();

    PlayAs(kBen);
    FlushJournal();
    Game().Pause();
    Deliver(help);
    Game().Skip(10 * 60);
    // Cleared before the resume, so that the log-in of `PlayAs(kBen)` isn't counted among the
    // requests made after it.
    Game().ClearWire();
    Game().Resume();
    Game().Wait(Poll() / 2);
    EXPECT_FALSE(HasHelpFrom(UserId(kAda))) << "ten minutes in his pocket are no minute of watching";
    EXPECT_THAT(Game().Wire(kBatch), testing::IsEmpty()) << "so the game comes back without asking";
    EXPECT_THAT(Game().Wire(kLogIn), testing::IsEmpty()) << "nor loading his town again";
    Game().WaitUntil([this] { return HasHelpFrom(UserId(kAda)); }, "Ada's help in Ben's game", Poll() / 2 + 5);
    // Only the log-in is checked again: the game has had to ask by now to learn of the help, but
    // it must not have reloaded the town.
    EXPECT_THAT(Game().Wire(kLogIn), testing::IsEmpty());
}
