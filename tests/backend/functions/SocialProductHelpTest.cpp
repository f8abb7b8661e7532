#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/functions/help/SocialProductHelp.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

TEST(SocialProductHelp, ANeighbourOfThePlayersPoolAsksHimForFavoursAFewAtATimePastTheMailboxsLevel) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Backend::Store& store) {
        Backend::Player ada = Backend::Player::Create(store, "ada-phone", {"{}", JsonValue::Object()});
        const std::vector<std::string> neighbours = {"mei"};
        RandomStream random(7);
        const auto recordAt = [&](int levelId, const char* helper = "mei") {
            const JsonValue pool = JsonValue::Array({JsonValue::Object({{"userId", helper}, {"productId", 346001}})});
            return JsonValue::Object(
                {{"items",
                  JsonValue::Array({JsonValue::Object({{"_t", "PlayerPropertiesItemNode"}, {"levelId", levelId}}),
                                    JsonValue::Object({{"_t", "SocialWorkstationItemNode"}, {"helpers", pool}})})},
                 {"messages", ada.Messages()}});
        };
        const JsonValue stranger = recordAt(12005, "bo");
        Backend::NeighbourTurn unknown{store, ada, stranger, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::AskForAFavour(unknown)) << "only a neighbour in his pool of helpers asks";
        const JsonValue young = recordAt(12002);
        Backend::NeighbourTurn early{store, ada, young, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::AskForAFavour(early)) << "below level 3 the mailbox takes no help";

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
