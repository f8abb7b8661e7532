/*
 * Checks who is whose friend on the pretend network and how little of that is stored. The first
 * test signs 400 users up through the server's answers and expects each one it asks to see all the
 * others without a row for a pair. The second shapes a database like an older one, opens it again
 * and expects the same friendships with only the rows that no sign-up explains. Friends come back
 * in the order in which users were added, so the expected lists keep that order too.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/Server.h"
#include "backend/functions/platforms/Newcomers.h"
#include "backend/store/SocialNetwork.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"

using Backend::Store;

namespace {

constexpr int kUsers = 400;

/// Users of the pretend network who sign up one after another on one server.
class NetworkUsers : public testing::Test {
protected:
    NetworkUsers() {
        // All 400 sign up within one test, so the hour's allowance of newcomers has to cover them.
        server.WithStore([](Store& store) { Backend::Newcomers::SetAnHour(store, kUsers); });
    }

    // Hands the request straight to the server, with its own key, and parses the body. The status
    // is not looked at, so a refusal shows only in the fields that the caller reads.
    JsonValue Post(const std::string& operation, const JsonValue& body) {
        HttpRequest request = HttpRequest::Post("/graph/" + operation, body.ToString());
        request.SetHeader("X-API-Key", server.ApiKey());
        return JsonValue::Parse(server.Answer(request).body);
    }

    /// The new user's token.
    std::string SignUp() {
        // An empty userId asks for a new user. The answer names him, and his id joins the list in
        // the order of the sign-ups.
        const JsonValue login =
            Post("Login", JsonValue::Object({{"userId", ""}, {"permissions", JsonValue::Array({"user_friends"})}}));
        ids.push_back(login["user_id"].AsString());
        return login["access_token"].AsString();
    }

    std::vector<std::string> FriendIds(const std::string& token) {
        std::vector<std::string> friends;
        const JsonValue answer = Post("Call", JsonValue::Object({{"token", token}, {"query", "/me/friends"}}));
        for (const JsonValue& user : answer["data"].Items()) {
            friends.push_back(user["id"].AsString());
        }
        return friends;
    }

    Backend::Server server{Files::DataFolder() / "network.sqlite"};
    std::vector<std::string> ids;
};

// The list is taken by value, so that erasing from it leaves the fixture's ids whole for the next
// comparison.
std::vector<std::string> AllBut(std::vector<std::string> ids, const std::string& left) {
    std::erase(ids, left);
    return ids;
}

}  // namespace

/// Each is the friend of everybody, as the game sees it, but no pair of them takes a row: a database of pairs held
/// 26 MB after 300 of them.
TEST_F(NetworkUsers, AreEverybodysFriendsWithNoRowForEachPair) {
    std::vector<std::string> tokens;
    for (int user = 0; user < kUsers; ++user) {
        tokens.push_back(SignUp());
    }
    EXPECT_EQ(FriendIds(tokens.front()), AllBut(ids, ids.front())) << "those who came after, in their order";
    // User 200 has friends on both sides of him, 200 who came before and 199 who came after, and
    // the list has to join them in one order.
    EXPECT_EQ(FriendIds(tokens[kUsers / 2]), AllBut(ids, ids[kUsers / 2]));
    EXPECT_EQ(FriendIds(tokens.back()), AllBut(ids, ids.back()));

    const JsonValue sent = Post("AppRequest", JsonValue::Object({{"token", tokens.back()},
                                                                 {"to", JsonValue::Array({ids.front(), "nobody"})},
                                                                 {"message", "Coins for you"}}));
    EXPECT_EQ(sent["to"], JsonValue::Array({ids.front()})) << "to a friend, and nobody else";

    // Starts at -1 so that a count that was never read cannot pass for the expected zero.
    std::int64_t pairs = -1;
    std::int64_t bytes = 0;
    server.WithStore([&](Store& store) {
        pairs = store.One("SELECT count(*) FROM social_friends").AsInt64();
        bytes = store.One("PRAGMA page_count").AsInt64() * store.One("PRAGMA page_size").AsInt64();
    });
    EXPECT_EQ(pairs, 0);
    // 2 << 20 is 2,097,152 bytes. The 400 users make 400 * 399 / 2 = 79,800 pairs, or twice as
    // many rows if each were kept both ways.
    EXPECT_LT(bytes, 2 << 20);
}

TEST(NetworkUsersOfAnOlderDatabase, KeepTheirFriendsAndLoseTheRowsThatFollowFromWhoSignedUp) {
    const Files::Path file = Files::DataFolder() / "older-network.sqlite";
    {
        Store older(file);
        older.Transact([&] {
            // Opening a new file makes the tables in their present shape, so these two columns are
            // taken out again. The inserts below count on that, as they give two values a row.
            older.Run("ALTER TABLE social_users DROP COLUMN everyone");
            older.Run("ALTER TABLE social_friends DROP COLUMN since");
            // A neighbour, then two who signed up, each everybody's friend so far, then a neighbour who sent a gift to
            // the first of them.
            for (const char* id : {"neighbour", "ada", "ben", "gift giver"}) {
                older.Run("INSERT INTO social_users VALUES (?, '{}')", {id});
            }
            // A token or a secret is the trace of a sign-up. Ada has the one and Ben the other, so
            // both have to be recognized, while the neighbour and the gift giver have neither.
            Backend::SocialNetwork::IssueToken(older, "ada", 1, 0);
            Backend::SocialNetwork::IssueSecret(older, "ben");
            for (const auto& [one, other] :
                 {std::pair("ada", "neighbour"), {"ben", "neighbour"}, {"ben", "ada"}, {"gift giver", "ada"}}) {
                older.Run("INSERT INTO social_friends VALUES (?, ?)", {one, other});
                older.Run("INSERT INTO social_friends VALUES (?, ?)", {other, one});
            }
        });
    }
    // The first store was closed with its block, so this is a second opening, the one that brings
    // the older tables up to date.
    Store store(file);
    using Backend::SocialNetwork::FriendsOf;
    EXPECT_THAT(FriendsOf(store, "ada"), testing::ElementsAre("neighbour", "ben", "gift giver"));
    EXPECT_THAT(FriendsOf(store, "ben"), testing::ElementsAre("neighbour", "ada"));
    EXPECT_THAT(FriendsOf(store, "neighbour"), testing::ElementsAre("ada", "ben"));
    EXPECT_THAT(FriendsOf(store, "gift giver"), testing::ElementsAre("ada"));
    // Four pairs were written as eight rows. Three pairs follow from Ada's and Ben's sign-ups,
    // which befriend whoever was there before them. The gift giver came later without signing up,
    // so his pair alone needs its two rows.
    EXPECT_EQ(store.One("SELECT count(*) FROM social_friends").AsInt(), 2) << "the gift giver's, both ways";
    Backend::SocialNetwork::PutSignedUpUser(store, {"cy", JsonValue::Object()});
    EXPECT_THAT(FriendsOf(store, "cy"), testing::ElementsAre("neighbour", "ada", "ben", "gift giver"));
    EXPECT_THAT(FriendsOf(store, "ada"), testing::ElementsAre("neighbour", "ben", "gift giver", "cy"));
}
