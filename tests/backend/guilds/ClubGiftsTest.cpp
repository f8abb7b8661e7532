/*
 * Club members ask for an ingredient and others give it, under a clock that the tests set by hand.
 * Requests go through a player's journal, which answers with a single error, while gifts go
 * through a help batch, which lists successes and errors; the outcome is then read from what
 * another player sees of the one who asked. The fixture founds the club at one moment and moves on
 * to the end of the cooldown that joining starts, so a test begins with its members free to ask.
 * Times are set from a remembered starting point, not by waiting.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "backend/Server.h"
#include "backend/functions/guilds/ClubGifts.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "tests/backend/ServerCook.h"

namespace {

/// A thought that club members may ask for: 10 a request, 3 from each member.
constexpr int kFun = 41001;
/// When the club of the tests is founded and joined, and when the cooldown that starts then is over.
constexpr std::int64_t kFounded = 1'748'851'200'000;
// Four hours of 3'600'000 milliseconds each: 1'748'851'200'000 + 14'400'000 = 1'748'865'600'000.
// Tests that write this last number out start at the very moment the fixture leaves off.
constexpr std::int64_t kCooldownOver = kFounded + 4 * 3'600'000;

/// One game that also sends its journal and its help.
struct Cook : ServerCook {
    using ServerCook::ServerCook;

    // Sends one command as a batch of its own, so the error at the top of the answer belongs to
    // it. Success shows as an answer without an error.
    JsonValue Journal(JsonValue command) {
        return Post("ProcessValidationBatch", JsonValue::Object({{"batch", JsonValue::Array({std::move(command)})}}));
    }

    // Sends a gift of kFun to the owner of a request. The count is a JsonValue and not an int so
    // that a test can send fractions, text or null as they are. Unlike the journal, this request
    // reports per command, in the lists of successes and errors.
    JsonValue Give(const Cook& owner, JsonValue count, const char* method = "DonateGuildGift") {
        const JsonValue command = JsonValue::Object(
            {{"method", method}, {"otherUserId", owner.id}, {"itemId", kFun}, {"count", std::move(count)}});
        return Post("ProcessHelpBatch", JsonValue::Object({{"batch", JsonValue::Array({command})}}));
    }

    JsonValue AskForFun() { return Journal(JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kFun}})); }

    // What this player is shown of the other. The answer depends on who asks: the amount received
    // "from me" counts the caller's own gifts, so the same request looks different to two members.
    JsonValue InfoOf(const Cook& other) {
        return Post("ProcessUserRequest", JsonValue::Object({{"method", "GetPlayersInfo"},
                                                             {"userIds", JsonValue::Array({other.id})}}))["friends"][0];
    }
};

class ClubGifts : public testing::Test {
protected:
    ClubGifts() {
        // The clock must stand at the founding before anyone logs in or joins, since the cooldown
        // counts from the moment of joining. Only after the joins is it moved on; without that
        // second step the first request of a member would be refused.
        Clock::Freeze(DateTime::FromEpochMilliseconds(kFounded));
        server.SetNewPlayer({"{}", JsonValue::Object({{"level", 10}})});
        for (Cook* cook : {&ada, &bob, &cy, &dot}) {
            cook->LogIn();
        }
        // Ada, Bob and Dot share this club. Cy is logged in but stays outside, which gives the
        // tests someone without a club.
        const std::string clubId = ada.FoundOpenClub("Pancake Pals");
        for (Cook* member : {&bob, &dot}) {
            member->Club("JoinGuild", JsonValue::Object({{"guildId", clubId}}));
        }
        // Coming into the club starts each one's cooldown, as his game has it.
        Clock::Freeze(DateTime::FromEpochMilliseconds(kCooldownOver));
    }
    // Puts the shared clock back after every test, also after one that a failed ASSERT ended
    // early.
    ~ClubGifts() override { Clock::Reset(); }

    // Gathers the errors of a help batch as pairs of method code and error code. The first tells
    // which command failed: 404 for a gift, 405 for a gift for cash. So {404, 2006} is a gift
    // refused because no request is open.
    static std::vector<std::pair<int, int>> Errors(const JsonValue& answer) {
        std::vector<std::pair<int, int>> codes;
        for (const JsonValue& error : answer["errors"].Items()) {
            codes.emplace_back(error["methodCode"].AsInt(), error["errorCode"].AsInt());
        }
        return codes;
    }

    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    Cook ada{server, "ada's phone"};
    Cook bob{server, "bob's phone"};
    Cook cy{server, "cy's phone"};
    Cook dot{server, "dot's phone"};
};

}  // namespace

// A gift is cut down to what is allowed as long as something is left, and refused once nothing is.
// Bob offers 5 and 3 are taken; after that even 1 more is an error.
TEST_F(ClubGifts, MembersGiveWithinTheirShareAndWhatTheRequestStillNeedsAndOnlyToAnOpenRequest) {
    EXPECT_EQ(Errors(bob.Give(ada, 2)), (std::vector<std::pair<int, int>>{{404, 2006}})) << "no request yet";
    ada.AskForFun();

    const JsonValue first = bob.Give(ada, 5);
    ASSERT_EQ(first["successes"].Items().size(), 1u);
    EXPECT_EQ(first["successes"][0]["_t"], "GuildGiftHelpSuccessNode");
    EXPECT_EQ(first["successes"][0]["donated"], 3) << "a member's share is 3";
    // Paying does not get around the share: the 3 given free count here too, and nothing is left
    // of it.
    EXPECT_EQ(Errors(bob.Give(ada, 1, "DonateGuildGiftForCash")), (std::vector<std::pair<int, int>>{{405, 401}}));
    EXPECT_EQ(Errors(cy.Give(ada, 1)), (std::vector<std::pair<int, int>>{{404, 402}})) << "cy is in no club";

    // Dot has given nothing, so he sees 3 received and 0 from himself, while Bob sees his own 3 in
    // both fields.
    const JsonValue info = dot.InfoOf(ada);
    EXPECT_EQ(info["guildGiftItemId"], kFun);
    EXPECT_GT(info["guildGiftStartTime"].AsInt64(), 0);
    EXPECT_EQ(info["guildGiftsReceived"], 3);
    EXPECT_EQ(info["guildGiftsReceivedFromMe"], 0);
    EXPECT_EQ(bob.InfoOf(ada)["guildGiftsReceivedFromMe"], 3);

    const JsonValue messages = ada.LogIn();
    ASSERT_EQ(messages.Items().size(), 1u);
    EXPECT_EQ(messages[0]["_t"], "GuildGiftHelpMessageNode");
    EXPECT_EQ(messages[0]["helperId"], bob.id);
    EXPECT_EQ(messages[0]["count"], 3);

    // Until the claim, the gift's message is handed out at login; afterwards the list is empty.
    ada.Journal(JsonValue::Object({{"method", "ClaimGuildGift"}, {"guildGiftsToClaim", "{}"}}));
    EXPECT_TRUE(ada.LogIn().Items().empty()) << "a claim takes the gifts' messages";
}

// A request counts only within the club it was made in. It disappears from view when its owner
// leaves, and a gift to him then fails with 402, the code that a giver without a club gets as
// well.
TEST_F(ClubGifts, ARequestIsForTheClubItWasMadeInAndOnlyAMemberOfOneMayMakeIt) {
    cy.AskForFun();
    EXPECT_FALSE(ada.InfoOf(cy).Has("guildGiftItemId")) << "cy is in no club";
    bob.AskForFun();
    EXPECT_EQ(ada.InfoOf(bob)["guildGiftItemId"], kFun);
    bob.Club("LeaveGuild");
    EXPECT_FALSE(ada.InfoOf(bob).Has("guildGiftItemId"));
    EXPECT_EQ(Errors(ada.Give(bob, 1)), (std::vector<std::pair<int, int>>{{404, 402}}));
}

// A member asks again only once four hours have passed since his last request, however soon he claimed it: the batch
// that asks sooner is refused with its own error and changes nothing.
TEST_F(ClubGifts, ANewRequestWaitsForTheCooldownSinceTheLast) {
    constexpr int kHoney = 41002;
    const JsonValue askForHoney = JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kHoney}});
    // The same moment as kCooldownOver, four hours after the founding, so the cooldown from
    // joining is over and the request goes through.
    Clock::Freeze(DateTime::FromEpochMilliseconds(1'748'865'600'000));
    ada.AskForFun();
    // Two members giving their full share of 3 make the 6 that must still show after a refused
    // request.
    bob.Give(ada, 3);
    dot.Give(ada, 3);
    ada.Journal(JsonValue::Object({{"method", "ClaimGuildGift"}, {"guildGiftsToClaim", "{}"}}));
    // Seconds after the first request. The cooldown is 14'400; asking at 13'800 is too soon, but
    // 14'160 is accepted, so the server allows some leeway of at least 240 and less than 600
    // seconds.
    const struct {
        const char* when;
        double after;
        int error;
    } asks[] = {{"straight after the claim", 60, 2007},
                {"ten minutes short of the cooldown", 4 * 3600 - 600, 2007},
                {"within a game's few minutes of the cooldown", 4 * 3600 - 240, 0}};
    const DateTime asked = Clock::UtcNow();
    for (const auto& ask : asks) {
        // Counted from the first request each time, not from the previous attempt, so the steps do
        // not add up.
        Clock::Freeze(asked.AddSeconds(ask.after));
        const JsonValue answer = ada.Journal(askForHoney);
        EXPECT_EQ(answer["error"]["errorCode"].AsInt(), ask.error) << ask.when;
        // A refused request must leave the old one as it was: still kFun with its 6 gifts,
        // although they were claimed. The accepted one replaces it and starts again at 0.
        const JsonValue request = dot.InfoOf(ada);
        EXPECT_EQ(request["guildGiftItemId"], ask.error == 0 ? kHoney : kFun) << ask.when;
        EXPECT_EQ(request["guildGiftsReceived"], ask.error == 0 ? 0 : 6) << ask.when;
    }
    Clock::Reset();
}

// The game resets the gift when it first sees its player in a club that took him on his application, and restarts the
// cooldown then, as the server does: once for that join, however often the reset comes.
TEST_F(ClubGifts, AJoinByApplicationRestartsTheCooldownOnceFromTheReset) {
    const JsonValue reset = JsonValue::Object({{"method", "ResetGuildGiftAfterApply"}});
    const DateTime asked = DateTime::FromEpochMilliseconds(1'748'865'600'000);
    Clock::Freeze(asked);
    dot.AskForFun();
    dot.Club("LeaveGuild");
    // The club takes applications, so Dot comes in by being accepted. That is the case in which
    // the reset command restarts the cooldown.
    const std::string wagon = cy.Club("CreateGuild", NewClub("Waffle Wagon", "APPLY"))["guild"]["id"].AsString();

    // Three hours after the request, the acceptance and the first reset happen at one moment. The
    // cooldown now runs to seven hours after the request instead of four.
    Clock::Freeze(asked.AddSeconds(3 * 3600));
    dot.Club("ApplyToGuild", JsonValue::Object({{"guildId", wagon}}));
    EXPECT_FALSE(cy.Club("AcceptApplication", JsonValue::Object({{"otherUserId", dot.id}})).Has("error"));
    EXPECT_FALSE(dot.Journal(reset).Has("error"));
    // At 4 hours less 240 seconds the old cooldown would let him ask, but the reset was only 56
    // minutes ago, hence 2007. At 7 hours less 240 seconds, 14'160 have passed since the reset,
    // which is within the leeway.
    const struct {
        const char* when;
        double after;
        int error;
    } asks[] = {{"when the request's cooldown would be over", 4 * 3600 - 240, 2007},
                {"when the reset's is, though more resets came since", 7 * 3600 - 240, 0}};
    for (const auto& ask : asks) {
        // Another reset goes out half an hour before each request, at 3:26 and 6:26 hours. Had the
        // later one restarted the cooldown, the request at 6:56 would fail.
        Clock::Freeze(asked.AddSeconds(ask.after - 1800));
        dot.Journal(reset);
        Clock::Freeze(asked.AddSeconds(ask.after));
        EXPECT_EQ(dot.AskForFun()["error"]["errorCode"].AsInt(), ask.error) << ask.when;
    }
    Clock::Reset();
}

// Founding a club or joining one directly, open or by an invitation, resets the gift in the game, which journals
// nothing of it: the server closes the request and starts the cooldown again as it takes the player in, whatever he had
// asked for before, and his game's own first request once that cooldown is over goes through.
TEST_F(ClubGifts, FoundingOrJoiningAClubDirectlyClosesTheRequestAndRestartsTheCooldown) {
    const std::string pancakePals = ada.Club("GetPlayerGuildInfo")["guild"]["id"].AsString();
    // The ways are functions because each must run at its own moment inside the loop, after the
    // clock is set and Bob has left his club. They capture by reference and run while the test's
    // variables are alive.
    const struct {
        const char* how;
        std::function<JsonValue()> comeIn;
        /// A member of the club he comes into, if any.
        Cook* mate;
    } ways[] = {
        {"joining his open club again",
         [&] {
             return bob.Club("JoinGuild", JsonValue::Object({{"guildId", pancakePals}}));
         },
         &ada},
        {"founding a club", [&] { return bob.Club("CreateGuild", NewClub("Waffle Wagon")); }, nullptr},
        {"joining a club that invited him",
         [&] {
             // Cy founds the inviting club only when this way is run, so he is still without a
             // club during the earlier ones.
             const std::string den = cy.Club("CreateGuild", NewClub("Tea Den", "INVITE"))["guild"]["id"].AsString();
             cy.Club("InviteToGuild", JsonValue::Object({{"otherUserId", bob.id}}));
             return bob.Club("JoinGuild", JsonValue::Object({{"guildId", den}}));
         },
         &cy},
    };
    // Holds the moment of Bob's latest accepted request. Each round measures from it and ends by
    // moving it on, so the rounds follow one another in time.
    DateTime asked = Clock::UtcNow();
    ASSERT_FALSE(bob.AskForFun().Has("error"));
    for (const auto& way : ways) {
        Clock::Freeze(asked.AddSeconds(3 * 3600));
        // He must be out of the old club first, as a player who is in one cannot enter another.
        bob.Club("LeaveGuild");
        ASSERT_FALSE(way.comeIn().Has("error")) << way.how;
        EXPECT_FALSE(dot.InfoOf(bob).Has("guildGiftItemId")) << way.how << ": his request has closed";
        // A founder is alone in his club, so there is nobody to try a gift. For the other ways the
        // code has to be 2006, no open request; 402 would mean that the two do not share a club.
        if (way.mate) {
            EXPECT_EQ(Errors(way.mate->Give(bob, 1)), (std::vector<std::pair<int, int>>{{404, 2006}})) << way.how;
        }

        Clock::Freeze(asked.AddSeconds(4 * 3600 - 240));
        EXPECT_EQ(bob.AskForFun()["error"]["errorCode"].AsInt(), 2007)
            << way.how << ": when the request's cooldown would be over";
        // He came in 3 hours after the last request, so 7 hours less 240 seconds is 4 hours less
        // 240 after that, just inside the leeway. The request made now is the starting point of
        // the next round.
        asked = asked.AddSeconds(7 * 3600 - 240);
        Clock::Freeze(asked);
        EXPECT_EQ(bob.AskForFun()["error"]["errorCode"].AsInt(), 0)
            << way.how << ": within a game's few minutes of the cooldown since he came in";
    }
}

// A count must be a whole number that fits, or the gift is refused with 5 instead of being rounded
// or read from text. 2.9 does not become 2, "2" is not taken as a number, and 5000000000 is whole
// but lies beyond a 32-bit integer, whose highest value is 2147483647.
TEST_F(ClubGifts, ACountThatIsNoWholeNumberIsRefusedAndGivesNothing) {
    ada.AskForFun();
    for (const JsonValue& count :
         {JsonValue(2.9), JsonValue(0.5), JsonValue("2"), JsonValue(5000000000), JsonValue()}) {
        EXPECT_EQ(Errors(bob.Give(ada, count)), (std::vector<std::pair<int, int>>{{404, 5}})) << count.ToString();
    }
    EXPECT_EQ(dot.InfoOf(ada)["guildGiftsReceived"], 0);
    EXPECT_TRUE(ada.LogIn().Items().empty());
    // Bob gets the full 2 through, so the five refused attempts used up none of his share of 3.
    EXPECT_EQ(bob.Give(ada, 2)["successes"][0]["donated"], 2) << "his share is all there";

    // Cutting off the fraction would give 41001, which is kFun, a valid ingredient; the request
    // must fail before that can happen.
    const JsonValue refused = ada.Journal(JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", 41001.5}}));
    EXPECT_EQ(refused["error"]["errorCode"], 5) << "nor is a fraction of an ingredient's id taken as the ingredient";
    EXPECT_EQ(dot.InfoOf(ada)["guildGiftsReceived"], 2) << "the open request stands";
}

TEST_F(ClubGifts, TheNeighboursAskAndGiveInTheirOwnClubAndSaySoInItsChat) {
    std::string harvestTable;
    std::vector<std::string> neighbours;
    // The club and its members are there without the test founding them. Their ids are gathered
    // before Cy joins, so the list holds the neighbours alone.
    server.WithStore([&](Backend::Store& store) {
        harvestTable = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id;
        for (const Backend::ClubMember& member : Backend::Clubs::Members(store, harvestTable)) {
            neighbours.push_back(member.userId);
        }
    });
    ASSERT_EQ(neighbours.size(), 6u);
    cy.Club("JoinGuild", JsonValue::Object({{"guildId", harvestTable}}));
    // Joining has just started Cy's cooldown, so four hours must pass before he can ask.
    Clock::Advance(TimeSpan::FromSeconds(4 * 3600));
    cy.AskForFun();
    // Ada asks in her own club at the same time. Her request is the counterexample: the neighbours
    // are not in that club and must leave it at 0.
    ada.AskForFun();

    // Twelve hours of each of them, from the requests' start.
    const DateTime now = Clock::UtcNow();
    // The clock itself stays where it is; the hours pass only in the span given to each turn. Turn
    // 3, for instance, covers 10'800 to 14'400 seconds from now, and each hour begins where the
    // one before ended.
    for (int hour = 0; hour < 12; ++hour) {
        server.WithStore([&](Backend::Store& store) {
            for (const std::string& neighbour : neighbours) {
                // The seed depends on the neighbour and the hour alone, so no two turns share a
                // stream and the order of the neighbours does not change what each one draws.
                RandomStream random(std::hash<std::string>()(neighbour + std::to_string(hour)));
                Backend::NeighbourHour turn{store,
                                            neighbour,
                                            12,
                                            neighbours,
                                            random,
                                            now.AddSeconds(hour * 3600.0),
                                            now.AddSeconds((hour + 1) * 3600.0)};
                Backend::ClubGifts::AskAndGive(turn);
            }
        });
    }

    // Chance decides who gives and when, so the test fixes limits and not an exact number:
    // something must arrive within the twelve hours, but never more than the 10 of one request.
    const JsonValue info = dot.InfoOf(cy);
    EXPECT_GT(info["guildGiftsReceived"].AsInt(), 0) << "they give to a player who asks";
    EXPECT_LE(info["guildGiftsReceived"].AsInt(), 10) << "no more than he asked for";
    std::map<std::string, int> given;
    const JsonValue answer = cy.LogIn();
    for (const JsonValue& message : answer["messages"].Items()) {
        if (message["_t"] == JsonValue("GuildGiftHelpMessageNode")) {
            given[message["helperId"].AsString()] += message["count"].AsInt();
        }
    }
    for (const auto& [helper, count] : given) {
        EXPECT_THAT(neighbours, testing::Contains(helper));
        EXPECT_LE(count, 3) << helper << " gives his share at most";
    }
    EXPECT_EQ(bob.InfoOf(ada)["guildGiftsReceived"], 0) << "nobody gives outside his own club";

    server.WithStore([&](Backend::Store& store) {
        std::set<std::string> asked;
        for (const std::string& neighbour : neighbours) {
            // A record under the neighbour's id is taken as the sign that he has asked.
            if (store.Get("club_gifts", neighbour).IsObject()) {
                asked.insert(neighbour);
            }
        }
        EXPECT_FALSE(asked.empty()) << "and ask themselves";
        const auto lines = Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(harvestTable), 200);
        // At least one line for each neighbour who asked; there may be more, since one of them can
        // write several times in twelve hours. The senders are checked below, so Cy's own request
        // must not have put a line into the chat.
        EXPECT_GE(lines.size(), asked.size()) << "saying so in the chat";
        for (const Backend::ChatPost& line : lines) {
            EXPECT_THAT(neighbours, testing::Contains(line.sender));
            EXPECT_THAT(line.body["message"]["text"].AsString(), testing::Not(testing::IsEmpty()));
        }
    });
}
