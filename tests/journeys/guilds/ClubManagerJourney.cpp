/*
 * Checks the club manager without any menus: each test calls an operation on GuildManager, runs
 * frames until that operation's event brings the answer, and then compares the club and the
 * player's purse with what they should be. Answers arrive while frames run, so state read right
 * after a call is still the old state. The steps of a test build on one another: the club founded
 * first is the one later edited and left.
 */
#include "app/LocalBackend.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/ResponseNodes.h"
#include "tests/support/Journey.h"

namespace {

/// What Await gives when the operation succeeded.
constexpr int kNoError = -1;
// Stands for 600 frames without the event, so silence cannot pass for success when a test compares
// with kNoError.
constexpr int kNoAnswer = -2;

class ClubManagerJourney : public Journey {
protected:
    static GuildManager& Clubs() { return *GuildManager::Instance(); }

    // Fills in what a player would choose and leaves the leader and the member lists empty; the
    // founding test expects the answer to name the player as leader.
    static Ptr<GuildNode> Choices(const char* name, const char* type = "OPEN") {
        const auto node = Make<GuildNode>();
        node->name = name;
        node->description = "We flip pancakes";
        node->membershipType = type;
        node->playstyle = "RELAXED";
        node->logo = 1;
        node->logoBg = 2;
        node->langId = "en";
        node->leader = "";
        node->managers = {};
        node->members = {};
        return node;
    }

    /// Runs frames until the operation's event comes, and gives its error code.
    int Await(Event<ServerErrorNode*>& event) {
        std::optional<int> code;
        const auto watcher = Make<Managed>();
        // Await subscribes after the operation was called, which works as long as the event comes
        // in a later frame. The handler writes to a local by reference, so it must be unsubscribed
        // before Await returns.
        event.Subscribe(watcher, std::function<void(ServerErrorNode*)>(
                                     [&code](ServerErrorNode* error) { code = error ? error->errorCode : kNoError; }));
        for (int frame = 0; frame < 600 && !code; ++frame) {
            game.Step();
        }
        event.UnsubscribeAll(watcher);
        return code.value_or(kNoAnswer);
    }
};

}  // namespace

TEST_F(ClubManagerJourney, FoundingChargesOnlyOnceTheServerAnswersAndLeavingForgetsTheClub) {
    EnterWorld({.level = 10, .coins = 5000, .cash = 100});
    Clubs().GetPlayerGuildInfo();
    EXPECT_EQ(Await(Clubs().getPlayerGuildInfoEvent), kNoError);
    EXPECT_TRUE(Clubs().HasGotPlayerGuildInfo());
    EXPECT_FALSE(Clubs().IsPlayerInGuild());

    Clubs().CreateGuild(*Choices("Crumpet Crew"));
    EXPECT_EQ(Player().Coins(), 5000) << "nothing is charged before the answer";
    EXPECT_EQ(Await(Clubs().createGuildEvent), kNoError);
    ASSERT_TRUE(Clubs().IsPlayerInGuild());
    EXPECT_EQ(Clubs().PlayerGuild()->name, "Crumpet Crew");
    EXPECT_EQ(Clubs().PlayerGuild()->leader, Player().userId);
    EXPECT_EQ(Player().Coins(), 4000);

    // Holding the pointer keeps the club alive past LeaveGuild, as its id is needed for the last
    // join, and lets the check after the edit compare identity rather than contents.
    const Ptr<Guild> kept = Clubs().PlayerGuild();
    Clubs().EditGuild(*Choices("Crumpet Crew", "APPLY"));
    EXPECT_EQ(Await(Clubs().editGuildEvent), kNoError);
    EXPECT_EQ(Clubs().PlayerGuild(), kept.Get()) << "an update changes the club that menus hold";
    EXPECT_TRUE(Clubs().PlayerGuild()->IsTypeApply());
    EXPECT_EQ(Player().Cash(), 100) << "the name stayed, so renaming is free";
    Clubs().EditGuild(*Choices("Waffle Crew", "APPLY"));
    EXPECT_EQ(Await(Clubs().editGuildEvent), kNoError);
    EXPECT_EQ(Player().Cash(), 50);
    EXPECT_TRUE(Clubs().IsWaitingToRefreshGuildApplications());

    Clubs().LeaveGuild();
    EXPECT_EQ(Await(Clubs().leaveGuildEvent), kNoError);
    EXPECT_TRUE(Clubs().HasGotPlayerGuildInfo());
    EXPECT_FALSE(Clubs().IsPlayerInGuild());
    EXPECT_FALSE(Clubs().IsWaitingToRefreshGuildApplications());
    Clubs().JoinGuild(kept->guildId);
    EXPECT_EQ(Await(Clubs().joinGuildEvent), 521) << "the last one out disbanded it";
}

TEST_F(ClubManagerJourney, AnAnswerWithoutTheClubChangesNothingAndChargesNothing) {
    EnterWorld({.level = 10, .coins = 5000});
    // The answer is well-formed JSON that holds neither an error nor a club, so the manager has to
    // notice the gap itself.
    GetBackend().switches.GiveBody("CreateGuild", R"({"serverResponseTime": 1})");
    Clubs().CreateGuild(*Choices("Crumpet Crew"));
    EXPECT_NE(Await(Clubs().createGuildEvent), kNoError);
    EXPECT_FALSE(Clubs().IsPlayerInGuild());
    EXPECT_EQ(Player().Coins(), 5000);
}
