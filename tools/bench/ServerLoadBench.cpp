// The server under the load of many players, over HTTP on this machine. Each simulated player logs in as a new one,
// then sends a batch of the journal every second, and every ten seconds, right after a batch, a checkpoint of a
// level-10 town, which is the record of the neighbour of that level, as a game in another process does. The players
// are shared among many threads, each with a connection that it keeps, as every game keeps its own.
//
// "ServerUnderLoad" gives the answers per second and their 50th and 99th percentiles at 1,000 players,
// "ServerUnderLoadOnABusyDisk" the same while the bench writes 2 GB to a file beside the database, and "ServerKnee" the
// load, from 25 players up, at which the 99th percentile passes 100 ms ("kneePlayers", 0 when it never did). Each gives
// the bytes that the server wrote to the disk for each answer ("bytesPerAnswer"), and the machine's load over the last
// minute when it ended ("machineLoad"): the phones run in this process, on a machine that others use too.
// "WatchersAskWhatIsNew" times the empty batch with which the game of a player who only watches asks what is new, and
// the bytes that the server writes for it. "NeighboursTown" times one visit's "GetPlayerItems", and "FriendsInfo" the
// players' info of 500 friends, each until its answer has come, before the game reads it, and "RandomPlayers" the info
// of 10 players drawn among 4,000 or 16,000.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/HttpListener.h"
#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/TemporaryFolder.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 1000;
/// Each thread plays a few phones over one connection, one request at a time, as a game does, so that a slow answer
/// holds up only the phones of its thread.
constexpr int kFewestClientThreads = 64;
constexpr int kPhonesPerClientThread = 5;
/// What the busy disk's other writer writes, in pieces that it syncs now and then, as a build or a copy does.
constexpr std::int64_t kBusyDiskBytes = std::int64_t{2} << 30;
constexpr std::size_t kBusyDiskPieceBytes = std::size_t{1} << 20;
constexpr int kBusyDiskPiecesPerSync = 64;
constexpr double kSecondsPerLoad = 10;
constexpr int kBatchesPerCheckpoint = 10;
constexpr double kKneeMilliseconds = 100;
constexpr int kFewestPlayers = 25;
constexpr int kMostPlayers = 8000;
constexpr int kFriends = 500;
constexpr int kStrangers = 10;
constexpr int kLevel = 10;
/// Far longer than any answer may take, so that a slow one is measured and not lost.
constexpr std::chrono::seconds kPatience{60};
constexpr const char* kNeighbour = "townBram";
/// How long a player watches his town before his game asks what is new: the server setting's default.
constexpr double kWatchedSecondsBetweenLooks = 60;

Backend::Snapshot LevelTenTown() {
    for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
        if (neighbour.level == kLevel) {
            const JsonValue town = Backend::WrittenTown(neighbour.town).value();
            return {.record = town["record"].ToString(), .publicInfo = town["publicInfo"]};
        }
    }
    throw std::runtime_error("No neighbour has a town of level 10");
}

int ClientThreadsFor(int phones) {
    return std::max(kFewestClientThreads, phones / kPhonesPerClientThread);
}

/// What this process, or one thread of it, has had written to the disk so far. The kernel counts it when the page is
/// first changed, so a thread's own writes are known apart from the server's.
std::int64_t BytesWritten(const std::string& counter = "/proc/self/io") {
    std::ifstream io(counter);
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("write_bytes:")) {
            return std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return 0;
}

double MachineLoad() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

/// Writes to a file while it lives, until it has written kBusyDiskBytes, and removes the file when it goes.
class BusyDisk {
public:
    explicit BusyDisk(std::filesystem::path file) : file(std::move(file)) {
        thread = std::thread([this] { Write(); });
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
    ~BusyDisk() {
        Stop();
        std::filesystem::remove(file);
    }

    /// What it has written, as the kernel counts it.
    std::int64_t Stop() {
        isStopping = true;
        if (thread.joinable()) {
            thread.join();
        }
        return bytesWritten;
    }

private:
    void Write() {
        const int handle = open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle < 0) {
            return;
        }
        const std::string counter = fmt::format("/proc/self/task/{}/io", gettid());
        const std::int64_t before = ::BytesWritten(counter);
        const std::vector<char> piece(kBusyDiskPieceBytes, 'x');
        for (std::int64_t written = 0, pieces = 0; written < kBusyDiskBytes && !isStopping; ++pieces) {
            const ssize_t count = write(handle, piece.data(), piece.size());
            if (count <= 0) {
                break;
            }
            written += count;
            if (pieces % kBusyDiskPiecesPerSync == kBusyDiskPiecesPerSync - 1) {
                fdatasync(handle);
            }
        }
        fdatasync(handle);
        bytesWritten = ::BytesWritten(counter) - before;
        close(handle);
    }

    std::filesystem::path file;
    std::atomic<bool> isStopping = false;
    std::atomic<std::int64_t> bytesWritten = 0;
    std::thread thread;
};

/// One phone: its installation, and its session once it has logged in.
struct Phone {
    std::string installation;
    std::string token;
    std::string userId;
    int sessionId = 0;
    int requestId = 0;
    int checkpoints = 0;
};

/// A connection to the server that stays open from one call to the next, as a phone's does.
httplib::Client Connect(const std::string& address) {
    httplib::Client client(address);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

/// A server with its listener, and what its players' phones know.
class Town {
public:
    Town()
        : server(folder.Path() / "server.sqlite"),
          listener([this](HttpRequest request,
                          Backend::HttpListener::Reply reply) { server.Answer(std::move(request), std::move(reply)); },
                   Backend::HttpListener::Options()) {
        server.SetNewPlayer(snapshot);
    }

    /// Players whose games never call, all written at once, as many as a log-in each would leave.
    void AddQuietPlayers(int count) {
        const Backend::Snapshot quiet{.record = "{}", .publicInfo = JsonValue::Object({{"level", kLevel}})};
        server.WithStore([count, &quiet](Backend::Store& store) {
            for (int index = 0; index < count; ++index) {
                Backend::Player::Create(store, fmt::format("quiet phone {}", index), quiet);
            }
        });
    }

    /// Beside the database, on the same disk.
    std::filesystem::path Beside(const char* name) const { return folder.Path() / name; }

    /// Logs in phones until there are that many.
    void Populate(int count) {
        std::vector<std::thread> threads;
        const int first = static_cast<int>(phones.size());
        phones.resize(count);
        const int clientThreads = ClientThreadsFor(count);
        for (int thread = 0; thread < clientThreads; ++thread) {
            threads.emplace_back([this, first, count, thread, clientThreads] {
                httplib::Client client = Connect(listener.Address());
                for (int index = first + thread; index < count; index += clientThreads) {
                    LogIn(client, phones[index], fmt::format("bench phone {}", index));
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    /// The latency of every answer, from the moment it was due, while each phone plays for that long. A server that
    /// falls behind is not waited for: what was due and not yet answered when the time is up counts as late by as long
    /// as it has waited.
    struct Played {
        std::vector<double> latencies;
        int answers = 0;
        double seconds = 0;
        /// By the server, for each answer.
        double bytesPerAnswer = 0;
    };
    /// With the disk kept busy meanwhile, if asked.
    Played Play(double seconds, bool isDiskBusy = false) {
        Played played;
        std::mutex merging;
        std::vector<std::thread> threads;
        const std::int64_t bytesBefore = BytesWritten();
        std::optional<BusyDisk> busyDisk;
        if (isDiskBusy) {
            busyDisk.emplace(Beside("busy.bin"));
        }
        const auto start = Stopwatch::now();
        const int count = static_cast<int>(phones.size());
        const int clientThreads = ClientThreadsFor(count);
        for (int thread = 0; thread < clientThreads; ++thread) {
            threads.emplace_back([&, thread] {
                httplib::Client client = Connect(listener.Address());
                std::vector<double> own;
                int answers = 0;
                const int mine = (count - thread + clientThreads - 1) / clientThreads;
                const int rounds = static_cast<int>(seconds);
                const auto end =
                    start + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(seconds));
                const auto dueAt = [&](int turn) {
                    const int index = thread + (turn % mine) * clientThreads;
                    return start + std::chrono::duration_cast<Stopwatch::duration>(
                                       std::chrono::duration<double>(turn / mine + static_cast<double>(index) / count));
                };
                // Every second, each phone once, spread evenly over the second.
                for (int turn = 0; turn < mine * rounds; ++turn) {
                    const int index = thread + (turn % mine) * clientThreads;
                    const int second = turn / mine;
                    const auto due = dueAt(turn);
                    if (Stopwatch::now() > end) {
                        for (int late = turn; late < mine * rounds; ++late) {
                            own.push_back(Milliseconds(Stopwatch::now() - dueAt(late)).count());
                        }
                        break;
                    }
                    std::this_thread::sleep_until(due);
                    Phone& phone = phones[index];
                    const JsonValue batch = SendBatch(client, phone, second);
                    own.push_back(Milliseconds(Stopwatch::now() - due).count());
                    ++answers;
                    if (second % kBatchesPerCheckpoint == index % kBatchesPerCheckpoint) {
                        const auto sent = Stopwatch::now();
                        SendCheckpoint(client, phone, batch);
                        own.push_back(Milliseconds(Stopwatch::now() - sent).count());
                        ++answers;
                    }
                }
                const std::lock_guard lock(merging);
                played.latencies.insert(played.latencies.end(), own.begin(), own.end());
                played.answers += answers;
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        played.seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
        std::int64_t otherBytes = 0;
        if (busyDisk) {
            otherBytes = busyDisk->Stop();
        }
        played.bytesPerAnswer =
            static_cast<double>(BytesWritten() - bytesBefore - otherBytes) / std::max(played.answers, 1);
        return played;
    }

    /// The answer as it came, before the game reads it.
    std::string Ask(httplib::Client& client, const Phone& phone, const JsonValue& parameters) {
        return Exchange(client, phone, "ProcessUserRequest", parameters);
    }

    /// The empty batch with which a game whose player only watches his town asks what is new.
    JsonValue AskWhatIsNew(httplib::Client& client, int index) {
        Phone& phone = phones[index];
        return Post(client, phone, "ProcessValidationBatch",
                    JsonValue::Object({{"sessionId", phone.sessionId},
                                       {"requestId", ++phone.requestId},
                                       {"start", phone.requestId},
                                       {"batch", JsonValue::Array()}}));
    }

    const Phone& PhoneAt(int index) const { return phones[index]; }
    std::string Address() const { return listener.Address(); }

private:
    std::string Exchange(httplib::Client& client, const Phone& phone, const char* function,
                         const JsonValue& parameters) {
        httplib::Headers headers = {{"X-API-Key", server.ApiKey()}, {"X-Installation-Id", phone.installation}};
        if (!phone.token.empty()) {
            headers.emplace("X-Session-Token", phone.token);
        }
        client.set_read_timeout(kPatience);
        const auto answer =
            client.Post(fmt::format("/api/{}", function), headers, parameters.ToString(), "application/json");
        if (!answer || answer->status != 200) {
            throw std::runtime_error(fmt::format("{} failed: {} {}", function, answer ? answer->status : 0,
                                                 httplib::to_string(answer.error())));
        }
        return answer->body;
    }

    JsonValue Post(httplib::Client& client, const Phone& phone, const char* function, const JsonValue& parameters) {
        JsonValue body = JsonValue::Parse(Exchange(client, phone, function, parameters));
        if (body.Has("error")) {
            throw std::runtime_error(fmt::format("{} was refused: {}", function, body["error"].ToString()));
        }
        return body;
    }

    void LogIn(httplib::Client& client, Phone& phone, std::string installation) {
        phone.installation = std::move(installation);
        const JsonValue answer = Post(client, phone, "ProcessUserRequest",
                                      JsonValue::Object({{"method", "GetOrCreateItems"}, {"clientVersion", "bench"}}));
        phone.token = answer["sessionToken"].AsString();
        phone.sessionId = answer["result"]["sessionId"].AsInt();
        phone.userId = answer["result"]["userId"].AsString();
    }

    JsonValue SendBatch(httplib::Client& client, Phone& phone, int second) {
        const JsonValue command = JsonValue::Object({{"method", "CollectProduction"}, {"uid", -12}, {"time", 0}});
        const JsonValue batch = JsonValue::Object({{"sessionId", phone.sessionId},
                                                   {"requestId", ++phone.requestId},
                                                   {"start", second},
                                                   {"batch", JsonValue::Array({command, command})}});
        Post(client, phone, "ProcessValidationBatch", batch);
        return batch;
    }

    void SendCheckpoint(httplib::Client& client, Phone& phone, const JsonValue& batch) {
        Post(client, phone, "StandIn/Checkpoint",
             JsonValue::Object({{"run", phone.installation},
                                {"sequence", ++phone.checkpoints},
                                {"sessionId", phone.sessionId},
                                {"batches", JsonValue::Array({Backend::BatchDigest(batch)})},
                                {"record", snapshot.record},
                                {"publicInfo", snapshot.publicInfo}}));
    }

    TemporaryFolder folder;
    Backend::Snapshot snapshot = LevelTenTown();
    Backend::Server server;
    Backend::HttpListener listener;
    std::vector<Phone> phones;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

/// At 1,000 players, on a quiet disk or on one that another writer keeps busy.
void PlayUnderLoad(benchmark::State& state, bool isDiskBusy) {
    RegisterBackend();
    for (auto _ : state) {
        Town town;
        town.Populate(kPlayers);
        const Town::Played played = town.Play(kSecondsPerLoad, isDiskBusy);
        state.counters["answersPerSecond"] = static_cast<double>(played.answers) / played.seconds;
        state.counters["p50Ms"] = Percentile(played.latencies, 0.5);
        state.counters["p99Ms"] = Percentile(played.latencies, 0.99);
        state.counters["bytesPerAnswer"] = played.bytesPerAnswer;
        state.counters["machineLoad"] = MachineLoad();
    }
}

void ServerUnderLoad(benchmark::State& state) {
    PlayUnderLoad(state, false);
}
BENCHMARK(ServerUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);

void ServerUnderLoadOnABusyDisk(benchmark::State& state) {
    PlayUnderLoad(state, true);
}
BENCHMARK(ServerUnderLoadOnABusyDisk)->Iterations(1)->Unit(benchmark::kSecond);

/// From a light load up, doubling, until the 99th percentile passes 100 ms.
void ServerKnee(benchmark::State& state) {
    RegisterBackend();
    for (auto _ : state) {
        Town town;
        state.counters["kneePlayers"] = 0;
        for (int players = kFewestPlayers; players <= kMostPlayers; players *= 2) {
            town.Populate(players);
            const Town::Played played = town.Play(kSecondsPerLoad);
            const double p99 = Percentile(played.latencies, 0.99);
            state.counters[fmt::format("p99MsAt{}", players)] = p99;
            state.counters[fmt::format("bytesPerAnswerAt{}", players)] = played.bytesPerAnswer;
            state.counters[fmt::format("machineLoadAt{}", players)] = MachineLoad();
            if (p99 > kKneeMilliseconds) {
                state.counters["kneePlayers"] = players;
                break;
            }
        }
    }
}
BENCHMARK(ServerKnee)->Iterations(1)->Unit(benchmark::kSecond);

/// Each iteration one call of the town's first player, whose answer is to be right: how long the answers take.
void TimeAnswers(benchmark::State& state, Town& town, const JsonValue& parameters,
                 const std::function<bool(const JsonValue&)>& isRight, const char* fault) {
    httplib::Client client = Connect(town.Address());
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        const std::string answer = town.Ask(client, town.PhoneAt(0), parameters);
        times.push_back(Milliseconds(Stopwatch::now() - start).count());
        if (!isRight(JsonValue::Parse(answer))) {
            state.SkipWithError(fault);
        }
    }
    state.counters["p99Ms"] = Percentile(times, 0.99);
}

/// Each iteration one call, on a server with a thousand players.
void TimeCalls(benchmark::State& state, const JsonValue& parameters) {
    RegisterBackend();
    Town town;
    town.Populate(kPlayers);
    TimeAnswers(
        state, town, parameters, [](const JsonValue& answer) { return !answer.Has("error"); }, "the call was refused");
}

/// Each iteration one player's look at what is new, round the thousand players, one after another, each a minute of the
/// server's clock after his last as a watcher's are: how long its answer takes, and what the server writes to the disk
/// for it, his session's use and his neighbours' turns included.
void WatchersAskWhatIsNew(benchmark::State& state) {
    RegisterBackend();
    Town town;
    town.Populate(kPlayers);
    httplib::Client client = Connect(town.Address());
    std::vector<double> times;
    const std::int64_t bytesBefore = BytesWritten();
    int asked = 0;
    for (auto _ : state) {
        if (asked % kPlayers == 0) {
            Clock::Advance(TimeSpan::FromSeconds(kWatchedSecondsBetweenLooks));
        }
        const auto start = Stopwatch::now();
        town.AskWhatIsNew(client, asked % kPlayers);
        times.push_back(Milliseconds(Stopwatch::now() - start).count());
        ++asked;
    }
    Clock::Reset();
    state.counters["p50Ms"] = Percentile(times, 0.5);
    state.counters["p99Ms"] = Percentile(times, 0.99);
    state.counters["bytesPerAnswer"] = static_cast<double>(BytesWritten() - bytesBefore) / std::max(asked, 1);
}
BENCHMARK(WatchersAskWhatIsNew)->Unit(benchmark::kMillisecond);

void NeighboursTown(benchmark::State& state) {
    TimeCalls(state, JsonValue::Object({{"method", "GetPlayerItems"}, {"otherUserId", kNeighbour}}));
}
BENCHMARK(NeighboursTown)->Unit(benchmark::kMillisecond);

void FriendsInfo(benchmark::State& state) {
    // The friends' ids are those of the first players, as the server made them.
    RegisterBackend();
    Town town;
    town.Populate(kFriends + 1);
    JsonValue ids = JsonValue::Array();
    for (int index = 1; index <= kFriends; ++index) {
        ids.Add(town.PhoneAt(index).userId);
    }
    TimeAnswers(
        state, town, JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", ids}}),
        [](const JsonValue& answer) { return answer["friends"].Size() == kFriends; }, "the friends are not all there");
}
BENCHMARK(FriendsInfo)->Unit(benchmark::kMillisecond);

/// The few strangers whom a player's town is visited by, among all the server's players.
void RandomPlayers(benchmark::State& state) {
    RegisterBackend();
    Town town;
    town.Populate(1);
    town.AddQuietPlayers(static_cast<int>(state.range(0)));
    TimeAnswers(
        state, town, JsonValue::Object({{"method", "GetRandomPlayersInfo"}, {"amount", kStrangers}}),
        [](const JsonValue& answer) { return answer["friends"].Size() == kStrangers; }, "too few players came");
}
BENCHMARK(RandomPlayers)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
