/*
 * Checks how a Call reads its parameters and how the rights checks built on it refuse a caller.
 * The fixture creates three players in a store of its own, and each test wraps a set of values and
 * an optional caller into a Call without going through a server. Refusals arrive as exceptions,
 * which the tests turn into error codes to compare. Club rights are tested with one player as
 * founder, one as plain member and one outside the club.
 */
#include <gmock/gmock.h>

#include "backend/Handlers.h"
#include "backend/functions/Rights.h"
#include "backend/store/ChatHistory.h"
#include "engine/base/Files.h"

using namespace Backend;

namespace {

// Gives 0 when the action ends without a refusal, so a test can also assert that something is
// allowed. Exceptions of other types pass through and fail the test.
int CodeOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const Refusal& refusal) {
        return refusal.Record()["errorCode"].AsInt();
    }
    return 0;
}

class FunctionCall : public testing::Test {
protected:
    FunctionCall() {
        // The tests pick players by this order: 0 is ada, 1 is bob and 2 is cy.
        for (const char* installation : {"ada", "bob", "cy"}) {
            players.push_back(Player::Create(store, installation, {"{}", JsonValue::Object()}));
        }
    }

    // The values are stored in the fixture first, so they outlive this function along with the
    // store. Each use replaces them, and the tests that hold several Calls at once give every one
    // the same values.
    Call CallOf(const JsonValue& values, std::optional<Player> caller) {
        parameters = values;
        return Call{.store = store, .parameters = parameters, .player = std::move(caller), .newPlayer = newPlayer};
    }

    Store store{""};
    std::vector<Player> players;
    JsonValue parameters;
    std::optional<Snapshot> newPlayer;
};

}  // namespace

TEST_F(FunctionCall, RefusesAParameterThatIsMissingOrOfAnotherKindAndNamesIt) {
    // The long value lies above 2147483647, the largest 32-bit int, so Long accepts it and Int
    // must refuse. "record" and "list" are strings that contain JSON; Record parses such text but
    // accepts an object only, not an array.
    const JsonValue values = JsonValue::Parse(R"({"text": "a", "int": 5, "long": 5000000000, "flag": true,
        "object": {"a": 1}, "record": "{\"b\": 2}", "list": "[1]", "texts": ["a", "b"], "ints": [1, 2],
        "fraction": 1.5, "badTexts": ["a", 1], "badInts": [1, 5000000000], "null": null})");
    Call call = CallOf(values, std::nullopt);
    EXPECT_EQ(call.Text("text"), "a");
    EXPECT_EQ(call.Int("int"), 5);
    EXPECT_EQ(call.Long("long"), 5000000000);
    EXPECT_TRUE(call.Bool("flag"));
    EXPECT_EQ(call.Object("object")["a"], 1);
    EXPECT_EQ(call.Record("record")["b"], 2);
    EXPECT_THAT(call.Texts("texts"), testing::ElementsAre("a", "b"));
    EXPECT_THAT(call.Ints("ints"), testing::ElementsAre(1, 2));
    // An absent list reads as empty, and an optional value that is absent or null reads as
    // nullopt, without a refusal.
    EXPECT_TRUE(call.Texts("missing").empty());
    EXPECT_EQ(call.OptionalInt("missing"), std::nullopt);
    EXPECT_EQ(call.OptionalText("null"), std::nullopt);
    EXPECT_EQ(call.OptionalLong("long"), 5000000000);

    // Optional readers forgive absence but not a wrong kind: a number read as text, or 1.5 read as
    // an int, is refused just as by the plain readers. One bad element spoils a whole list.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"text", [&] { call.Int("text"); }},
        {"long", [&] { call.Int("long"); }},
        {"fraction", [&] { call.Long("fraction"); }},
        {"int", [&] { call.Bool("int"); }},
        {"record", [&] { call.Object("record"); }},
        {"list", [&] { call.Record("list"); }},
        {"text", [&] { call.Record("text"); }},
        {"badTexts", [&] { call.Texts("badTexts"); }},
        {"badInts", [&] { call.Ints("badInts"); }},
        {"int", [&] { call.OptionalText("int"); }},
        {"missing", [&] { call.Text("missing"); }},
        {"fraction", [&] { call.Int("fraction"); }},
        {"fraction", [&] { call.OptionalInt("fraction"); }},
    };
    for (const auto& [name, read] : refused) {
        try {
            read();
            // A read that succeeds is recorded as a failure without leaving the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << name << " was read";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.Record()["errorCode"], Errors::kBadParameter);
            EXPECT_THAT(refusal.what(), testing::HasSubstr(name));
        }
    }
}

TEST_F(FunctionCall, ActsOnAnotherPlayerOnlyWhenHeExistsAndIsNotTheCaller) {
    // "nobody" holds text that is no player's id, while "number" is not text at all, so the two
    // end in different codes.
    const JsonValue values =
        JsonValue::Object({{"bob", players[1].Id()}, {"self", players[0].Id()}, {"nobody", "x"}, {"number", 3}});
    Call call = CallOf(values, players[0]);
    EXPECT_EQ(call.Other("bob").Id(), players[1].Id());
    EXPECT_EQ(CodeOf([&] { call.Other("self"); }), Errors::kNotAllowed);
    EXPECT_EQ(CodeOf([&] { call.Other("nobody"); }), Errors::kMissingUser);
    EXPECT_EQ(CodeOf([&] { call.Other("number"); }), Errors::kBadParameter);
    Call anonymous = CallOf(values, std::nullopt);
    EXPECT_EQ(CodeOf([&] { anonymous.Caller(); }), Errors::kInvalidSessionToken);
}

TEST_F(FunctionCall, ChecksAClubsRanksAndItsChannelForItsMembers) {
    const std::string club = *Clubs::Create(store, "Pals", JsonValue::Object(), players[0].Id(), 1);
    Clubs::AddMember(store, club, players[1].Id(), ClubRanks::kMember, 2);
    Call leader = CallOf(JsonValue::Object(), players[0]);
    Call member = CallOf(JsonValue::Object(), players[1]);
    Call outsider = CallOf(JsonValue::Object(), players[2]);

    EXPECT_EQ(Rights::OwnClubRank(leader, ClubRanks::kManager).clubId, club);
    EXPECT_EQ(CodeOf([&] { Rights::OwnClubRank(member, ClubRanks::kManager); }), Errors::kInsufficientRank);
    EXPECT_EQ(CodeOf([&] { Rights::OwnClub(outsider); }), Errors::kUserNotInClub);
    // The membership returned is the other player's, not the caller's: the founder asks and gets
    // bob's rank.
    EXPECT_EQ(Rights::InSameClub(leader, players[1]).rank, ClubRanks::kMember);
    EXPECT_EQ(CodeOf([&] { Rights::InSameClub(leader, players[2]); }), Errors::kUserNotInSameClub);
    EXPECT_EQ(CodeOf([&] { Rights::ExistingClub(leader, "club99"); }), Errors::kClubNotFound);

    const std::string channel = ChatHistory::ClubChannel(club);
    EXPECT_EQ(CodeOf([&] { Rights::MayUseChannel(member, channel); }), 0);
    EXPECT_EQ(CodeOf([&] { Rights::MayUseChannel(outsider, channel); }), Errors::kNotAllowed);
    // Being in a club opens that club's channel only; another channel name is refused even to a
    // member.
    EXPECT_EQ(CodeOf([&] { Rights::MayUseChannel(member, "town"); }), Errors::kNotAllowed);
    EXPECT_EQ(CodeOf([&] { Rights::ExistingSale(member, 4); }), Errors::kSaleNotFound);
}
