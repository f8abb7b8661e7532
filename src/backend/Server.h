#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/store/Checkpoint.h"
#include "backend/store/Store.h"
#include "engine/base/BackgroundThread.h"
#include "engine/net/HttpRequest.h"

namespace Backend {

/// How much of the requests may wait for the server's writer, in bytes.
struct Backlog {
    /// Past one transaction's worth, the writer is behind: then a session may ask so often and no more, far more
    /// often than a game, which waits for each answer before it asks again and polls the chat once a second, and
    /// far less often than a caller that asks without waiting.
    std::size_t behind = std::size_t{16} << 20;
    /// Past that, nothing more is taken until the writer has caught up: what waits for it is held in memory.
    std::size_t most = std::size_t{64} << 20;
};

/// Stands in for the game server and the other remote services, inside the game's process or alone as
/// pellbrook-server for several games. What a caller may rely on:
///  - It trusts its players. It keeps the journal as it came, but for the empty batches that only ask what is new, and
///    takes each one's state from his game's own checkpoints, which come through the CheckpointSink in the game's
///    process, or as requests of the stand-in's own (StandInPaths.h) from another.
///  - A checkpoint is on disk before any later request of its game is answered. While it cannot be written, they all
///    fail.
///  - A request is stored whole or not at all, and is answered only once it is on disk.
///  - Games never see each other's session, record or new player.
class Server : public CheckpointSink {
public:
    /// Sends the answer to a request, once, from any thread.
    using Reply = std::function<void(HttpResponse)>;

    /// Throws a StoreError. The seed is that of the server's own chance, such as the neighbours' doings.
    explicit Server(const std::filesystem::path& databaseFile, std::uint64_t seed = 0, Backlog backlog = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Writes and answers what it was given before.
    ~Server() override;

    /// Made at random for each database.
    const std::string& ApiKey() const { return apiKey; }
    std::uint64_t Seed() const { return seed; }

    /// The request's address is its path and query. For any thread. Replies once the answer is on disk, from the
    /// server's own threads, so that the caller's thread is free meanwhile, or before it returns, when the request
    /// needs no store or is refused at once.
    void Answer(HttpRequest request, Reply reply);
    /// Waits for the answer.
    HttpResponse Answer(const HttpRequest& request);

    /// An empty installation id gives what every installation without one of its own starts with.
    void SetNewPlayer(const std::string& installationId, Snapshot snapshot) override;
    void SetNewPlayer(Snapshot snapshot) { SetNewPlayer("", std::move(snapshot)); }
    void SubmitCheckpoint(Checkpoint checkpoint) override;
    bool SaveCheckpoints() override;

    /// Works on the store in a transaction, as a handler does, and returns once that is on disk. Throws a StoreError,
    /// or what the work threw. Not from inside another's work.
    void WithStore(const std::function<void(Store&)>& work);

private:
    /// What a request leaves to the writer: its work in the store, and what is made of it once that is on disk, or
    /// has failed, on a thread that is not the writer's.
    struct Errand {
        std::function<void(Store&)> work;
        std::function<void(std::exception_ptr)> done;
        /// What it brings to the group it is written in.
        std::size_t bytes = 0;
    };
    /// A checkpoint of another process, read, checked and packed before the writer gets it.
    struct SentCheckpoint {
        std::optional<std::string> token;
        std::optional<std::int64_t> sessionId;
        std::vector<std::string> batches;
        PackedSnapshot snapshot;
    };
    using Request = std::shared_ptr<const HttpRequest>;
    /// None when the server has been given none.
    using NewPlayer = std::optional<Snapshot>;

    void Route(const Request& request, const Reply& reply);
    /// Refuses, with an error that the game sends the request again after, what the writer has no room for, and while
    /// it is behind, what a session asks more often than a game does. A request whose token no answer has vouched for
    /// yet, or that has none, is counted with the others from its address. The game's own checkpoints and new player
    /// too: a game makes one of those for each of its batches at most.
    void Admit(const HttpRequest& request);
    /// A token, and its player, that the store has found live or has just given out.
    void NoteCheckedSession(const std::optional<std::pair<std::string, std::string>>& session);
    /// The request's token, which the store has found ended, or names nobody, no longer draws on its player's share.
    void ForgetSession(const HttpRequest& request);
    void CallFunction(const Request& request, const std::string& name, std::shared_ptr<const JsonValue> parameters,
                      const Reply& reply);
    void TakeStandInRequest(const Request& request, const std::string& name, const Reply& reply);
    /// Read and checked by the thread that took it.
    static std::shared_ptr<const NewPlayer> ReadNewPlayer(const JsonValue& body);
    /// Keeps the new player that a game of that installation has sent, from callers counted as `caller`, who may have
    /// `allowance` of them an hour. Refuses one past that, and one that finds the table full of those that came within
    /// the hour, so that nobody pushes out the new player of a game whose caller is within his allowance.
    void TakeNewPlayer(const std::string& installation, const std::string& caller,
                       std::shared_ptr<const NewPlayer> newPlayer, int allowance);
    static SentCheckpoint ReadCheckpoint(const HttpRequest& request, const JsonValue& body);
    /// False when the checkpoint is dropped, as one of a session that has ended is.
    static bool TakeCheckpoint(Store& store, const SentCheckpoint& checkpoint);
    /// Never null.
    std::shared_ptr<const NewPlayer> NewPlayerOf(const std::string& installation);
    /// Goes on with the request once the stand-in's request that it names has been taken, at once if it names none,
    /// or refuses it after kStandInPatience. The thread that calls it never waits.
    void AfterStandIn(const Request& request, std::function<void()> next, const Reply& reply);
    /// Lets the requests that wait for that run go on, in the order they came. With `marksMutex` held.
    void GoOnAfter(const std::string& run);
    /// The thread that refuses the requests that have waited too long.
    void BePatient();
    void WriteCheckpoints();
    /// False when the disk failed.
    bool WriteAllCheckpoints();
    void WriteInBackground();
    /// So that a session's idle time holds across a stop of the server.
    void WriteDownUses();

    void Hand(Errand errand);
    /// The writer's thread: it writes the errands that have come, as many at once as kGroupBytes allows, in one
    /// transaction and one wait for the disk.
    void Write();
    /// Each errand's failure, or none.
    std::vector<std::exception_ptr> WriteGroup(const std::vector<Errand>& group);
    /// The threads that answer what the writer wrote.
    void Finish();

    std::mutex errandsMutex;
    std::condition_variable errandsCame;
    std::deque<Errand> errands;
    bool isClosing = false;
    /// What the errands that wait for the writer bring, read without the lock.
    std::atomic<std::size_t> waitingBytes = 0;

    /// How often each session has asked lately, by its player, and each address for its requests of no known session.
    /// Only while the writer is behind. Counted on the server's clock, as a session's idle time and the newcomers' hour
    /// are, so that a clock that a test holds still gives back nothing however slowly the test's requests come.
    struct Allowance {
        double requests = 0;
        /// Milliseconds since the epoch.
        std::int64_t counted = 0;
    };
    std::mutex allowancesMutex;
    std::unordered_map<std::string, Allowance> allowances;
    /// The player of each session token that an answer has vouched for, and each player's, which ended the one before.
    std::unordered_map<std::string, std::string> checkedSessions;
    std::unordered_map<std::string, std::string> sessionsOfPlayers;

    std::mutex finishingMutex;
    std::condition_variable finishingCame;
    std::deque<std::function<void()>> finishing;
    bool isFinishingOver = false;

    /// Taken before `inboxMutex` and `marksMutex`, never after.
    std::mutex storeMutex;
    Store store;
    /// The newest checkpoint written was dropped: the player's progress since the one before it is lost, and nothing
    /// that the game keeps only until a checkpoint holds it may be forgotten.
    bool isNewestCheckpointDropped = false;
    /// None for a store that is not kept.
    std::optional<LogMover> logMover;
    std::string apiKey;
    std::uint64_t seed;
    const Backlog backlog;

    /// Never held while the disk is in use, so that the main thread does not wait for it.
    std::mutex inboxMutex;
    std::deque<Checkpoint> checkpoints;
    struct KeptNewPlayer {
        std::shared_ptr<const NewPlayer> newPlayer;
        /// Whom a game that sent it was counted as, and when it came (milliseconds). Empty, and 0, for one that this
        /// process gave, which nothing pushes out.
        std::string caller;
        std::int64_t taken = 0;
    };
    /// By the digest of the installation id.
    std::map<std::string, KeptNewPlayer> newPlayers;
    std::shared_ptr<const NewPlayer> anyNewPlayer;
    bool isWriting = false;

    /// A request that waits for a stand-in's request of its game that has not been taken yet. It holds no thread.
    struct Waiting {
        std::int64_t sequence = 0;
        std::chrono::steady_clock::time_point deadline;
        std::function<void()> next;
        Reply reply;
        Request request;
    };

    /// Taken before `inboxMutex` and `errandsMutex`, never after.
    std::mutex marksMutex;
    std::condition_variable waitingChanged;
    /// How far the stand-in's own requests of each run of a game have come. They are also on disk, so that a server
    /// that was stopped still knows them.
    std::map<std::string, std::int64_t> marks;
    /// By run, in the order they came.
    std::map<std::string, std::deque<Waiting>> waiting;
    bool isPatienceOver = false;

    BackgroundThread writer;
    std::thread writing;
    std::vector<std::thread> finishers;
    std::thread patience;
};

}  // namespace Backend
