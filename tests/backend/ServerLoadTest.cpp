// Many games at once on one server over HTTP, beside callers that are slow or broken: every honest game is answered in
// time, keeps what it sent and nobody else's, and the server's threads and memory stay within bounds.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "backend/functions/journal/ProcessValidationBatch.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "tests/support/BareSocket.h"

using Backend::Player;
using Backend::Store;

namespace {

using Stopwatch = std::chrono::steady_clock;

// kGames must stay a multiple of kClubSize. The clubs are counted as 50 / 10 = 5, and game 49
// falls in club 49 / 10 = 4, the last entry of clubIds; with 55 games, game 54 would index club 5,
// one past the end.
constexpr int kGames = 50;
constexpr int kClubSize = 10;
constexpr int kBatches = 8;
constexpr int kCommands = 20;
constexpr int kSlowCallers = 40;
constexpr int kQuietCallers = 200;
constexpr std::int64_t kStart = 1'800'000'000'000;
/// What an honest game may wait for an answer under the sanitizers, on a machine that runs other builds beside it:
/// with seven, the 99th percentile was 0.5 to 1.2 s.
constexpr auto kMostWaitForAnAnswer = std::chrono::seconds(10);
constexpr auto kMostWaitAtTheNinetyNinth = std::chrono::seconds(3);

/// A figure of /proc/self/status: "Threads", or "VmRSS" and "VmHWM" in kB.
long StatusOf(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a name from matching a longer one that begins alike. For "VmRSS:
        // 20480 kB" the rest is "    20480 kB", of which std::stol skips the leading blanks and
        // stops at the unit, giving 20480.
        if (line.starts_with(name + ":")) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    // Reached when no line bears the name, and also when the file cannot be opened, since getline
    // then fails at once.
    return -1;
}

/// One game over the wire, as the game sends its calls.
class Game {
public:
    // The game starts without a token or a session; LogIn has to fill them before any other call,
    // since Call copies both into what it sends.
    Game(const Backend::Server& server, const std::string& address, int index)
        : index(index), installation(fmt::format("load phone {}", index)), apiKey(server.ApiKey()), http(address) {
        http.set_keep_alive(true);
        // Far longer than the limits that the test checks, so that a late answer is measured and
        // reported as a wait rather than lost as a failed call.
        http.set_read_timeout(std::chrono::seconds(60));
    }

    // Adds the session and the version to the parameters, which are taken by value so that the
    // caller's copy stays as it was. A failure is recorded without ending the calling thread: the
    // game gets an empty value and plays on, because the others would otherwise wait for it at the
    // barrier for ever.
    JsonValue Call(const std::string& function, JsonValue parameters) {
        parameters.Set("sessionId", sessionId);
        parameters.Set("requestId", requestId);
        parameters.Set("start", kStart);
        parameters.Set("clientVersion", "1.2.3");
        parameters.Set("balanceVersion", 0);
        httplib::Headers headers = {{"X-API-Key", apiKey}, {"X-Installation-Id", installation}};
        // The log-in goes out without the header, as there is no token until it is answered.
        if (!token.empty()) {
            headers.emplace("X-Session-Token", token);
        }
        const auto sent = Stopwatch::now();
        const httplib::Result answer =
            http.Post("/api/" + function, headers, parameters.ToString(), "application/json");
        // Noted before the answer is looked at, so that a failed or timed-out call counts among
        // the waits as well.
        waits.push_back(Stopwatch::now() - sent);
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "game " << index << " got no answer to " << function;
            return JsonValue();
        }
        JsonValue body = JsonValue::TryParse(answer->body).value_or(JsonValue());
        // A refusal can come with status 200 and an error in its body, so the status alone does
        // not show that the call was taken.
        EXPECT_FALSE(body["error"].IsObject()) << "game " << index << ", " << function << ": " << answer->body;
        return body;
    }

    JsonValue Ask(const std::string& function, const std::string& method, JsonValue parameters = JsonValue::Object()) {
        parameters.Set("method", method);
        return Call(function, std::move(parameters));
    }

    void LogIn() {
        // The token and the session number come back at different levels of the answer. The user
        // id is kept for the game before this one in the ring, which visits this player by it.
        const JsonValue answer = Ask("ProcessUserRequest", "GetOrCreateItems");
        token = answer["sessionToken"].AsString();
        sessionId = answer["result"]["sessionId"].AsInt();
        userId = answer["result"]["userId"].AsString();
    }

    /// Each command names the game and the batch, so that one that went to another player would show.
    JsonValue Batch(int number) const {
        // The result is the same for the same game and number, so the test can build a batch again
        // at the end and compare it with the journal instead of keeping what was sent.
        std::vector<JsonValue> commands;
        for (int command = 0; command < kCommands; ++command) {
            commands.push_back(JsonValue::Object({{"method", "SellItem"}, {"uid", Uid(number)}, {"time", command}}));
        }
        return JsonValue::Object({{"batch", JsonValue::Array(std::move(commands))}});
    }

    // Game 7's batch 3 gets 7003. No two games share a number as long as a game sends fewer than
    // 1000 batches.
    int Uid(int batch) const { return index * 1000 + batch; }

    void SendBatches() {
        // Request ids run from 0 to 7 here, one for each batch, and stand at 8 for the calls that
        // follow.
        for (int number = 0; number < kBatches; ++number) {
            Call("ProcessValidationBatch", Batch(number));
            ++requestId;
        }
    }

    const int index;
    const std::string installation;
    const std::string apiKey;
    httplib::Client http;
    std::string token;
    int sessionId = 0;
    int requestId = 0;
    std::string userId;
    std::string channel;
    std::vector<Stopwatch::duration> waits;
};

JsonValue Line(const std::string& text) {
    // The test later reads the text back from under "message" in the stored post.
    return JsonValue::Object({{"type", JsonValue::Object({{"int", 1}})}, {"text", text}});
}

class ServerUnderLoad : public testing::Test {
protected:
    ServerUnderLoad() {
        // Must precede the first log-in, which makes a player out of this record.
        server.SetNewPlayer({JsonValue::Object({{"items", JsonValue::Array()}, {"coins", 1}}).ToString(),
                             JsonValue::Object({{"level", 5}})});
        for (int index = 0; index < kGames; ++index) {
            games.push_back(std::make_unique<Game>(server, listener.Address(), index));
        }
    }

    /// What a game plays: it logs in, journals, visits a friend, and chats in its club.
    void Play(Game& game, std::barrier<>& together) {
        // Runs on a thread of its own for each game. The barrier is met three times: once user ids
        // are known, once clubs exist, and once members have joined. A path that left early would
        // leave the remaining games waiting, since the barrier counts on all of them each time.
        game.LogIn();
        together.arrive_and_wait();
        game.SendBatches();
        // The games form a ring: game 3 visits game 4, and game 49 visits (49 + 1) % 50 = 0. The
        // friend's id is there to read because its thread logged in before the barrier.
        const Game& friendOf = *games[static_cast<std::size_t>((game.index + 1) % kGames)];
        const JsonValue town =
            game.Ask("ProcessUserRequest", "GetPlayerItems", JsonValue::Object({{"otherUserId", friendOf.userId}}));
        EXPECT_EQ(town["result"]["userId"].AsString(), friendOf.userId);

        // Game 23 belongs to club 23 / 10 = 2, which game 20 founds, as 20 % 10 is 0.
        const int club = game.index / kClubSize;
        if (game.index % kClubSize == 0) {
            const JsonValue guild = JsonValue::Object({{"name", fmt::format("Load club {}", club)},
                                                       {"membershipType", "OPEN"},
                                                       {"playstyle", "RELAXED"},
                                                       {"logo", 1},
                                                       {"logoBg", 2}});
            const JsonValue made =
                game.Ask("ProcessGuildRequest", "CreateGuild", JsonValue::Object({{"guild", guild.ToString()}}));
            ++game.requestId;
            // Founders of different clubs may get here together. The reads further down take no
            // lock: they come after the next barrier, when the last founder has written.
            const std::lock_guard lock(clubsMutex);
            clubIds[club] = made["guild"]["id"].AsString();
        }
        together.arrive_and_wait();
        if (game.index % kClubSize != 0) {
            game.Ask("ProcessGuildRequest", "JoinGuild", JsonValue::Object({{"guildId", clubIds[club]}}));
        }
        together.arrive_and_wait();
        game.channel = Backend::ChatHistory::ClubChannel(clubIds[club]);
        game.Ask("ProcessChatRequest", "Publish",
                 JsonValue::Object(
                     {{"channel", game.channel}, {"message", Line(fmt::format("hello from {}", game.index))}}));
        game.Ask("ProcessChatRequest", "Poll", JsonValue::Object({{"after", JsonValue::Object({{game.channel, 0}})}}));
    }

    /// What others send meanwhile, none of which may change anybody's record.
    void Misbehave(const std::atomic<bool>& isOver) {
        // Its index is one past the last game's, so its installation and its uids, from 50000 on,
        // coincide with no honest game's.
        Game eve(server, listener.Address(), kGames);
        eve.LogIn();
        Game& ada = *games[0];
        // A client apart from eve's own, because Game::Call would report the refusals that are
        // meant to come as failures of the test.
        httplib::Client raw(listener.Address());
        const httplib::Headers signedIn = {
            {"X-API-Key", server.ApiKey()}, {"X-Installation-Id", eve.installation}, {"X-Session-Token", eve.token}};
        // The flag is looked at between rounds, so joining this thread may take as long as the
        // round in progress.
        while (!isOver) {
            raw.Post("/api/ProcessValidationBatch", signedIn, "{\"batch\": [", "application/json");
            // Three mebibytes of opening brackets: large and, for a parser, three million levels
            // deep.
            raw.Post("/api/ProcessValidationBatch", signedIn, std::string(3 << 20, '['), "application/json");
            httplib::Headers forged = signedIn;
            // Changes a copy, so that the next request and the next round still carry eve's real
            // token.
            forged.find("X-Session-Token")->second = "forged";
            raw.Post("/api/ProcessValidationBatch", forged, eve.Batch(0).ToString(), "application/json");
            JsonValue hers = eve.Batch(1);
            // Eve's token with ada's session number. Were the number believed over the token, uid
            // 50001 would turn up in ada's journal and the comparison at the end would fail.
            hers.Set("sessionId", ada.sessionId);
            hers.Set("requestId", 0);
            hers.Set("start", kStart);
            raw.Post("/api/ProcessValidationBatch", signedIn, hers.ToString(), "application/json");
            JsonValue huge = JsonValue::Object({{"sessionId", eve.sessionId}, {"requestId", 0}, {"start", kStart}});
            // Sixty thousand tiny commands test the count of commands rather than the bytes or the
            // depth.
            huge.Set("batch", JsonValue::Array(std::vector<JsonValue>(60'000, JsonValue::Object({{"method", "A"}}))));
            raw.Post("/api/ProcessValidationBatch", signedIn, huge.ToString(), "application/json");
            raw.Post("/api/ProcessChatRequest", signedIn,
                     JsonValue::Object({{"method", "Connect"}, {"userId", ada.userId}}).ToString(), "application/json");
        }
    }

    Files::Path file = Files::DataFolder() / "load.sqlite";
    // The listener's handler calls into the server, so the server is declared first: members are
    // destroyed in reverse order, and the listener is gone before the server it uses.
    Backend::Server server{file};
    Backend::HttpListener listener{[this](HttpRequest request, Backend::HttpListener::Reply reply) {
                                       server.Answer(std::move(request), std::move(reply));
                                   },
                                   Backend::HttpListener::Options{}};
    std::vector<std::unique_ptr<Game>> games;
    std::mutex clubsMutex;
    std::string clubIds[kGames / kClubSize];
};

}  // namespace

TEST_F(ServerUnderLoad, AnswersEveryHonestGameInTimeAndKeepsWhatEachSentApartFromTheSlowAndTheBroken) {
    // Measured after the fixture has built the server, its listener and the games, so that what is
    // subtracted later already holds their resting threads and memory.
    const long threadsBefore = StatusOf("Threads");
    const long memoryBefore = StatusOf("VmRSS");

    // Half a request each, a request's head that never ends, and connections that say nothing.
    std::vector<std::unique_ptr<BareSocket>> slow;
    for (int index = 0; index < kSlowCallers; ++index) {
        // The sockets are kept in the vector to the end of the test, because a closed one would no
        // longer burden the server. Even ones promise 100000 bytes and send one; odd ones stop in
        // the middle of a header.
        slow.push_back(std::make_unique<BareSocket>(listener.Port()));
        slow.back()->Send(index % 2 == 0
                              ? "POST /api/ProcessValidationBatch HTTP/1.1\r\nContent-Length: 100000\r\n\r\n{"
                              : "POST /api/ProcessValidationBatch HTTP/1.1\r\nX-API-Key: ");
    }
    for (int index = 0; index < kQuietCallers; ++index) {
        slow.push_back(std::make_unique<BareSocket>(listener.Port()));
    }
    // One that asks again and again and never reads what it is answered.
    BareSocket deaf(listener.Port());
    std::string asked;
    for (int index = 0; index < 200; ++index) {
        asked += "GET /api/StandIn/Settings HTTP/1.1\r\nHost: x\r\n\r\n";
    }
    // Two hundred requests go out in one piece over one connection, and their answers have nowhere
    // to go but the buffers between the two sides.
    deaf.Send(asked);

    std::atomic<bool> isOver = false;
    std::thread broken([&] { Misbehave(isOver); });
    std::atomic<long> mostThreads = 0;
    std::thread watcher([&] {
        while (!isOver) {
            // The read and the write are two steps, which is enough because the watcher alone
            // writes the value. Sampling each 20 ms can miss a shorter peak.
            mostThreads = std::max(mostThreads.load(), StatusOf("Threads"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    const auto started = Stopwatch::now();
    std::barrier together(kGames);
    std::vector<std::thread> playing;
    for (const std::unique_ptr<Game>& game : games) {
        // Copies the plain pointer, because the loop's own variable changes before the thread is
        // sure to have started.
        playing.emplace_back([&, game = game.get()] { Play(*game, together); });
    }
    for (std::thread& thread : playing) {
        thread.join();
    }
    const auto took = Stopwatch::now() - started;
    isOver = true;
    broken.join();
    watcher.join();

    std::vector<Stopwatch::duration> waits;
    for (const std::unique_ptr<Game>& game : games) {
        waits.insert(waits.end(), game->waits.begin(), game->waits.end());
    }
    std::ranges::sort(waits);
    const auto milliseconds = [](Stopwatch::duration wait) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
    };
    // A game makes 13 calls: a log-in, 8 batches, a visit, a club, a line and a poll. Fifty games
    // give 650 waits, and 650 * 99 / 100 = 643 leaves six slower ones above it. Multiplying first
    // matters, as 99 / 100 alone is 0.
    const auto ninetyNinth = waits[waits.size() * 99 / 100];
    // The threads that this test runs are counted too: a game's, the misbehaving one's and the watcher.
    const long ownThreads = kGames + 2;
    RecordProperty("answers", static_cast<int>(waits.size()));
    RecordProperty("p50Milliseconds", static_cast<int>(milliseconds(waits[waits.size() / 2])));
    RecordProperty("p99Milliseconds", static_cast<int>(milliseconds(ninetyNinth)));
    RecordProperty("mostMilliseconds", static_cast<int>(milliseconds(waits.back())));
    // With 10 threads before and 64 at the peak, 64 - 52 - 10 leaves 2 that the server added under
    // load.
    RecordProperty("serverThreads", static_cast<int>(mostThreads - ownThreads - threadsBefore));
    RecordProperty("memoryGrowthKb", static_cast<int>(StatusOf("VmRSS") - memoryBefore));
    std::cout << fmt::format(
        "{} answers in {} ms: p50 {} ms, p99 {} ms, most {} ms; threads {} at most, {} before; "
        "memory {} MB before, {} MB after, {} MB at most\n",
        waits.size(), milliseconds(took), milliseconds(waits[waits.size() / 2]), milliseconds(ninetyNinth),
        milliseconds(waits.back()), mostThreads.load(), threadsBefore, memoryBefore / 1024, StatusOf("VmRSS") / 1024,
        StatusOf("VmHWM") / 1024);
    EXPECT_LE(waits.back(), kMostWaitForAnAnswer);
    EXPECT_LE(ninetyNinth, kMostWaitAtTheNinetyNinth);
    // The connections, slow, quiet and deaf, cost no thread: the pool and the server's own are all there are.
    EXPECT_LE(mostThreads - ownThreads - threadsBefore, 4);

    // Each journal holds its game's batches, once each and in order, and nobody else's; each club's channel the lines
    // of its members.
    server.WithStore([&](Store& store) {
        for (const std::unique_ptr<Game>& game : games) {
            const std::vector<JsonValue> journal = Player::FindByToken(store, game->token)->Journal();
            // Ends the lambda when the count is wrong, so that the loop below does not index past
            // the journal's end.
            ASSERT_EQ(journal.size(), static_cast<std::size_t>(kBatches)) << "game " << game->index;
            for (int number = 0; number < kBatches; ++number) {
                // Compares the commands alone, since what was sent also carried a session,
                // versions and a start.
                EXPECT_EQ(journal[number]["batch"], game->Batch(number)["batch"]) << "game " << game->index;
            }
        }
        for (int club = 0; club < kGames / kClubSize; ++club) {
            std::vector<std::string> lines;
            // Asks for 100 where ten lines are expected, so that a line posted twice or by a
            // stranger shows up too.
            for (const Backend::ChatPost& post :
                 Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(clubIds[club]), 100)) {
                lines.push_back(post.body["message"]["text"].AsString());
                // The number after the eleven characters of "hello from " names the game that
                // wrote the line, which ties the text to the sender that the server recorded.
                const std::size_t poster = std::stoul(lines.back().substr(std::string_view("hello from ").size()));
                EXPECT_EQ(post.sender, games.at(poster)->userId) << "the sender is whom the session names";
            }
            std::vector<std::string> expected;
            for (int member = club * kClubSize; member < (club + 1) * kClubSize; ++member) {
                expected.push_back(fmt::format("hello from {}", member));
            }
            // Members post at the same moment, so their order is open; a missing, foreign or
            // doubled line still fails the match.
            EXPECT_THAT(lines, testing::UnorderedElementsAreArray(expected)) << "club " << club;
        }
    });
}
