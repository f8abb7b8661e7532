/*
 * Checks the two ways in which a help message reaches a player: from a neighbour, through
 * AskForAFavour on a record built by hand, and from another player, whose journal queues a product
 * with that player's help. Either way it waits among the player's messages, and there is a limit
 * to how many wait. In the second test a log-in reads the messages back, and a claim of the help
 * points clears them to make room for new ones.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/functions/help/SocialProductHelp.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "tests/backend/ServerCook.h"

TEST(SocialProductHelp, ANeighbourOfThePlayersPoolAsksHimForFavoursAFewAtATimePastTheMailboxsLevel) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Backend::Store& store) {
        Backend::Player ada = Backend::Player::Create(store, "ada-phone", {"{}", JsonValue::Object()});
        const std::vector<std::string> neighbours = {"mei"};
        RandomStream random(7);
        // The record takes the messages that Ada has at the time of the call, which is why the
        // loop below builds a new one for each turn.
        const auto recordAt = [&](int levelId, const char* helper = "mei") {
            const JsonValue pool = JsonValue::Array({JsonValue::Object({{"userId", helper}, {"productId", 346001}})});
            return JsonValue::Object(
                {{"items",
                  JsonValue::Array({JsonValue::Object({{"_t", "PlayerPropertiesItemNode"}, {"levelId", levelId}}),
                                    JsonValue::Object({{"_t", "SocialWorkstationItemNode"}, {"helpers", pool}})})},
                 {"messages", ada.Messages()}});
        };
        // The level is the one that is accepted further down, so the helper alone, who is not
        // among the neighbours, can be the reason for the refusal. The next record turns this
        // round, with the right helper and too low a level.
        const JsonValue stranger = recordAt(12005, "bo");
        Backend::NeighbourTurn unknown{store, ada, stranger, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::AskForAFavour(unknown)) << "only a neighbour in his pool of helpers asks";
        const JsonValue young = recordAt(12002);
        Backend::NeighbourTurn early{store, ada, young, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::AskForAFavour(early)) << "below level 3 the mailbox takes no help";

        // The same neighbour asks three times at the same moment and succeeds each time, so
        // neither the time nor his earlier messages hold him back, only the number that wait.
        for (int turn = 0; turn < 3; ++turn) {
            const JsonValue record = recordAt(12005);
            Backend::NeighbourTurn now{store, ada, record, neighbours, random, DateTime(2025, 6, 2, 10)};
            EXPECT_TRUE(Backend::AskForAFavour(now));
        }
        const JsonValue full = recordAt(12005);
        Backend::NeighbourTurn more{store, ada, full, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::AskForAFavour(more)) << "three wait already";
        const JsonValue messages = ada.Messages();
        ASSERT_EQ(messages.Items().size(), 3u);
        EXPECT_EQ(messages[0]["_t"], "SocialProductHelpMessageNode");
        EXPECT_EQ(messages[0]["helperId"], "mei");
    });
}

namespace {

/// A game that journals the products it queues with other players' help, and the help points it claims.
struct Queuer : ServerCook {
    using ServerCook::ServerCook;

    JsonValue Journal(std::vector<JsonValue> commands) {
        return Post("ProcessValidationBatch", JsonValue::Object({{"batch", JsonValue::Array(std::move(commands))}}));
    }

    // The helper is a JsonValue and not a string so that a test can also send a value of the wrong
    // type. All the commands travel in one batch, so with 20 of them the limit has to hold within
    // a single request.
    JsonValue QueueWith(JsonValue helper, int times = 1) {
        std::vector<JsonValue> commands;
        for (int time = 0; time < times; ++time) {
            commands.push_back(JsonValue::Object({{"method", "QueueSocialProduct"}, {"otherUserId", helper}}));
        }
        return Journal(std::move(commands));
    }

    /// The helpers named by his help messages, in their order.
    std::vector<std::string> Helpers() {
        // The messages come with the answer to a log-in, so each reading logs the player in again.
        // Messages of other kinds are passed over.
        std::vector<std::string> helpers;
        const JsonValue messages = LogIn();
        for (const JsonValue& message : messages.Items()) {
            if (message["_t"] == JsonValue("SocialProductHelpMessageNode")) {
                helpers.push_back(message["helperId"].AsString());
            }
        }
        return helpers;
    }
};

}  // namespace

TEST(SocialProductHelp, AnotherPlayerLeavesOneHelpMessageAtATimeAndNoMoreWaitThanAClaimPaysFor) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.SetNewPlayer({"{}", JsonValue::Object()});
    std::vector<std::unique_ptr<Queuer>> players;
    for (const char* installation : {"ada", "bob", "cy", "dot", "eve", "fay"}) {
        players.push_back(std::make_unique<Queuer>(server, installation));
        players.back()->LogIn();
    }
    Queuer& ada = *players[0];
    Queuer& bob = *players[1];

    EXPECT_FALSE(bob.QueueWith(ada.id, 20).Has("error")) << "his own products are his to queue";
    EXPECT_THAT(ada.Helpers(), testing::ElementsAre(bob.id)) << "one from each helper while it waits";
    // Cy, Dot, Eve and Fay follow Bob, which makes five helpers, one more than there is room for.
    for (std::size_t other = 2; other < players.size(); ++other) {
        players[other]->QueueWith(ada.id);
    }
    // The workstation pays 2 points a message, and at most 8 in a window.
    const std::vector<std::string> helpers = ada.Helpers();
    // 8 points at 2 a message make 4 messages, so one of the five helpers leaves none. Bob's stays
    // first: a full mailbox turns the new message away and does not push out the oldest.
    EXPECT_THAT(helpers, testing::SizeIs(4));
    EXPECT_EQ(helpers[0], bob.id);

    ada.Journal({JsonValue::Object({{"method", "CollectSocialProductHelpExp"}})});
    EXPECT_THAT(ada.Helpers(), testing::IsEmpty());
    bob.QueueWith(ada.id);
    EXPECT_THAT(ada.Helpers(), testing::ElementsAre(bob.id)) << "a claim makes room again";

    // Neither value is a string. The array holds Ada's real id and is refused all the same, with
    // an error in place of a message.
    for (const JsonValue& helper : {JsonValue(7), JsonValue(JsonValue::Array({ada.id}))}) {
        EXPECT_EQ(bob.QueueWith(helper)["error"]["errorCode"], 5) << helper.ToString();
    }
    // Only Bob's message waits now, which leaves room for three more, so it is not the limit that
    // keeps these two out. Both name their helper with a string, and the test looks only at the
    // messages, not at the answers.
    ada.QueueWith(ada.id);
    ada.QueueWith("nobody");
    EXPECT_THAT(ada.Helpers(), testing::ElementsAre(bob.id)) << "nobody helps himself, nor does a stranger get help";
}
