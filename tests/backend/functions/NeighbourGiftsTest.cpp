/*
 * Calls SendAGift three times with one and the same turn and checks that its answer follows the
 * state of the store: false before Ada has a link to the network, true once she has one, false
 * while that first gift still waits. The rest reads back what the one successful call left behind:
 * the request, the friendship, and the neighbour's profile, grants and link.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/functions/gifts/NeighbourGifts.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Accounts.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

using testing::SizeIs;

TEST(NeighbourGifts, ANeighbourSendsALinkedPlayerOneGiftAtATimeAsAFriendOnTheNetwork) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Backend::Store& store) {
        Backend::Player ada = Backend::Player::Create(store, "ada-phone", {"{}", JsonValue::Object()});
        const std::vector<std::string> neighbours = {"townMei"};
        RandomStream random(7);
        const JsonValue record = JsonValue::Object();
        // With a single name in the list the sender is known whatever the random stream gives, so
        // only the choice between the two gifts stays open below.
        Backend::NeighbourTurn turn{store, ada, record, neighbours, random, DateTime(2025, 6, 2, 10)};
        EXPECT_FALSE(Backend::SendAGift(turn)) << "without a link to the network there is nobody to send to";

        // The turn was built before this link and is used again as it is, so SendAGift has to find
        // the link in the store at the time of the call.
        Backend::PlatformLinks::Link(store, {"facebook", "ada-network", ada.Id(), JsonValue::Object()});
        EXPECT_TRUE(Backend::SendAGift(turn));
        EXPECT_FALSE(Backend::SendAGift(turn)) << "one gift waits at a time";
        const auto requests = Backend::SocialNetwork::AppRequestsTo(store, "ada-network");
        ASSERT_THAT(requests, SizeIs(1));
        EXPECT_EQ(requests[0].sender, "neighbour-townMei");
        EXPECT_THAT(Backend::SocialNetwork::FriendsOf(store, "ada-network"), testing::Contains("neighbour-townMei"));
        // The gift is from him by his name, as his avatar carries it in town.
        EXPECT_EQ(Backend::SocialNetwork::FindUser(store, "neighbour-townMei")->profile["first_name"], "Mei");
        const std::string data = requests[0].body["data"].AsString();
        EXPECT_TRUE(data == "147001" || data == "147002") << data;
        // He is one of Ada's friends who play: he has granted the game what a player grants, and his town is his.
        EXPECT_THAT(Backend::SocialNetwork::GrantsOf(store, "neighbour-townMei"), testing::Contains("user_friends"));
        const auto link = Backend::PlatformLinks::Find(store, "facebook", "neighbour-townMei");
        ASSERT_TRUE(link.has_value());
        EXPECT_EQ(link->userId, "townMei");
    });
}
