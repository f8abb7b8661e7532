/*
 * Exercises the server's stored records through their public calls, on a real SQLite file, and
 * compares what comes back with what went in. The fixture opens a store on that file and creates
 * three players; the tests pass the store to the record functions or ask the players, so a change
 * made by one route is seen by the other. A few tests go underneath with raw SQL, rewriting rows
 * or the schema as an older database had them, then open a second store on the same file so that
 * its opening brings the data up to date. Times are plain numbers passed in by the tests, so
 * expiry and order do not depend on the clock.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "backend/services/Reports.h"
#include "backend/store/Accounts.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "backend/store/EventScores.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

using namespace Backend;
using testing::ElementsAre;

namespace {

// The members depend on their order: the file path is needed to open the store, and the store to
// create the players. Destruction runs the other way, so the players go before the store they were
// created from.
class ServerRecords : public testing::Test {
protected:
    // The body runs once the members are initialised, so the store is already open here. The
    // players are added in a fixed order, which lets the tests name them by index: 0, 1 and 2.
    ServerRecords() {
        store.Transact([this] {
            for (const char* installation : {"ada", "bob", "cy"}) {
                players.push_back(Player::Create(store, installation, {"{}", JsonValue::Object()}));
            }
        });
    }

    // Looks the player up by index at the moment of the call, so it stays right after the vector
    // has grown, when a reference to an element would not. The index is not checked.
    std::string Id(int index) const { return players[index].Id(); }

    // Kept as a member because some tests need the path again, to open a second store on the same
    // database or to read the log beside it.
    Files::Path file = Files::DataFolder() / "records.sqlite";
    Store store{file};
    std::vector<Player> players;
};

// Keeps the order of the members, so that a test can check how a club sorts them and not just who
// belongs to it.
std::vector<std::string> UserIds(const std::vector<ClubMember>& members) {
    std::vector<std::string> ids;
    for (const ClubMember& member : members) {
        ids.push_back(member.userId);
    }
    return ids;
}

}  // namespace

// Asking whether the list changed also clears the answer, so each expectation about it depends on
// the calls before it. Creating a player leaves nothing to report.
TEST_F(ServerRecords, DeliversAMessageUntilItIsRemovedAndSaysWhenTheListChanged) {
    Player& ada = players[0];
    EXPECT_FALSE(ada.TakeMessagesChanged());
    ada.AddMessage(JsonValue::Object({{"_t", "HelpMessageNode"}, {"helperId", "b"}}));
    ada.AddMessage(JsonValue::Object({{"_t", "GiftMessageNode"}, {"n", 2}}));
    EXPECT_EQ(ada.Messages().Size(), 2);
    EXPECT_TRUE(ada.TakeMessagesChanged());
    EXPECT_FALSE(ada.TakeMessagesChanged()) << "asked once";

    // The help message has no "n" at all, so the condition must simply be false for it. Nothing
    // matches 3, hence a count of 0 and no change to report.
    EXPECT_EQ(ada.RemoveMessages([](const JsonValue& message) { return message["n"] == 3; }), 0);
    EXPECT_FALSE(ada.TakeMessagesChanged()) << "removing nothing changes nothing";
    EXPECT_EQ(ada.RemoveMessages([](const JsonValue& message) { return message["n"] == 2; }), 1);
    EXPECT_TRUE(ada.TakeMessagesChanged());
    EXPECT_EQ(ada.Messages(), JsonValue::Array({JsonValue::Object({{"_t", "HelpMessageNode"}, {"helperId", "b"}})}));
    EXPECT_EQ(players[1].Messages().Size(), 0) << "each player has his own";
}

TEST_F(ServerRecords, MovesTheMessagesOfAnOlderDatabaseIntoTheirQueue) {
    // Puts two messages where an older database kept them, in a column of the player's row.
    // Opening a store on the file is what moves them to the queue, while the first store is still
    // open and reads the result.
    store.Run("UPDATE players SET messages = '[{\"n\": 1}, {\"n\": 2}]' WHERE id = ?", {Id(1)});
    const Store reopened(file);
    EXPECT_EQ(players[1].Messages(), JsonValue::Parse(R"([{"n": 1}, {"n": 2}])"));
    // A second opening must find nothing left to move. If the column were not emptied by the first
    // one, the two messages would be queued again and there would be four.
    const Store again(file);
    EXPECT_EQ(players[1].Messages().Size(), 2) << "moved once";
}

/// The newest of a kind stay, within its count and its bytes; an older database learns the bytes of those it has.
TEST_F(ServerRecords, KeepsTheNewestReportsOfAKindWithinItsCountAndItsBytes) {
    // The limits are small enough that either one can be reached alone: long bodies meet the 100
    // bytes first, one-letter bodies the count of 4.
    constexpr ReportsKept kKept = {.most = 4, .bytes = 100};
    for (const std::string& body : {"first", "second", "third"}) {
        KeepReport(store, "log", body, kKept);
    }
    KeepReport(store, "crash", std::string(90, 'c'), kKept);
    EXPECT_THAT(KeptReports(store, "log"), ElementsAre("first", "second", "third"));
    // The three short bodies take 5 + 6 + 5 = 16 bytes, so this one makes 106. Dropping "first"
    // leaves 101, still too many; dropping "second" leaves 95, which fits. Four reports would have
    // been within the count, so the bytes alone decide here.
    KeepReport(store, "log", std::string(90, 'x'), kKept);
    EXPECT_THAT(KeptReports(store, "log"), ElementsAre("third", std::string(90, 'x'))) << "by their bytes";
    // After "b" there are four reports of 97 bytes. "c" makes a fifth and pushes out "third", then
    // "d" pushes out the long one, though the bytes stay below 100 throughout.
    for (const std::string& body : {"a", "b", "c", "d"}) {
        KeepReport(store, "log", body, kKept);
    }
    EXPECT_THAT(KeptReports(store, "log"), ElementsAre("a", "b", "c", "d")) << "by their count";
    EXPECT_EQ(ReportBytes(store, "crash"), 90U) << "each kind by itself";

    // Takes the table back to a form without the sizes. SQLite refuses to drop a column that an
    // index uses, so the index goes first. Opening the file again must work the sizes out from the
    // bodies: four of one letter make 4, and the crash report 90.
    store.Run("DROP INDEX reports_by_kind");
    store.Run("ALTER TABLE reports DROP COLUMN bytes");
    const Store reopened(file);
    EXPECT_EQ(ReportBytes(store, "log"), 4U);
    EXPECT_EQ(ReportBytes(store, "crash"), 90U);
}

// A checkpoint may be stored as a packed blob or as plain text, and the readers must give the same
// kind of answer for both. The levels tell the checkpoints apart: 10 is the packed one and 9 the
// one stored as text.
TEST_F(ServerRecords, KeepsATownPackedAndReadsOneStoredAsTextOrFallsBackFromADamagedOne) {
    Player& ada = players[0];
    JsonValue items = JsonValue::Array();
    // Many items of nearly the same shape give the packing something to gain. The positions fill
    // rows of 30, so item 399 lies at x 9, y 13.
    for (int item = 0; item < 400; ++item) {
        items.Add(JsonValue::Object({{"_t", "BuildingNode"}, {"x", item % 30}, {"y", item / 30}}));
    }
    const JsonValue town = JsonValue::Object({{"level", 10}, {"items", items}});
    const std::string text = town.ToString();
    ada.AddCheckpoint({}, {text, JsonValue::Object({{"level", 10}})});
    // The braces take a column expression, which SQL cannot bind as a parameter, while the
    // question mark stays for the player's id. The format is not a compile-time constant, so fmt
    // needs it marked as a runtime one.
    const char* newest = "SELECT {} FROM checkpoints WHERE id = (SELECT max(id) FROM checkpoints WHERE player = ?)";
    const auto newestOf = [&](const char* column) {
        return store.One(fmt::format(fmt::runtime(newest), column).c_str(), {ada.Id()});
    };
    EXPECT_EQ(newestOf("typeof(record)"), "blob");
    EXPECT_EQ(newestOf("typeof(public_info)"), "blob");
    // For a blob, SQLite's length counts bytes, so this asks that the packed town take less than a
    // fifth of its text.
    EXPECT_LT(newestOf("length(record)").AsInt() * 5, static_cast<int>(text.size()));
    EXPECT_EQ(ada.Record()["items"], town["items"]);
    EXPECT_EQ(JsonValue::Parse(ada.VisitorsView())["items"].Size(), 400);
    EXPECT_EQ(ada.PublicInfo()["level"], 10);

    // As a database of before wrote it.
    const std::string older = R"({"level": 9, "items": [{"_t": "BuildingNode"}]})";
    // Overwrites the newest checkpoint in place, so the player still has this row as his latest
    // and the readers meet text where they met a blob before.
    store.Run(
        "UPDATE checkpoints SET record = ?, public_info = '{\"level\": 9}' "
        "WHERE id = (SELECT max(id) FROM checkpoints WHERE player = ?)",
        {older, ada.Id()});
    EXPECT_EQ(newestOf("typeof(record)"), "text");
    EXPECT_EQ(ada.Record()["level"], 9);
    EXPECT_EQ(JsonValue::Parse(ada.VisitorsView())["level"], 9);
    EXPECT_EQ(ada.PublicInfo()["level"], 9);
    EXPECT_EQ(JsonValue::Parse(ada.PublicInfoText())["level"], 9);

    ada.AddCheckpoint({}, {text, JsonValue::Object({{"level", 10}})});
    // Cuts the packed town to its first 20 bytes, so it can no longer be unpacked. The newest row
    // of the whole table is the right one, because it was added just above. The readers must then
    // step back to the text checkpoint, level 9.
    store.Run("UPDATE checkpoints SET record = substr(record, 1, 20) WHERE id = (SELECT max(id) FROM checkpoints)");
    EXPECT_EQ(ada.Record()["level"], 9) << "the one before a damaged one";
    EXPECT_EQ(JsonValue::Parse(ada.VisitorsView())["level"], 9);
}

TEST_F(ServerRecords, DrawsOtherPlayersEachAsLikelyOnceAndTheSameForTheSameSeed) {
    constexpr int kPlayers = 200;
    constexpr int kAmount = 10;
    constexpr int kDraws = 2000;
    store.Transact([this] {
        // Starts at the number the fixture made, so 197 more bring the total to 200. They share
        // one transaction instead of committing one by one.
        for (int installation = std::ssize(players); installation < kPlayers; ++installation) {
            players.push_back(
                Player::Create(store, fmt::format("phone {}", installation), {"{}", JsonValue::Object()}));
        }
    });
    // Maps each id back to the order of creation, so that draws can be counted and compared as
    // small numbers.
    std::map<std::string, int> places;
    for (int place = 0; place < kPlayers; ++place) {
        places[Id(place)] = place;
    }
    // Every call starts a new random stream from its seed, so a draw depends on the seed and the
    // amount and not on earlier draws. Player 0 is the one who asks.
    const auto draw = [this, &places](int amount, std::uint64_t seed) {
        RandomStream random(seed);
        std::vector<int> drawn;
        for (const Player& player : Player::Drawn(store, amount, Id(0), random)) {
            drawn.push_back(places.at(player.Id()));
        }
        return drawn;
    };

    std::vector<int> times(kPlayers);
    for (int seed = 0; seed < kDraws; ++seed) {
        const std::vector<int> drawn = draw(kAmount, seed);
        ASSERT_EQ(drawn.size(), kAmount);
        // Looks for a neighbour pair whose left place is not below its right one. Finding none
        // proves both that no player came twice and that they are in order of creation: 3, 8, 8 or
        // 8, 3 would be caught.
        ASSERT_TRUE(std::ranges::adjacent_find(drawn, std::greater_equal<>()) == drawn.end())
            << "each once, oldest first";
        for (const int place : drawn) {
            ++times[place];
        }
    }
    EXPECT_EQ(times[0], 0) << "never the one who asks";
    // Each of the others about 100 times; 40 away from it is four times as far as chance goes.
    const auto [fewest, most] = std::minmax_element(times.begin() + 1, times.end());
    // 2000 draws of 10 among 199 players give about 100.5 for each, with a standard deviation near
    // 10. The seeds are fixed, so the counts are the same on every run. Place 0 is left out of the
    // search, since its count of 0 would be the fewest.
    EXPECT_GT(*fewest, 60);
    EXPECT_LT(*most, 145);
    EXPECT_EQ(draw(kAmount, 7), draw(kAmount, 7));
    EXPECT_NE(draw(kAmount, 7), draw(kAmount, 8));

    // Places 1 to 199, which is everybody but the one who asks. Asking for exactly that many, or
    // for 250, gives them all; asking for 198 must still give exactly 198; zero or less gives
    // nobody.
    std::vector<int> everyone(kPlayers - 1);
    std::iota(everyone.begin(), everyone.end(), 1);
    EXPECT_EQ(draw(kPlayers - 1, 3), everyone);
    EXPECT_EQ(draw(kPlayers + 50, 3), everyone);
    EXPECT_EQ(draw(kPlayers - 2, 3).size(), kPlayers - 2);
    EXPECT_TRUE(draw(0, 3).empty());
    EXPECT_TRUE(draw(-4, 3).empty());
}

// The pair of platform and identity leads to one player, and a player has at most one identity on
// a platform. A new link therefore replaces whatever stands against either rule, and the ids shown
// in the accounts follow.
TEST_F(ServerRecords, LinksEachPlatformIdentityToOneAccount) {
    PlatformLinks::Link(store, {"facebook", "fb-1", Id(0), JsonValue::Object({{"accessToken", "t"}})});
    EXPECT_EQ(players[0].Account()["facebookId"], "fb-1");
    EXPECT_EQ(PlatformLinks::Find(store, "facebook", "fb-1")->userId, Id(0));

    PlatformLinks::Link(store, {"facebook", "fb-1", Id(1), nullptr});
    EXPECT_FALSE(players[0].Account().Has("facebookId")) << "the identity moved";
    EXPECT_FALSE(PlatformLinks::OfPlayer(store, Id(0), "facebook"));
    // Gives player 1 a second Facebook identity, which displaces his first. That is why, with the
    // Google one added, he has two links and not three.
    PlatformLinks::Link(store, {"facebook", "fb-2", Id(1), nullptr});
    EXPECT_FALSE(PlatformLinks::Find(store, "facebook", "fb-1")) << "one identity a platform";
    PlatformLinks::Link(store, {"google", "g-1", Id(1), nullptr});
    EXPECT_EQ(PlatformLinks::AllOfPlayer(store, Id(1)).size(), 2U);

    EXPECT_TRUE(PlatformLinks::StoreAuth(store, "google", "g-1", JsonValue::Object({{"name", "Bob"}})));
    EXPECT_EQ(PlatformLinks::OfPlayer(store, Id(1), "google")->auth["name"], "Bob");
    // Storing auth only updates a link that exists; for an unknown identity it reports false.
    // Unlinking likewise reports whether there was anything to remove.
    EXPECT_FALSE(PlatformLinks::StoreAuth(store, "google", "g-9", nullptr));
    EXPECT_TRUE(PlatformLinks::Unlink(store, Id(1), "google"));
    EXPECT_FALSE(PlatformLinks::Unlink(store, Id(1), "google"));
    EXPECT_FALSE(players[1].Account().Has("googleId"));
    EXPECT_EQ(Player::FindByFriendCode(store, players[2].Account()["friendCode"].AsString())->Id(), Id(2));
}

TEST_F(ServerRecords, KeepsTheSocialNetworksUsersTokensFriendsPicturesAndRequests) {
    SocialNetwork::PutUser(store, {"u1", JsonValue::Object({{"name", "Ada L"}})});
    EXPECT_EQ(SocialNetwork::FindUser(store, "u1")->profile["name"], "Ada L");
    EXPECT_FALSE(SocialNetwork::FindUser(store, "u2"));

    const std::string token = SocialNetwork::IssueToken(store, "u1", 1000, 0);
    // The end of a token's life is exclusive: with 1000 as its end it is still good at 999 and no
    // longer at 1000.
    EXPECT_EQ(SocialNetwork::UserOfToken(store, token, 999), "u1");
    EXPECT_FALSE(SocialNetwork::UserOfToken(store, token, 1000)) << "expired";
    EXPECT_NE(SocialNetwork::IssueToken(store, "u1", 1000, 0), token);
    // Looks in SQLite's write-ahead log, where fresh writes go first, for the token as it was
    // handed out. Its text must not appear there.
    EXPECT_EQ(Files::Read(file.string() + "-wal").value_or("").find(token), std::string::npos);

    // A friendship holds in both directions, so the second call repeats the first and must add no
    // duplicate.
    SocialNetwork::AddFriendship(store, "u1", "u2");
    SocialNetwork::AddFriendship(store, "u2", "u1");
    SocialNetwork::AddFriendship(store, "u1", "u3");
    EXPECT_THAT(SocialNetwork::FriendsOf(store, "u1"), ElementsAre("u2", "u3"));
    EXPECT_THAT(SocialNetwork::FriendsOf(store, "u2"), ElementsAre("u1"));

    // The length is given because the bytes contain a zero: without it the string would end after
    // two. Reading back all four shows that the picture is stored as bytes and not cut at the
    // zero.
    SocialNetwork::PutPicture(store, "u1", {"image/jpeg", std::string("\xff\xd8\0\x01", 4)});
    EXPECT_EQ(SocialNetwork::PictureOf(store, "u1")->bytes, std::string("\xff\xd8\0\x01", 4));

    const std::int64_t request = SocialNetwork::AddAppRequest(store, {.sender = "u1", .recipient = "u3"});
    EXPECT_EQ(SocialNetwork::AppRequestsTo(store, "u3").size(), 1U);
    EXPECT_FALSE(SocialNetwork::DeleteAppRequest(store, request, "u1")) << "only its recipient";
    EXPECT_TRUE(SocialNetwork::DeleteAppRequest(store, request, "u3"));
    EXPECT_TRUE(SocialNetwork::AppRequestsTo(store, "u3").empty());
}

/// Past what a recipient keeps, his oldest go: first those of the sender who keeps sending, then anybody's.
TEST_F(ServerRecords, KeepsTheNewestAppRequestsOfARecipientAndOfEachOfHisSenders) {
    const auto send = [this](const std::string& sender, const std::string& recipient) {
        return SocialNetwork::AddAppRequest(store, {.sender = sender, .recipient = recipient});
    };
    const std::int64_t first = send("a friend", "u3");
    send("a friend", "u4");
    // Sends five more than one sender may keep. Those five push out the same sender's oldest,
    // although the friend's request is older than all of them.
    for (int index = 0; index < SocialNetwork::kAppRequestsKeptOfASender + 5; ++index) {
        send("a sender", "u3");
    }
    std::vector<SocialNetwork::AppRequest> kept = SocialNetwork::AppRequestsTo(store, "u3");
    ASSERT_EQ(kept.size(), SocialNetwork::kAppRequestsKeptOfASender + 1U);
    EXPECT_EQ(kept.front().id, first) << "another sender's stays";

    // Enough senders, each at his own limit, to fill the recipient's whole allowance. For "sender
    // 0" to end up at the front, the division must leave no remainder; otherwise some earlier
    // request would still have room.
    constexpr int kSenders = SocialNetwork::kAppRequestsKept / SocialNetwork::kAppRequestsKeptOfASender;
    std::int64_t newest = 0;
    for (int sender = 0; sender < kSenders; ++sender) {
        for (int index = 0; index < SocialNetwork::kAppRequestsKeptOfASender; ++index) {
            newest = send("sender " + std::to_string(sender), "u3");
        }
    }
    kept = SocialNetwork::AppRequestsTo(store, "u3");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(SocialNetwork::kAppRequestsKept));
    EXPECT_EQ(kept.back().id, newest);
    EXPECT_EQ(kept.front().sender, "sender 0");
    EXPECT_EQ(SocialNetwork::AppRequestsTo(store, "u4").size(), 1U) << "nobody else's";
}

// This limit counts a sender's requests across all recipients, so keeping his newest can take
// requests away from several of them.
TEST_F(ServerRecords, KeepsTheNewestAppRequestsOfASenderWithinTheirBytes) {
    const JsonValue body = JsonValue::Object({{"message", std::string(40, 'm')}});
    const auto bytes = static_cast<std::int64_t>(body.ToString().size());
    for (const char* recipient : {"u1", "u2", "u3", "u4", "u5"}) {
        SocialNetwork::AddAppRequest(store, {.sender = "eve", .recipient = recipient, .body = body});
    }
    SocialNetwork::AddAppRequest(store, {.sender = "bob", .recipient = "u1", .body = body});
    // Room for three of the equal bodies and one byte over, so the outcome does not hang on
    // whether the limit itself is included. Of the five, those to u3, u4 and u5 stay, and the
    // other sender's request is not counted.
    SocialNetwork::KeepSendersNewest(store, "eve", 3 * bytes + 1);
    for (const char* recipient : {"u1", "u2"}) {
        // Comparing with a std::string compares the text, where two character pointers would
        // compare addresses. The assertion stops the test if u1 has no request, which the call to
        // front below relies on.
        ASSERT_EQ(SocialNetwork::AppRequestsTo(store, recipient).size(), recipient == std::string("u1") ? 1U : 0U);
    }
    EXPECT_EQ(SocialNetwork::AppRequestsTo(store, "u1").front().sender, "bob");
    for (const char* recipient : {"u3", "u4", "u5"}) {
        EXPECT_EQ(SocialNetwork::AppRequestsTo(store, recipient).size(), 1U) << recipient;
    }
}

TEST_F(ServerRecords, SellsASaleOnceAndNeverToItsSeller) {
    EXPECT_FALSE(MarketSales::HasSales(store, Id(0)));
    const std::int64_t first = MarketSales::Add(store, Id(0), 1, JsonValue::Object({{"id", 7}, {"count", 3}}), 5);
    EXPECT_TRUE(MarketSales::HasSales(store, Id(0)));
    EXPECT_FALSE(MarketSales::HasSales(store, Id(1)));
    // Added later but in slot 0, ahead of the first sale in slot 1, so that order by slot and
    // order by id differ.
    const std::int64_t second = MarketSales::Add(store, Id(0), 0, JsonValue::Object({{"id", 8}}), 6);
    EXPECT_EQ(MarketSales::OfSeller(store, Id(0)).front().id, second) << "in the order of their slots";
    EXPECT_TRUE(MarketSales::OnOffer(store, Id(0), 10).empty());
    EXPECT_EQ(MarketSales::OnOffer(store, Id(1), 10).size(), 2U);

    // A purchase succeeds once: it fails for the seller, and again for anybody after the sale has
    // a buyer. A sold sale stays on record with its buyer but is no longer on offer.
    EXPECT_FALSE(MarketSales::Buy(store, first, Id(0)));
    EXPECT_TRUE(MarketSales::Buy(store, first, Id(1)));
    EXPECT_FALSE(MarketSales::Buy(store, first, Id(2)));
    EXPECT_EQ(MarketSales::Find(store, first)->buyer, Id(1));
    EXPECT_EQ(MarketSales::OnOffer(store, Id(2), 10).size(), 1U);

    EXPECT_FALSE(MarketSales::Remove(store, second, Id(1))) << "only its seller";
    EXPECT_TRUE(MarketSales::Remove(store, second, Id(0)));
    // The highest id has just been removed. A plain SQLite row id would be one above the highest
    // left and so could come out as the same number again.
    EXPECT_GT(MarketSales::Add(store, Id(0), 0, JsonValue::Object(), 7), second) << "an id is never used again";
}

TEST_F(ServerRecords, KeepsClubsWithTheirMembersApplicationsAndInvitations) {
    const std::optional<std::string> club = Clubs::Create(store, "Pancake Pals", JsonValue::Object(), Id(0), 1);
    // The id is used throughout the rest of the test, so an empty result must end it here.
    ASSERT_TRUE(club);
    EXPECT_FALSE(Clubs::Create(store, "PANCAKE pals", JsonValue::Object(), Id(1), 2))
        << "names are compared in any case";
    EXPECT_EQ(Clubs::MembershipOf(store, Id(0))->rank, ClubRanks::kLeader);

    Clubs::AddApplication(store, {*club, Id(1), JsonValue::Object({{"message", "hi"}}), 3});
    Clubs::AddInvitation(store, {*club, Id(1), JsonValue::Object({{"inviter", Id(0)}}), 4});
    Clubs::AddInvitation(store, {*club, Id(2), JsonValue::Object({{"inviter", Id(0)}}), 4});
    EXPECT_EQ(Clubs::ApplicationsTo(store, *club).front().body["message"], "hi");
    // Joining clears the player's own applications and invitations. The invitation to player 2
    // stays, which is the one counted below.
    Clubs::AddMember(store, *club, Id(1), ClubRanks::kMember, 5);
    EXPECT_TRUE(Clubs::ApplicationsOf(store, Id(1)).empty());
    EXPECT_TRUE(Clubs::InvitationsOf(store, Id(1)).empty());
    EXPECT_EQ(Clubs::InvitationsFrom(store, *club).size(), 1U);

    Clubs::AddMember(store, *club, Id(2), ClubRanks::kMember, 6);
    Clubs::SetRank(store, Id(2), ClubRanks::kManager);
    // Sorted by rank before time of joining: the manager joined at 6, after the member at 5, yet
    // comes between the leader and him.
    EXPECT_THAT(UserIds(Clubs::Members(store, *club)), ElementsAre(Id(0), Id(2), Id(1)));
    EXPECT_TRUE(Clubs::RemoveMember(store, Id(1)));
    EXPECT_FALSE(Clubs::RemoveMember(store, Id(1)));

    EXPECT_EQ(Clubs::Search(store, "cake", 10).size(), 1U);
    // In an SQL LIKE pattern a percent sign matches anything and would find the club. Taken as
    // plain text it matches no name here.
    EXPECT_TRUE(Clubs::Search(store, "%", 10).empty()) << "the text is no pattern";
    EXPECT_TRUE(Clubs::Rename(store, *club, "Griddle Gang"));
    Clubs::Delete(store, *club);
    EXPECT_FALSE(Clubs::MembershipOf(store, Id(0)));
    EXPECT_NE(Clubs::Create(store, "Griddle Gang", JsonValue::Object(), Id(0), 7), club) << "ids are not used twice";
}

TEST_F(ServerRecords, KeepsTheNewestOfEachChannelInOrder) {
    const std::string channel = ChatHistory::ClubChannel("club1");
    EXPECT_EQ(ChatHistory::ClubOfChannel(channel), "club1");
    // A channel belongs to a club only if an id follows the prefix, so the bare prefix and a
    // channel of another kind both give nothing.
    EXPECT_FALSE(ChatHistory::ClubOfChannel("club/"));
    EXPECT_FALSE(ChatHistory::ClubOfChannel("town"));

    // The body claims another sender, and the post must replace that with the id it was given.
    const ChatPost first = ChatHistory::Post(store, channel, Id(0), JsonValue::Object({{"sender", "forged"}}), 10);
    EXPECT_EQ(first.body["sender"], Id(0));
    // With the first post this makes one more than a channel keeps, so the first is dropped. The
    // post to the other channel is counted apart.
    for (int number = 1; number <= ChatHistory::kKeptPerChannel; ++number) {
        const JsonValue body = JsonValue::Object({{"text", std::to_string(number)}, {"type", 1}});
        ChatHistory::Post(store, channel, Id(1), body, 10 + number);
    }
    ChatHistory::Post(store, "club/other", Id(2), JsonValue::Object(), 1);

    const std::vector<ChatPost> last = ChatHistory::Last(store, channel, 2);
    ASSERT_EQ(last.size(), 2U);
    EXPECT_EQ(last[1].body["text"], std::to_string(ChatHistory::kKeptPerChannel));
    EXPECT_LT(last[0].id, last[1].id);
    EXPECT_EQ(ChatHistory::Last(store, channel, 1000).size(), std::size_t{ChatHistory::kKeptPerChannel});
    // The given id is itself left out, so after the last but one there is one post. The id of a
    // dropped post still works as a starting point, since the posts are found by comparing ids.
    EXPECT_EQ(ChatHistory::After(store, channel, last[0].id, 10).size(), 1U);
    EXPECT_TRUE(ChatHistory::After(store, channel, first.id, 1000).front().id > first.id);
}

TEST_F(ServerRecords, RanksAnEventsEntrantsByPointsAndThenByWhoCameFirst) {
    const std::string run = "bingo/41001/1000";
    EventScores::PutGroup(store, run, "g1", JsonValue::Object({{"size", 3}}));
    EventScores::PutGroup(store, run, "g1", JsonValue::Object({{"size", 4}}));
    EXPECT_EQ(EventScores::Group(store, run, "g1")["size"], 4);
    EXPECT_THAT(EventScores::Groups(store, run), ElementsAre("g1"));

    // The first two have equal points, and the one stored first carries the later time, 2 against
    // 1. The tie must be settled by that time and not by the order of storing.
    EventScores::Put(store, {run, Id(0), "g1", 30, nullptr, 2});
    EventScores::Put(store, {run, Id(1), "g1", 30, nullptr, 1});
    EventScores::Put(store, {run, Id(2), "g1", 50, nullptr, 3});
    // The same entrant and group in another run, with more points than anybody. It must not show
    // up in this run's ranking or group size, and must outlast the forgetting of this run.
    EventScores::Put(store, {"bingo/41001/2000", Id(2), "g1", 90, nullptr, 3});
    std::vector<std::string> order;
    for (const EventScore& score : EventScores::InGroup(store, run, "g1")) {
        order.push_back(score.entrant);
    }
    EXPECT_THAT(order, ElementsAre(Id(2), Id(1), Id(0)));
    EXPECT_EQ(EventScores::GroupSize(store, run, "g1"), 3);
    EventScores::Put(store, {run, Id(0), "g1", 60, nullptr, 4});
    EXPECT_EQ(EventScores::Top(store, run, 1).front().entrant, Id(0)) << "a score replaces the earlier one";
    EventScores::Forget(store, run);
    EXPECT_FALSE(EventScores::Find(store, run, Id(0)));
    EXPECT_TRUE(EventScores::Find(store, "bingo/41001/2000", Id(2)));
}
