/*
 * Checks the game's backend by sending it whole requests and then looking at the answers, the
 * journal and the database behind them. The fixture opens a server on a database file, sets what a
 * new player starts with and logs one client in. A client carries the token and session number
 * from its last log-in into its batches and checkpoints, so the log-in comes first. Tests that
 * need exact timing hold the server's writer or freeze its clock, and some go through an HTTP
 * listener instead of calling the server directly.
 */
#include "backend/Server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "backend/Handlers.h"
#include "backend/HttpListener.h"
#include "backend/StandInClient.h"
#include "backend/functions/journal/ProcessValidationBatch.h"
#include "backend/services/Reports.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "tests/backend/GameCall.h"
#include "tests/backend/HeldWriter.h"

using Backend::Player;
using Backend::Store;

namespace {

// One number marks both halves: the record shows it as coins and the public part as level, so a
// test can tell which checkpoint either came from. The two forged fields belong to the account,
// and the tests check that the server does not take them from a record.
Backend::Snapshot WithCoins(int coins) {
    return {JsonValue::Object({{"coins", coins}, {"secret", "forged"}, {"facebookId", "forged"}}).ToString(),
            JsonValue::Object({{"level", coins}})};
}

/// One installation of the game, as the backend sees it.
struct Client {
    HttpRequest Request(const std::string& function, std::string body) const {
        return GameCall(function, std::move(body), apiKey, installation, token);
    }

    // Blocks until the response is there. Tests that must not wait use the form of Answer that
    // takes a callback.
    HttpResponse Post(const std::string& function, std::string body) const {
        return server.Answer(Request(function, std::move(body)));
    }

    // The parameters are a copy, so one object can be used for several methods in turn.
    JsonValue Ask(const char* method, JsonValue parameters) const {
        parameters.Set("method", method);
        return JsonValue::Parse(Post("ProcessUserRequest", parameters.ToString()).body);
    }

    // Starts a new session and moves this client to it; copies of the client made earlier stay in
    // the old one. It returns the "result" part alone, so a refusal shows as an empty value and
    // not as an error code.
    JsonValue LogIn(std::vector<JsonValue> pending = {}) {
        const JsonValue answer =
            Ask("GetOrCreateItems",
                JsonValue::Object({{"clientVersion", "1.2.3"}, {"pendingRequests", JsonValue::Array(pending)}}));
        // Falls back to the token it already has when the answer brings none.
        token = answer["sessionToken"].AsString(token);
        sessionId = answer["result"]["sessionId"].AsInt();
        return answer["result"];
    }

    // The id and the start together let a test choose between a repeat and a new request. The
    // first command can be named, so that a reaction can be tied to it.
    JsonValue Batch(int requestId, int start, const char* command = "SellItem") const {
        return JsonValue::Object({{"sessionId", sessionId},
                                  {"requestId", requestId},
                                  {"start", start},
                                  {"batch", JsonValue::Array({JsonValue::Object({{"method", command}}),
                                                              JsonValue::Object({{"method", "Other"}})})}});
    }

    JsonValue Send(const JsonValue& batch) const {
        return JsonValue::Parse(Post("ProcessValidationBatch", batch.ToString()).body);
    }

    // Submits a record together with the digests of the batches that it already includes, by which
    // the server can tell whether they were accepted. Submitting reports nothing; SaveCheckpoints
    // tells whether the checkpoint was kept.
    void Checkpoint(int coins, const std::vector<JsonValue>& batches) const {
        Backend::Checkpoint checkpoint = {token, sessionId, {}, WithCoins(coins)};
        for (const JsonValue& batch : batches) {
            checkpoint.batches.push_back(Backend::BatchDigest(batch));
        }
        server.SubmitCheckpoint(checkpoint);
    }

    // Works on the stored player directly, as no request could. The token must belong to a known
    // player, since the result of the search is used unchecked. An exception thrown by the work
    // takes its changes back.
    void Edit(const std::function<void(Player&)>& work) const {
        server.WithStore([&](Store& store) {
            Player player = *Player::FindByToken(store, token);
            work(player);
        });
    }

    // Counts batches, not the commands in them.
    std::size_t JournalSize() const {
        std::size_t size = 0;
        Edit([&size](Player& player) { size = player.Journal().size(); });
        return size;
    }

    Backend::Server& server;
    std::string installation;
    // Has to stand after the server, which it reads while the members are set up in order. One
    // test fills these members by position, so their order matters there as well.
    std::string apiKey = server.ApiKey();
    std::string token;
    int sessionId = 0;
};

// Gives 0 for an answer without an error. A response with status 401 carries its code at the top
// level instead, so the tests read that one themselves.
int ErrorOf(const JsonValue& answer) {
    return answer["error"]["errorCode"].AsInt();
}

class BackendServer : public testing::Test {
protected:
    BackendServer() {
        // Set before the log-in, because that is when ada's player is made from it, with 0 coins.
        server.SetNewPlayer(WithCoins(0));
        record = ada.LogIn();
    }

    Files::Path file = Files::DataFolder() / "backend.sqlite";
    // The order of these members counts: the server opens the file, and ada refers to the server.
    Backend::Server server{file};
    Client ada{server, "ada's phone"};
    JsonValue record;
};

}  // namespace

TEST_F(BackendServer, MakesOnePlayerForAnInstallationAndOwnsHisAccount) {
    // A client without a token is known by its installation alone. The extra parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Client{server, ada.installation}.LogIn()["userId"]), record["userId"]);
    EXPECT_NE((Client{server, "another"}.LogIn()["userId"]), record["userId"]);

    EXPECT_NE(record["secret"], "forged");
    EXPECT_FALSE(record.Has("facebookId"));
    EXPECT_EQ(record["gameVersion"], "1.2.3");
    EXPECT_TRUE(record["items"].IsArray() && record["messages"].IsArray());

    using std::filesystem::perms;
    // SQLite's write-ahead log can hold rows that are not yet in the main file, so it needs the
    // same narrow permissions and must not show the token in plain text either.
    for (const std::string& name : {file.string(), file.string() + "-wal"}) {
        EXPECT_EQ(std::filesystem::status(name).permissions(), perms::owner_read | perms::owner_write);
        EXPECT_EQ(Files::Read(name)->find(ada.token), std::string::npos);
    }
}

TEST_F(BackendServer, ReturnsTheNewestCheckpointWhoseBatchesWereAllAccepted) {
    // Three batches with three fates: the first is sent, the second reaches the server among the
    // pending ones at the log-in, the third never arrives.
    const JsonValue sent = ada.Batch(0, 100);
    const JsonValue stored = ada.Batch(1, 200);
    const JsonValue lost = ada.Batch(2, 300);
    ada.Checkpoint(1, {sent});
    ada.Checkpoint(2, {sent, stored});
    // The newest of the three, but it counts on the lost batch, so the log-in must settle for the
    // one with 2 coins.
    ada.Checkpoint(3, {sent, stored, lost});
    ada.Send(sent);

    // The entry that is no object is passed over and does not cost the game its log-in or the
    // batch after it.
    const std::vector<JsonValue> pending = {sent, "damaged", stored};
    EXPECT_EQ(ada.LogIn(pending)["coins"], 2);
    EXPECT_EQ(ada.LogIn(pending)["coins"], 2) << "a log-in that is sent again";
    // The sent batch and the stored one, although both were offered again at two log-ins.
    EXPECT_EQ(ada.JournalSize(), 2U);

    server.WithStore([](Store& store) {
        // Cuts the newest record off in the middle, so that it can no longer be parsed.
        store.Run("UPDATE checkpoints SET record = '{\"co' WHERE id = (SELECT max(id) FROM checkpoints)");
    });
    EXPECT_EQ(ada.LogIn()["coins"], 1) << "the previous good one stands in for a damaged one";
}

TEST_F(BackendServer, AnswersARepeatWithItsFirstAnswerAndReactsOnce) {
    // Runs when a batch holds a command of this name. It adds one message each time, so the number
    // of messages shows how often it ran.
    Backend::AddReaction("RingTheBell", [](Backend::Call& call, const JsonValue&) {
        call.Caller().AddMessage(JsonValue::Object({{"_t", "Bell"}}));
    });
    JsonValue batch = ada.Batch(0, 100, "RingTheBell");
    const JsonValue first = ada.Send(batch);
    // Marks the same request as sent again; its id, start and commands are unchanged.
    batch.Set("retry", true);
    const JsonValue repeat = ada.Send(batch);
    EXPECT_EQ(ErrorOf(first), 0);
    // Code 17 tells the game that the request was taken before. It is no failure: the first
    // answer's messages come with it.
    EXPECT_EQ(ErrorOf(repeat), 17);
    EXPECT_EQ(repeat["messages"], first["messages"]);

    const JsonValue another = ada.Send(ada.Batch(0, 200));
    EXPECT_EQ(ErrorOf(another), 0) << "the same id on another request";
    EXPECT_FALSE(another.Has("messages")) << "they have not changed";
    // Equal to the one before but for the id, which is higher, so it counts as a batch of its own.
    EXPECT_EQ(ErrorOf(ada.Send(ada.Batch(1, 200))), 0) << "another batch that looks the same";
    // The batch that rings, the one with start 200 under id 0, and its twin under id 1; the repeat
    // added nothing.
    EXPECT_EQ(ada.JournalSize(), 3U);
    // Offering the batch once more at a log-in must not ring the bell a second time.
    EXPECT_EQ(ada.LogIn({batch})["messages"].Size(), 1);
}

TEST_F(BackendServer, KeepsABatchsAnswerWithTheBatchAndAnyOtherApart) {
    const JsonValue batch = ada.Batch(5, 100);
    EXPECT_EQ(ErrorOf(ada.Send(batch)), 0);
    // Starts at a value that a count cannot have, so that a query that did not run is not taken
    // for an empty table.
    int apart = -1;
    server.WithStore([&](Store& store) { apart = store.One("SELECT count(*) FROM answers").AsInt(); });
    EXPECT_EQ(apart, 0) << "the batch's own row holds it";

    // Stored at a pause under a lower id than it was sent with: already in the journal, and answered apart.
    JsonValue stored = batch;
    // The id 3 lies below the 5 that was used, and the rest is equal, so this is the same batch
    // and the journal stays at one entry. In the test above, an equal batch under a higher id was
    // a new one.
    stored.Set("requestId", 3);
    EXPECT_EQ(ErrorOf(ada.Send(stored)), 0);
    stored.Set("retry", true);
    EXPECT_EQ(ErrorOf(ada.Send(stored)), 17);
    // The original still gets its own answer, even without the retry mark, after the same batch
    // was answered under another id.
    EXPECT_EQ(ErrorOf(ada.Send(batch)), 17);
    EXPECT_EQ(ada.JournalSize(), 1U);

    ada.LogIn();
    JsonValue again = ada.Batch(5, 100);
    // The id and start are the old ones, but Batch puts in the new session's number.
    EXPECT_EQ(ErrorOf(ada.Send(again)), 0) << "a new session remembers no answer of the last";
    again.Set("retry", true);
    EXPECT_EQ(ErrorOf(ada.Send(again)), 17);
}

TEST_F(BackendServer, KeepsNoEmptyBatchInTheJournalButAnswersItsRepeatForTheSession) {
    // Put in from outside any request, so that the next answer has something new to bring.
    ada.Edit([](Player& player) { player.AddMessage(JsonValue::Object({{"_t", "Bell"}})); });
    JsonValue look = ada.Batch(0, 100);
    // A batch without commands asks for news and changes nothing, which leaves nothing to put in
    // the journal.
    look.Set("batch", JsonValue::Array());
    const JsonValue first = ada.Send(look);
    EXPECT_EQ(ErrorOf(first), 0);
    EXPECT_EQ(first["messages"].Size(), 1) << "what is new";
    look.Set("retry", true);
    const JsonValue repeat = ada.Send(look);
    EXPECT_EQ(ErrorOf(repeat), 17);
    EXPECT_EQ(repeat["messages"], first["messages"]) << "a lost answer still brings the news";
    EXPECT_EQ(ada.JournalSize(), 0U);

    // Beginning another session is what clears the answer away, so the count is taken after it.
    ada.LogIn();
    int apart = -1;
    server.WithStore([&](Store& store) { apart = store.One("SELECT count(*) FROM answers").AsInt(); });
    EXPECT_EQ(apart, 0) << "its answer is kept only for the session";
}

TEST(BackendServerOfAnOlderDatabase, AnswersRepeatsFromTheAnswersItKeptApartAndGoesOn) {
    const Files::Path file = Files::DataFolder() / "older.sqlite";
    std::string token;
    int sessionId = 0;
    JsonValue first;
    {
        // The block ends this server before its tables are rebuilt by hand. The token and the
        // session number are carried out of it, because they are needed to go on in the same
        // session.
        Backend::Server server{file};
        server.SetNewPlayer(WithCoins(0));
        Client ada{server, "ada's phone"};
        ada.LogIn();
        token = ada.token;
        sessionId = ada.sessionId;
        EXPECT_EQ(ErrorOf(ada.Send(ada.Batch(0, 100))), 0);
    }
    // Its batches as the server laid them out before, whose answers were all kept apart.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Copies the answers into their own table before the column that holds them disappears. The
    // batches are then rebuilt without attempt and answer by way of a second table, keeping their
    // ids, and the index is made anew because it went with the dropped table.
    constexpr const char* kOlderLayout = R"(
        INSERT INTO answers SELECT player, request, attempt, answer FROM batches;
        CREATE TABLE older (id INTEGER PRIMARY KEY, player, session, request, digest, body);
        INSERT INTO older SELECT id, player, session, request, digest, body FROM batches;
        DROP TABLE batches;
        ALTER TABLE older RENAME TO batches;
        CREATE INDEX batches_by_digest ON batches (player, digest);
    )";
    ASSERT_EQ(sqlite3_exec(database, kOlderLayout, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);

    Backend::Server server{file};
    // Goes on with the saved token and session instead of logging in. A new session would remember
    // no earlier answers, and the repeat below would be taken as a new request with code 0.
    Client ada{server, "ada's phone", server.ApiKey(), token, sessionId};
    JsonValue repeat = ada.Batch(0, 100);
    repeat.Set("retry", true);
    EXPECT_EQ(ErrorOf(ada.Send(repeat)), 17);

    // A batch that is new since the change of layout has to be stored and answered again just like
    // the old one.
    JsonValue next = ada.Batch(1, 200);
    EXPECT_EQ(ErrorOf(ada.Send(next)), 0);
    next.Set("retry", true);
    EXPECT_EQ(ErrorOf(ada.Send(next)), 17);
    EXPECT_EQ(ada.JournalSize(), 2U);
    EXPECT_TRUE(ada.LogIn()["items"].IsArray());
}

TEST_F(BackendServer, LetsAPlayerChangeOnlyHisOwnDataInHisCurrentSession) {
    // A copy with ada's token and session, so that the API key is the one thing wrong with it.
    Client stranger = ada;
    stranger.apiKey = "guess";
    EXPECT_NE(ErrorOf(stranger.Send(ada.Batch(0, 1))), 0);
    stranger.apiKey = ada.apiKey;
    // With the right key again, a missing token and an unknown one must be answered alike, with
    // status 401.
    for (const char* token : {"", "guess"}) {
        stranger.token = token;
        const HttpResponse response = stranger.Post("ProcessValidationBatch", ada.Batch(0, 1).ToString());
        EXPECT_EQ(response.status, 401);
        EXPECT_EQ(JsonValue::Parse(response.body)["errorCode"], 3003);
    }

    Client bob{server, "bob's phone"};
    // The batch names ada's session but comes under bob's log-in: it goes into neither journal,
    // and the log-in itself still works.
    bob.LogIn({ada.Batch(0, 1)});
    EXPECT_EQ(ErrorOf(bob.Send(ada.Batch(0, 1))), 13);
    EXPECT_EQ(ada.JournalSize() + bob.JournalSize(), 0U);

    // Keeps the number of the session that the next log-in ends.
    const Client earlier = ada;
    ada.LogIn();
    EXPECT_EQ(ErrorOf(earlier.Send(earlier.Batch(0, 1))), 13);
    // A checkpoint of an ended session. Submitting it raises no error here; the loss shows when
    // the checkpoints are saved.
    earlier.Checkpoint(9, {});
    EXPECT_FALSE(server.SaveCheckpoints()) << "what the newest checkpoint held is lost";
    EXPECT_EQ(ada.LogIn()["coins"], 0);
    // One of the current session makes saving succeed again, as it holds the whole state and
    // nothing of the refused one is needed.
    ada.Checkpoint(4, {});
    EXPECT_TRUE(server.SaveCheckpoints());
}

TEST_F(BackendServer, TwoGamesShareOneDatabaseAndEachDatabaseHasItsOwnKey) {
    ada.Checkpoint(5, {});
    // The second server reads the file and knows nothing of what the first still holds in memory,
    // so the checkpoint has to be written first.
    ASSERT_TRUE(server.SaveCheckpoints());
    Backend::Server second{file};
    EXPECT_EQ(second.ApiKey(), server.ApiKey());
    // No token is passed on, so the player is found by the installation in the shared file.
    Client again{second, "ada's phone"};
    const JsonValue found = again.LogIn();
    EXPECT_EQ(found["userId"], record["userId"]);
    EXPECT_EQ(found["coins"], 5);

    const Backend::Server elsewhere{Files::DataFolder() / "elsewhere.sqlite"};
    EXPECT_NE(elsewhere.ApiKey(), server.ApiKey());
    // The keys differ between databases but have one length.
    EXPECT_EQ(elsewhere.ApiKey().size(), server.ApiKey().size());
}

TEST_F(BackendServer, ShowsOthersOnlyWhatIsPublic) {
    ada.Checkpoint(7, {});
    const JsonValue help = JsonValue::Object({{"_t", "FunctionalBuildingHelpMessageNode"}, {"helperId", "townKofi"}});
    // One private message and one from a helper. A visitor should see the second, since it shows
    // who has helped, and not the first.
    ada.Edit([&help](Player& player) {
        player.AddMessage(JsonValue::Object({{"text", "private"}}));
        player.AddMessage(help);
    });
    Client bob{server, "bob's phone"};
    bob.LogIn();

    const JsonValue visited =
        bob.Ask("GetPlayerItems", JsonValue::Object({{"otherUserId", record["userId"]}}))["result"];
    EXPECT_EQ(visited["coins"], 7);
    EXPECT_EQ(visited["userId"], record["userId"]);
    EXPECT_EQ(visited["friendCode"], record["friendCode"]);
    EXPECT_FALSE(visited.Has("secret"));
    EXPECT_FALSE(visited.Has("facebookId")) << "the account's, not the checkpoint's";
    EXPECT_TRUE(visited["items"].IsArray());
    EXPECT_EQ(visited["messages"], JsonValue::Array({help})) << "only who has helped";

    // One object serves the three calls below, which differ in the method that Ask writes into
    // their copies.
    const JsonValue wanted =
        JsonValue::Object({{"amount", 50}, {"friendCode", record["friendCode"]}, {"refreshRandomFriends", true}});
    EXPECT_GT(bob.Ask("GetFriendBarInfo", wanted)["friends"].Size(), 0);
    for (const char* method : {"GetRandomPlayersInfo", "GetFriendCodePlayersInfo"}) {
        std::vector<JsonValue> friends = bob.Ask(method, wanted)["friends"].Items();
        // The seeded neighbours are among the random players too.
        std::erase_if(friends, [](const JsonValue& other) { return other["userId"].AsString().starts_with("town"); });
        // Stops here if the count is wrong, because the next lines read the first entry. That bob
        // is not among his own friends is checked by the same count.
        ASSERT_EQ(friends.size(), 1) << method;
        EXPECT_EQ(friends[0]["userId"], record["userId"]);
        EXPECT_EQ(friends[0]["level"], 7);
        EXPECT_EQ(friends[0]["gameVersion"], "1.2.3");
    }
}

TEST_F(BackendServer, AFriendsInfoFollowsHisNewestCheckpointAndAccountAndForgetsWhatWasTakenBack) {
    Client bob{server, "bob's phone"};
    bob.LogIn();
    // Asks as bob, so that the answer is what another player sees. Anything but exactly one entry
    // gives an empty value, which matches no level.
    const auto info = [&] {
        const JsonValue friends =
            bob.Ask("GetPlayersInfo", JsonValue::Object({{"userIds", JsonValue::Array({record["userId"]})}}));
        return friends["friends"].Size() == 1 ? friends["friends"].Items()[0] : JsonValue();
    };
    ada.Checkpoint(7, {});
    EXPECT_EQ(info()["level"], 7);
    ada.Checkpoint(9, {});
    EXPECT_EQ(info()["level"], 9);
    ada.Edit([](Player& player) { player.SetAccountField("gameVersion", "2.0.0"); });
    EXPECT_EQ(info()["gameVersion"], "2.0.0");

    // A checkpoint that is read and then taken back with the rest of its transaction.
    EXPECT_THROW(ada.Edit([](Player& player) {
        player.AddCheckpoint({}, WithCoins(11));
        // Reads the public text inside the transaction that is about to be undone. If the server
        // remembered it, the later check could find level 11 where 12 is stored.
        EXPECT_NE(player.PublicInfoText().find("11"), std::string::npos);
        throw std::runtime_error("taken back");
    }),
                 std::runtime_error);
    ada.Checkpoint(12, {});
    EXPECT_EQ(info()["level"], 12);
    EXPECT_EQ(info()["gameVersion"], "2.0.0");
}

TEST_F(BackendServer, StoresNothingOfAMalformedRequest) {
    // Forty levels of otherwise valid JSON, to be refused for its depth alone.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Of her session, whose number is drawn.
    const std::string session = fmt::format(R"("sessionId": {})", ada.sessionId);
    // The codes fall into three kinds: 1 for a body that cannot be read or whose batch is missing
    // or holds something other than commands, 5 for a field of the wrong type, such as the id
    // written as text, and 7 for too much depth or size, here five mebibytes of blanks.
    const std::pair<std::string, int> malformed[] = {
        {"", 1},
        {"[]", 1},
        {"{", 1},
        {"{" + session + R"(, "requestId": 0, "start": 1})", 1},
        {"{" + session + R"(, "requestId": 0, "start": 1, "batch": [{"method": "A"}, 5]})", 1},
        {"{" + session + R"(, "requestId": "0", "start": 1, "batch": []})", 5},
        {"{" + session + R"(, "requestId": 0, "start": 1, "batch": [], "deep": )" + deep + "}", 7},
        {std::string(5 << 20, ' '), 7},
    };
    for (const auto& [body, code] : malformed) {
        // Cuts the body in the message, as the largest would flood the output.
        EXPECT_EQ(ErrorOf(JsonValue::Parse(ada.Post("ProcessValidationBatch", body).body)), code) << body.substr(0, 99);
    }
    // Both batches are good, but the log-in around them is refused, and so they must not reach the
    // journal either.
    EXPECT_EQ(ErrorOf(ada.Ask(
                  "GetOrCreateItems",
                  JsonValue::Object({{"pendingRequests", JsonValue::Array({ada.Batch(0, 1), ada.Batch(1, 2)})}}))),
              5)
        << "no client version";
    EXPECT_EQ(ada.JournalSize(), 0U);
    // Id 0 was in several refused requests and is still free, so a refusal does not use up an id.
    EXPECT_EQ(ErrorOf(ada.Send(ada.Batch(0, 1))), 0) << "the session has not moved";
}

TEST_F(BackendServer, TakesABatchOfAsManyCommandsAsAGameSendsAndRefusesOneOfMoreInATrice) {
    // The start moves with the id, so that batches of the same commands are not taken for one
    // another.
    const auto batchOf = [this](int requestId, int commands) {
        JsonValue batch = ada.Batch(requestId, 100 + requestId);
        batch.Set("batch", JsonValue::Array(std::vector<JsonValue>(static_cast<std::size_t>(commands),
                                                                   JsonValue::Object({{"method", "SellItem"}}))));
        return batch;
    };
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorOf(ada.Send(batchOf(0, 60'000))), 7);
    // Just one command over the limit, next to one far over it. Both must be refused quickly,
    // hence the time limit on the two together.
    EXPECT_EQ(ErrorOf(ada.Send(batchOf(0, Backend::kMostCommandsInABatch + 1))), 7);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(ada.JournalSize(), 0U);
    // Exactly the limit is still taken, under the id that the refused ones had.
    EXPECT_EQ(ErrorOf(ada.Send(batchOf(0, Backend::kMostCommandsInABatch))), 0);
    EXPECT_EQ(ada.JournalSize(), 1U);

    // A log-in takes the batches that a game stores, ten at most, and passes over one of too many commands.
    std::vector<JsonValue> pending = {batchOf(1, Backend::kMostCommandsInABatch + 1)};
    for (int requestId = 2; requestId <= 12; ++requestId) {
        pending.push_back(batchOf(requestId, 1));
    }
    ada.LogIn(pending);
    // The journal held one batch. Of the twelve offered, the first ten are looked at, ids 1 to 10,
    // and id 1 is too large, so nine are added: 1 + 9 = 10.
    EXPECT_EQ(ada.JournalSize(), 10U);
}

TEST_F(BackendServer, AcceptsNoBatchWhileItsCheckpointCannotBeWritten) {
    Store other(file);
    // A second connection to the same file makes each insertion of a checkpoint fail, while the
    // batch itself could still be written.
    other.Run("CREATE TRIGGER full BEFORE INSERT ON checkpoints BEGIN SELECT RAISE(FAIL, 'disk is full'); END");
    const JsonValue batch = ada.Batch(0, 100);
    ada.Checkpoint(1, {batch});
    EXPECT_FALSE(server.SaveCheckpoints());
    // The batch must wait for the checkpoint submitted before it. Service code 30 asks the game to
    // try again instead of telling it that the batch was wrong.
    EXPECT_EQ(ada.Send(batch)["error"]["serviceCode"], 30);

    other.Run("DROP TRIGGER full");
    // The same batch now goes through, and the 1 coin below shows that the checkpoint was written
    // as well without being submitted a second time.
    EXPECT_EQ(ErrorOf(ada.Send(batch)), 0);
    EXPECT_EQ(ada.LogIn()["coins"], 1);
}

TEST_F(BackendServer, KeepsTheWorkOfCallersThatCameTogetherEachWholeOrNotAtAll) {
    constexpr int kCallers = 24;
    constexpr int kEveryRefused = 5;
    std::atomic<int> refused = 0;
    std::vector<std::thread> callers;
    for (int index = 0; index < kCallers; ++index) {
        callers.emplace_back([&, index] {
            try {
                server.WithStore([index](Store& store) {
                    // Writes before it may be refused, so that a refused caller has something to
                    // undo. The two digits keep the keys in numeric order as text; without them
                    // "10" would come before "2".
                    store.Put("probe", fmt::format("{:02}", index), index);
                    // Long enough for others to gather behind it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    Backend::Require(index % kEveryRefused != 0, Backend::Errors::kNotAllowed,
                                     fmt::format("{}", index));
                });
            } catch (const Backend::Refusal& refusal) {
                // Callers that are written together must not get one another's errors, so each
                // refusal carries its caller's number.
                EXPECT_EQ(refusal.what(), fmt::format("{}", index)) << "each hears of its own failure";
                ++refused;
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    // Callers 0, 5, 10, 15 and 20.
    EXPECT_EQ(refused, 5);
    std::vector<int> kept;
    server.WithStore([&kept](Store& store) {
        for (const JsonMember& probe : store.List("probe")) {
            kept.push_back(probe.value.AsInt());
        }
    });
    // The remaining 19 of 24: neither is a refused caller's row left behind, nor has it taken a
    // neighbour's with it.
    EXPECT_THAT(kept, testing::ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23));
}

/// The server's clock stands still while the allowances are counted, so that a loaded machine's slow requests get
/// nothing back in between.
class BackendServerBehind : public testing::Test {
protected:
    // Freezes the clock before the test's body builds its server.
    BackendServerBehind() { Clock::Freeze(Clock::UtcNow()); }
    // The frozen clock is not part of the fixture, so it is set going again for the tests that
    // follow.
    ~BackendServerBehind() override { Clock::Reset(); }
};

TEST_F(BackendServerBehind, TellsWhoAsksWithoutWaitingAndThenEverybodyToTryAgain) {
    // As a server of a thousandth of the usual size.
    Backend::Server server(Files::DataFolder() / "behind.sqlite", 0, {.behind = 16 << 10, .most = 64 << 10});
    server.SetNewPlayer(WithCoins(0));
    Client ada{server, "ada's phone"};
    Client eve{server, "eve's phone"};
    ada.LogIn();
    eve.LogIn();
    // Held only after both log-ins, since those wait for their answers and could not finish while
    // the writer stands still.
    HeldWriter writer(server);

    // Those that are not taken are answered at once; the others once the writer has written them.
    std::mutex mutex;
    std::vector<int> toldToTryAgain;
    int answered = 0;
    // The callback may run on this thread, for a request refused at once, or on one of the
    // server's later; hence the lock around what it writes. Only refusals of the platform service
    // count as being told to try again.
    const auto send = [&](const Client& client, const std::string& batch) {
        server.Answer(client.Request("ProcessValidationBatch", batch), [&](HttpResponse response) {
            const JsonValue error = JsonValue::TryParse(response.body).value_or(JsonValue())["error"];
            const std::lock_guard lock(mutex);
            ++answered;
            if (error["serviceCode"].AsInt() == Backend::kPlatformService) {
                toldToTryAgain.push_back(error["errorCode"].AsInt());
            }
        });
    };
    const auto refusedSoFar = [&] {
        const std::lock_guard lock(mutex);
        return toldToTryAgain.size();
    };

    // Eve's caller sends her large town again and again: the writer is a transaction behind.
    const auto large = [&eve](int start) {
        JsonValue batch = eve.Batch(start, start);
        batch.Set("batch",
                  JsonValue::Array({JsonValue::Object({{"method", "Town"}, {"town", std::string(3 << 10, 'x')}})}));
        return batch.ToString();
    };
    constexpr int kLarge = 22;
    // Six towns of 3072 bytes make 18432, past the 16384 at which the writer counts as behind.
    // None is refused yet, as being behind only brings in the share for each caller.
    for (int index = 0; index < 6; ++index) {
        send(eve, large(index));
    }
    EXPECT_EQ(refusedSoFar(), 0U);
    // A game asks one request at a time; a caller that does not wait for the answers is held to ten a second.
    for (int index = 0; index < 25; ++index) {
        send(ada, ada.Batch(index, index).ToString());
    }
    // Twenty of the 25 are taken. The clock stands still, so the share does not grow while the
    // requests are sent.
    EXPECT_EQ(refusedSoFar(), 5U);
    // With four transactions' worth waiting, nothing more is taken until the writer has caught up.
    for (int index = 6; index < kLarge; ++index) {
        send(eve, large(index));
    }
    EXPECT_GT(refusedSoFar(), 5U);
    EXPECT_THAT(toldToTryAgain, testing::Each(Backend::Errors::kUnavailable));

    writer.LetGo();
    const auto hasAnswered = [&] {
        const std::lock_guard lock(mutex);
        // Taken or refused, each of the 47 requests has to be answered once.
        return answered == kLarge + 25;
    };
    // Waits for thirty seconds at most, as 600 turns of 50 ms, and goes on as soon as the answers
    // are in.
    for (int wait = 0; wait < 600 && !hasAnswered(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(hasAnswered());
    EXPECT_EQ(ada.JournalSize(), 20U) << "what was taken is kept";
    // Id 20 was the first of ada's to be refused. It gets 0 now and not 17, so the refusal left no
    // trace of it.
    EXPECT_EQ(ErrorOf(ada.Send(ada.Batch(20, 20))), 0) << "once it has caught up, the same asks are taken";
}

/// While the writer is behind, a made-up token counts for nothing: its request is one more from its address, as one
/// without a token is, and a game whose session an answer has vouched for keeps its own share beside them.
TEST_F(BackendServerBehind, CountsWhatNoSessionVouchesForByItsAddress) {
    // The upper limit is a mebibyte here, more than these requests add up to, so that refusals
    // come from the shares of the callers alone.
    Backend::Server server(Files::DataFolder() / "behind.sqlite", 0, {.behind = 16 << 10, .most = 1 << 20});
    server.SetNewPlayer(WithCoins(0));
    Client ada{server, "ada's phone"};
    ada.LogIn();
    HeldWriter writer(server);
    std::atomic<int> answered = 0;
    std::mutex mutex;
    std::map<std::string, int> refused;
    const auto send = [&](HttpRequest request, const std::string& from, const std::string& kind) {
        request.peer = from;
        // The kind is copied because the callback can run after this function has returned, when
        // its parameters are gone.
        server.Answer(std::move(request), [&, kind](const HttpResponse& response) {
            const JsonValue error = JsonValue::TryParse(response.body).value_or(JsonValue())["error"];
            // The paths refuse in different forms, some with an error in the body and some with
            // status 503, and both are counted.
            if (error["serviceCode"].AsInt() == Backend::kPlatformService || response.status == 503) {
                const std::lock_guard lock(mutex);
                ++refused[kind];
            }
            ++answered;
        });
    };
    JsonValue large = ada.Batch(0, 0);
    // A single town of 20480 bytes puts the writer behind the 16384 of its limit, so the shares
    // apply to what follows.
    large.Set("batch",
              JsonValue::Array({JsonValue::Object({{"method", "Town"}, {"town", std::string(20 << 10, 'x')}})}));
    send(ada.Request("ProcessValidationBatch", large.ToString()), "10.0.0.1", "ada");

    const auto visit = [&](const std::string& token) {
        return GameCall("ProcessUserRequest", R"({"method": "GetPlayerItems", "otherUserId": "nobody"})",
                        server.ApiKey(), "eve's phone", token);
    };
    for (int index = 0; index < 25; ++index) {
        // Twenty-five different tokens of 48 digits from one address. If a token were a caller of
        // its own, each would have a full share and none would be refused.
        send(visit(fmt::format("{:048}", index)), "10.0.0.2", "made-up tokens");
        send(visit(""), "10.0.0.3", "no token");
        HttpRequest login = HttpRequest::Post("/graph/Login", R"({"userId": ""})");
        login.SetHeader("X-API-Key", server.ApiKey());
        send(login, "10.0.0.4", "the network");
    }
    for (int index = 1; index <= 20; ++index) {
        // Comes from the same address as the made-up tokens, whose share is already used up. Ada's
        // requests pass because her session is known.
        send(ada.Request("ProcessValidationBatch", ada.Batch(index, index).ToString()), "10.0.0.2", "ada");
    }
    writer.LetGo();
    // Waits for 1 + 3 * 25 + 20 = 96 answers, or for thirty seconds.
    for (int wait = 0; wait < 600 && answered < 1 + 3 * 25 + 20; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::lock_guard lock(mutex);
    for (const char* kind : {"made-up tokens", "no token", "the network"}) {
        // Of the 25 requests of a kind, twenty fit the share and five do not.
        EXPECT_EQ(refused[kind], 5) << kind << ": all past the twenty of its share";
    }
    EXPECT_EQ(refused["ada"], 0) << "her twenty of the same address are her own";
}

TEST_F(BackendServer, LeavesTheAskingThreadFreeAndAnswersWhatCameMeanwhileOnceItIsOnDisk) {
    constexpr int kBatches = 100;
    HeldWriter writer(server);

    // All from this one thread, while the writer is held up.
    std::mutex mutex;
    std::condition_variable came;
    std::vector<int> errors;
    for (int index = 0; index < kBatches; ++index) {
        // This form returns without waiting for the answer. With the blocking one the first
        // request would never come back, as the writer is let go only after the loop.
        server.Answer(ada.Request("ProcessValidationBatch", ada.Batch(index, index).ToString()),
                      [&](HttpResponse response) {
                          const std::lock_guard lock(mutex);
                          errors.push_back(ErrorOf(JsonValue::Parse(response.body)));
                          // Notifies with the mutex held, so the test cannot leave its wait before
                          // the call to notify_all is over.
                          came.notify_all();
                      });
    }
    {
        const std::lock_guard lock(mutex);
        EXPECT_THAT(errors, testing::IsEmpty()) << "none is answered before it is on disk";
    }
    writer.LetGo();
    std::unique_lock lock(mutex);
    // The count is checked under the lock before and after each wait, so answers that came before
    // this line are not missed. Ten seconds bound the test if one never comes.
    ASSERT_TRUE(came.wait_for(lock, std::chrono::seconds(10), [&] { return errors.size() == kBatches; }));
    EXPECT_THAT(errors, testing::Each(0));
    lock.unlock();
    EXPECT_EQ(ada.JournalSize(), std::size_t{kBatches});
}

TEST_F(BackendServer, ServesFilesAndTakesReportsOverHttp) {
    const Backend::HttpListener listener([this](const HttpRequest& request) { return server.Answer(request); });
    const auto fetch = [&listener](HttpRequest request) {
        // The tests give paths alone; the listener's address is put in front here.
        request.url = listener.Address() + request.url;
        // Sending only begins the call. The wait and the pump after it bring the response in
        // before its status is read.
        const Ptr<HttpCall> call = Http::Send(request);
        Http::WaitForNetwork(20);
        Http::Pump(0);
        return call;
    };
    const auto status = [&fetch](HttpRequest request) { return fetch(std::move(request))->Status(); };
    const auto type = [&fetch](const char* path) {
        // A copy, because the call that owns the headers is gone at the end of this line.
        const std::vector<HttpHeader> headers = fetch(HttpRequest::Get(path))->Response().headers;
        const auto found = std::find_if(headers.begin(), headers.end(),
                                        [](const HttpHeader& header) { return header.name == "Content-Type"; });
        // An empty text for a missing header makes the match below fail, instead of reading past
        // the end.
        return found != headers.end() ? found->value : "";
    };
    HttpForm crash;
    crash.AddFile("log", "it broke");

    EXPECT_EQ(status(HttpRequest::Get("/news/news.xml?fresh=1")), 200);
    // Decoded, the path is "/../palette.xml", which would lead out of the folder that is served.
    EXPECT_EQ(status(HttpRequest::Get("/%2E%2E/palette.xml")), 404);
    // A folder is not listed and has no default page, with or without the slash at its end.
    EXPECT_EQ(status(HttpRequest::Get("/news")), 404);
    EXPECT_EQ(status(HttpRequest::Get("/web/")), 404);
    EXPECT_THAT(type("/web/en/help.html"), testing::StartsWith("text/html"));
    EXPECT_THAT(type("/web/style.css"), testing::StartsWith("text/css"));
    EXPECT_EQ(status(HttpRequest::Post("/upload", crash)), 200);
    // One byte over the limit. Any answer but 200 will do, as the check is that the request was
    // not taken.
    EXPECT_NE(status(HttpRequest::Post("/upload", std::string(Backend::HttpListener::kMaxRequestBytes + 1, ' '))), 200);
    server.WithStore([](Store& store) {
        // Exactly one report is kept: the oversized one has left nothing.
        EXPECT_THAT(Backend::KeptReports(store, "crash"), testing::ElementsAre(testing::HasSubstr("it broke")));
    });
}

/// An older game names its player to analytics and A/B tests by its installation id, which signs the device in: what
/// is kept names him by his user id instead.
TEST_F(BackendServer, AnalyticsAndTestsKeepNoInstallationIdThatSignsAPlayerIn) {
    Client bob{server, "bob's phone"};
    const std::string userId = bob.LogIn()["userId"].AsString();
    ASSERT_FALSE(userId.empty());
    // The first id is the installation of a player and must be replaced. The second belongs to
    // nobody and must be kept as it is, or reports could no longer be told apart.
    for (const char* id : {"bob's phone", "an analytics id"}) {
        const JsonValue event = JsonValue::Object({{"eventName", "newPlayer"}, {"userID", id}});
        EXPECT_EQ(server.Answer(HttpRequest::Post("/qb-bouncer", event.ToString())).status, 200);
        HttpRequest question =
            HttpRequest::Post("/SelectSegments", JsonValue::Object({{"analyticsId", id}}).ToString());
        question.SetHeader("x-api-key", "key");
        EXPECT_FALSE(JsonValue::Parse(server.Answer(question).body).Has("error"));
    }
    server.WithStore([&](Store& store) {
        const std::vector<std::string> reports = Backend::KeptReports(store, "analytics");
        ASSERT_EQ(reports.size(), 2U);
        // The reports come in the order in which they were sent, so the first is bob's.
        EXPECT_EQ(JsonValue::Parse(reports[0])["userID"], userId);
        EXPECT_EQ(JsonValue::Parse(reports[1])["userID"], "an analytics id");
        const std::vector<Store::Row> keys = store.Run("SELECT key FROM documents WHERE collection = 'segments'", {});
        ASSERT_EQ(keys.size(), 2U);
        for (const Store::Row& key : keys) {
            // Segments are filed under the id that was asked about, so the replacement has to
            // reach the key of the document too.
            EXPECT_THAT(key[0].AsString(), testing::AnyOf(userId, "an analytics id"));
        }
    });

    // What an older server kept so is renamed when the database is next opened.
    const JsonValue kept = JsonValue::Object({{"eventName", "newPlayer"}, {"userID", "bob's phone"}});
    server.WithStore([&](Store& store) {
        // Removes the marks that the renaming has been done. Without this, the server opened below
        // would take the database for already renamed and leave the old rows alone.
        store.Run("DELETE FROM documents WHERE collection = 'server' AND key LIKE '%WithoutInstallations'");
        store.Run("INSERT INTO reports (kind, body) VALUES ('analytics', ?)", {kept.ToString()});
        store.Put("userAttributes", "bob's phone", JsonValue::Object({{"level", 3}}));
    });
    ASSERT_TRUE(server.SaveCheckpoints());
    Backend::Server reopened{file};
    reopened.WithStore([&](Store& store) {
        // The last report is the one put in by hand above; those before it were already kept under
        // the right name.
        EXPECT_EQ(JsonValue::Parse(Backend::KeptReports(store, "analytics").back())["userID"], userId);
        // The attributes have moved: they are gone under the installation and found under the user
        // id.
        EXPECT_TRUE(store.Get("userAttributes", "bob's phone").IsNull());
        EXPECT_EQ(store.Get("userAttributes", userId)["level"], 3);
    });
}

TEST_F(BackendServer, TakesThePretendStoresReceiptsFromTheirBuyerAndOnlyThose) {
    Client bob{server, "bob's phone"};
    bob.LogIn();
    // Shared by both clients and raised for each report, so that reporting a receipt again is a
    // new request and not a repeat answered from memory.
    int requestId = 0;
    const auto receipt = [](const char* store, const char* orderId) {
        return JsonValue::Object({{"store", store}, {"orderId", orderId}, {"productId", "coins_pouch"}}).ToString();
    };
    const auto report = [&](const Client& client, const char* method, const std::string& token,
                            std::optional<std::string> signature) {
        JsonValue parameters = JsonValue::Object({{"sessionId", client.sessionId},
                                                  {"requestId", requestId++},
                                                  {"start", 1},
                                                  {"method", method},
                                                  {"token", token}});
        // Left out altogether when there is none, which is how the second method is called below.
        if (signature) {
            parameters.Set("signature", *signature);
        }
        return ErrorOf(JsonValue::Parse(client.Post("ProcessPaymentRequest", parameters.ToString()).body));
    };
    const std::string pouch = receipt("pretend", "order-1");
    // The pretend store signs a receipt with the hexadecimal SHA-256 of its exact text, so a
    // change of any character calls for another signature.
    const std::string signature = ToHex(Sha256(pouch));

    EXPECT_EQ(report(ada, "PurchaseGemsGoogle", pouch, signature), 0);
    EXPECT_EQ(report(ada, "PurchaseGemsGoogle", pouch, signature), 0) << "the buyer may report it again";
    EXPECT_NE(report(bob, "PurchaseGemsGoogle", pouch, signature), 0) << "nobody else may";
    EXPECT_NE(report(ada, "PurchaseGemsGoogle", receipt("pretend", "order-2"), signature), 0) << "another's signature";
    const std::string elsewhere = receipt("elsewhere", "order-3");
    // The signature fits its text here, so the refusal is due to the name of the store.
    EXPECT_NE(report(ada, "PurchaseGemsGoogle", elsewhere, ToHex(Sha256(elsewhere))), 0);
    // Correctly signed as well, but the receipt cannot be parsed.
    EXPECT_NE(report(ada, "PurchaseGemsGoogle", "[", ToHex(Sha256("["))), 0);
    // Refused without an order id, by which a purchase is tied to its buyer.
    EXPECT_NE(report(ada, "PurchaseGemsGoogle", receipt("pretend", ""), std::nullopt), 0);
    // This method takes a receipt without a signature; the store's name is still checked, as the
    // next line shows.
    EXPECT_EQ(report(ada, "PurchaseGemsIos", receipt("pretend", "order-4"), std::nullopt), 0);
    EXPECT_NE(report(ada, "PurchaseGemsIos", elsewhere, std::nullopt), 0);
}

namespace {

/// The stand-in's own requests, as a game of another process sends them.
struct StandInSender {
    JsonValue Send(std::string_view name, JsonValue body, const Client& client) {
        body.Set("run", run);
        // Raised before sending, so the first request of a run is number 1. Run and sequence
        // together name a request, and others can then ask to be answered after it.
        body.Set("sequence", ++sequence);
        HttpRequest request = HttpRequest::Post("/api/" + std::string(name), body.ToString());
        request.SetHeader("X-API-Key", client.apiKey);
        request.SetHeader("X-Installation-Id", client.installation);
        // A player who has not logged in yet is named by his installation alone.
        if (!client.token.empty()) {
            request.SetHeader("X-Session-Token", client.token);
        }
        return JsonValue::Parse(client.server.Answer(request).body);
    }

    // The session is a parameter of its own, so that a test can name one that is not the client's.
    JsonValue Checkpoint(const Client& client, int coins, int sessionId) {
        const Backend::Snapshot snapshot = WithCoins(coins);
        return Send("StandIn/Checkpoint",
                    JsonValue::Object({{"sessionId", sessionId},
                                       {"batches", JsonValue::Array()},
                                       {"record", snapshot.record},
                                       {"publicInfo", snapshot.publicInfo}}),
                    client);
    }

    std::string Order() const { return fmt::format("?standIn={}.{}", run, sequence); }

    std::string run = "4f0c";
    int sequence = 0;
};

}  // namespace

TEST_F(BackendServer, TakesTheGamesOwnStateOverTheWireAndAnswersItsRequestsOnlyAfterIt) {
    StandInSender sender;
    // Asked without any key: this is where the game of another process learns it.
    const HttpResponse settings = server.Answer(HttpRequest::Get("/api/StandIn/Settings"));
    EXPECT_EQ(JsonValue::Parse(settings.body)["apiKey"], server.ApiKey());

    Client cy{server, "cy's phone"};
    const Backend::Snapshot start = WithCoins(40);
    // Sent before cy has ever logged in, because the log-in is what turns the record into his
    // player.
    sender.Send("StandIn/NewPlayer", JsonValue::Object({{"record", start.record}, {"publicInfo", start.publicInfo}}),
                cy);
    EXPECT_EQ(cy.LogIn()["coins"], 40) << "his own new player";
    EXPECT_EQ((Client{server, "dee's phone"}.LogIn()["coins"]), 0) << "not another's";
    // A record of one mebibyte is refused with 7, the code for too large a request.
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(ErrorOf(sender.Send("StandIn/NewPlayer",
                                  JsonValue::Object({{"record", huge}, {"publicInfo", JsonValue::Object()}}),
                                  Client{server, "eve's phone"})),
              7);

    Client guesser = cy;
    guesser.token = "guess";
    // An unknown token is turned away with status 401, so the code is read from the top level of
    // the body.
    EXPECT_EQ(sender.Checkpoint(guesser, 9, cy.sessionId)["errorCode"], 3003);
    // The token is right and the session is not, which gives code 13, as it does for a batch.
    EXPECT_EQ(ErrorOf(sender.Checkpoint(cy, 7, cy.sessionId + 1)), 13);
    EXPECT_EQ(cy.LogIn()["coins"], 40) << "one of another session is dropped";

    // A request that names a checkpoint waits for it.
    const std::string order = fmt::format("?standIn={}.{}", sender.run, sender.sequence + 1);
    // Four requests have gone out, so the order names number 5, and the checkpoint sent here, 300
    // ms later, gets just that number. The main thread leaves the sender alone until this one is
    // joined.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sender.Checkpoint(cy, 12, cy.sessionId);
    });
    HttpRequest logIn = HttpRequest::Post("/api/ProcessUserRequest" + order,
                                          R"({"method": "GetOrCreateItems", "clientVersion": "1.2.3"})");
    logIn.SetHeader("X-API-Key", cy.apiKey);
    logIn.SetHeader("X-Installation-Id", cy.installation);
    logIn.SetHeader("X-Session-Token", cy.token);
    // Blocks until the checkpoint has come. Answered at once, the log-in would give the 40 coins
    // from before.
    EXPECT_EQ(JsonValue::Parse(server.Answer(logIn).body)["result"]["coins"], 12);
    late.join();

    // Nothing has been sent under this run, so the wait runs out.
    logIn.url = "/api/ProcessUserRequest?standIn=elsewhere.1";
    EXPECT_EQ(JsonValue::Parse(server.Answer(logIn).body)["error"]["serviceCode"], 30)
        << "one that never came lets the game try again";
}

/// A game of another process keeps what waits for a checkpoint, such as a purchase, while the newest that it sent was
/// refused, and does not send that one again.
TEST_F(BackendServer, TellsTheGameOfAnotherProcessThatItsCheckpointWasRefused) {
    std::atomic<int> checkpointsCame = 0;
    const Backend::HttpListener listener([&](const HttpRequest& request) {
        // Counts the checkpoints that reach the wire, which tells a refusal remembered by the
        // client from one asked for again. It is atomic because the listener's threads raise it.
        checkpointsCame += request.url.find("StandIn/Checkpoint") != std::string::npos ? 1 : 0;
        return server.Answer(request);
    });
    Backend::StandInClient client(listener.Address() + "/api/", server.ApiKey());
    // Returns whether the server took the checkpoint, since submitting alone does not say.
    const auto submit = [&client](const Client& game, int coins) {
        client.SubmitCheckpoint({game.token, game.sessionId, {}, WithCoins(coins)});
        return client.SaveCheckpoints();
    };
    EXPECT_TRUE(submit(ada, 3));

    Client guesser = ada;
    guesser.token = "guess";
    // Copied before the new log-in: the token is still good, but the session has ended. The
    // guesser is the opposite case, and the two are refused in different forms.
    const Client earlier = ada;
    ada.LogIn();
    struct Refused {
        const Client& game;
        const char* why;
    };
    for (const Refused refused : {Refused{guesser, "unknown token, 401"}, Refused{earlier, "ended session, 13"}}) {
        checkpointsCame = 0;
        EXPECT_FALSE(submit(refused.game, 9)) << refused.why;
        EXPECT_FALSE(client.SaveCheckpoints()) << refused.why;
        // Saving was asked for twice and one checkpoint went out, so the client has remembered the
        // refusal.
        EXPECT_EQ(checkpointsCame, 1) << refused.why << ": sending it again would not change the answer";
        // The refused 9 coins were not stored. This log-in also gives ada the session that the
        // checkpoint after the loop needs.
        EXPECT_EQ(ada.LogIn()["coins"], 3) << refused.why;
    }
    EXPECT_TRUE(submit(ada, 5)) << "a later checkpoint holds all";
    EXPECT_EQ(ada.LogIn()["coins"], 5);
}

TEST_F(BackendServer, RefusesAStandInRecordThatIsNoObjectAndKeepsTheGoodOnes) {
    StandInSender sender;
    Client cy{server, "cy's phone"};
    cy.LogIn();
    EXPECT_EQ(ErrorOf(sender.Checkpoint(cy, 5, cy.sessionId)), 0);
    // Two in a row, as a game that lost the first answer sends again, would leave no good checkpoint behind.
    for (const char* record : {"[1]", "{\"coins\": 6", "\"town\"", ""}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const JsonValue answer = sender.Send("StandIn/Checkpoint",
                                                 JsonValue::Object({{"sessionId", cy.sessionId},
                                                                    {"batches", JsonValue::Array()},
                                                                    {"record", record},
                                                                    {"publicInfo", JsonValue::Object()}}),
                                                 cy);
            EXPECT_EQ(ErrorOf(answer), 5) << record;
        }
        // The good checkpoint is still the newest. The log-in renews cy's session number as well,
        // which the next record is sent with.
        EXPECT_EQ(cy.LogIn()["coins"], 5) << record;
    }
    Client dee{server, "dee's phone"};
    EXPECT_EQ(ErrorOf(sender.Send("StandIn/NewPlayer",
                                  JsonValue::Object({{"record", "[]"}, {"publicInfo", JsonValue::Object()}}), dee)),
              5);
    EXPECT_EQ(dee.LogIn()["coins"], 0) << "the server's own new player";
}

TEST_F(BackendServer, KeepsNoThreadForTheRequestsThatWaitForTheirCheckpointAndTakesThemInTheirOrder) {
    // Sixteen requests over two threads. If a waiting request kept its thread, the third would
    // never be handed on and the count below would not be reached.
    constexpr int kWaiting = 16;
    constexpr int kThreads = 2;
    StandInSender sender;
    EXPECT_EQ(ErrorOf(sender.Checkpoint(ada, 1, ada.sessionId)), 0);
    // One checkpoint has been sent, so the order names number 2, which the test holds back until
    // the end.
    const std::string order = fmt::format("?standIn={}.{}", sender.run, sender.sequence + 1);

    // The order in which the listener's threads handed them on.
    std::mutex handing;
    std::condition_variable handed;
    std::vector<int> cameIn;
    const Backend::HttpListener listener(
        [&](HttpRequest request, const Backend::HttpListener::Reply& reply) {
            // Held over both the note and the call to the server. Otherwise two threads could note
            // their requests in one order and hand them on in the other, and the comparison at the
            // end would mean nothing.
            const std::lock_guard lock(handing);
            const JsonValue parameters = JsonValue::TryParse(request.body).value_or(nullptr);
            // Leaves out bob's log-in, which goes through the same listener without an order.
            if (request.url.find("standIn=") != std::string::npos) {
                cameIn.push_back(parameters["requestId"].AsInt());
            }
            server.Answer(std::move(request), reply);
            handed.notify_all();
        },
        {.threads = kThreads});
    // Opens a connection for each call, so that waiting requests do not hold up one another. A
    // failed call gives a null value.
    const auto post = [&](const std::string& path, const std::string& body, const Client& client) {
        httplib::Client http(listener.Address());
        http.set_read_timeout(std::chrono::seconds(60));
        httplib::Headers headers = {{"X-API-Key", client.apiKey}, {"X-Installation-Id", client.installation}};
        if (!client.token.empty()) {
            headers.emplace("X-Session-Token", client.token);
        }
        const httplib::Result result = http.Post(path, headers, body, "application/json");
        return result ? JsonValue::TryParse(result->body).value_or(nullptr) : JsonValue(nullptr);
    };

    std::vector<std::future<JsonValue>> waiting;
    for (int index = 0; index < kWaiting; ++index) {
        // The launch policy gives each request a thread at once. They reach the listener in any
        // order, so the journal is compared with the order noted there and not with 0 to 15.
        waiting.push_back(std::async(std::launch::async, [&, index] {
            return post("/api/ProcessValidationBatch" + order, ada.Batch(index, index).ToString(), ada);
        }));
    }
    {
        std::unique_lock lock(handing);
        ASSERT_TRUE(handed.wait_for(lock, std::chrono::seconds(30), [&] { return cameIn.size() == kWaiting; }))
            << "each waits without a thread of the listener's";
    }
    Client bob{server, "bob's phone"};
    const JsonValue logIn =
        post("/api/ProcessUserRequest", R"({"method": "GetOrCreateItems", "clientVersion": "1.2.3"})", bob);
    EXPECT_TRUE(logIn["sessionToken"].IsString()) << "another game's request is answered meanwhile";
    for (std::future<JsonValue>& answer : waiting) {
        // A wait of zero looks at the state without blocking; timeout means that no answer has
        // come yet.
        EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "none is answered before its checkpoint";
    }

    // This is the awaited number 2, and it sets all sixteen free.
    EXPECT_EQ(ErrorOf(sender.Checkpoint(ada, 2, ada.sessionId)), 0);
    for (std::future<JsonValue>& answer : waiting) {
        EXPECT_EQ(ErrorOf(answer.get()), 0);
    }
    std::vector<int> written;
    ada.Edit([&written](Player& player) {
        // The journal gives the batches in the order in which they were written, and their ids
        // name the requests.
        for (const JsonValue& batch : player.Journal()) {
            written.push_back(batch["requestId"].AsInt());
        }
    });
    EXPECT_EQ(written, cameIn);
}
