#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/Checkpoint.h"
#include "backend/store/Store.h"
#include "engine/base/BackgroundThread.h"
#include "engine/net/HttpRequest.h"

namespace Backend {

/// Stands in for the game server and the other remote services, inside the game's process or alone as
/// pellbrook-server for several games. What a caller may rely on:
///  - It trusts its players. It keeps the journal as it came, and takes each one's state from his game's own
///    checkpoints, which come through the CheckpointSink in the game's process, or as requests of the stand-in's own
///    (StandInPaths.h) from another.
///  - A checkpoint is on disk before any later request of its game is answered. While it cannot be written, they all
///    fail.
///  - A request is stored whole or not at all, and is answered only once it is on disk.
///  - Games never see each other's session, record or new player.
class Server : public CheckpointSink {
public:
    /// Throws a StoreError. The seed is that of the server's own chance, such as the neighbours' doings.
    explicit Server(const std::filesystem::path& databaseFile, std::uint64_t seed = 0);

    /// Made at random for each database.
    const std::string& ApiKey() const { return apiKey; }
    std::uint64_t Seed() const { return seed; }

    /// The request's address is its path and query. For any thread.
    HttpResponse Answer(const HttpRequest& request);

    /// An empty installation id gives what every installation without one of its own starts with.
    void SetNewPlayer(const std::string& installationId, Snapshot snapshot) override;
    void SetNewPlayer(Snapshot snapshot) { SetNewPlayer("", std::move(snapshot)); }
    void SubmitCheckpoint(Checkpoint checkpoint) override;
    bool SaveCheckpoints() override;

    /// Works on the store in a transaction, as a handler does, and returns once that is on disk. Throws a StoreError,
    /// or what the work threw. The work of the callers that come while the disk is busy is written in one transaction
    /// after, each part of it kept whole or not at all, so that many requests wait for the disk only once.
    void WithStore(const std::function<void(Store&)>& work);

private:
    HttpResponse Route(const HttpRequest& request);
    HttpResponse CallFunction(const HttpRequest& request, const std::string& name);
    HttpResponse TakeStandInRequest(const HttpRequest& request, const std::string& name);
    void TakeNewPlayer(const std::string& installation, const JsonValue& body);
    void TakeCheckpoint(Store& store, const HttpRequest& request, const JsonValue& body);
    std::optional<Snapshot> NewPlayerOf(const std::string& installation);
    void WaitForStandIn(const HttpRequest& request);
    void Advance(Store& store, const JsonValue& body);
    void WriteCheckpoints();
    void WriteInBackground();

    /// One caller's work, in the group that is written next.
    struct Share {
        const std::function<void(Store&)>* work = nullptr;
        std::exception_ptr failure;
        bool isDone = false;
    };
    void WriteGroup(const std::vector<Share*>& group);

    /// Taken before `storeMutex`, never after.
    std::mutex groupMutex;
    std::condition_variable groupWritten;
    std::vector<Share*> nextGroup;
    bool isGroupBeingWritten = false;

    /// Taken before `inboxMutex` and `marksMutex`, never after.
    std::mutex storeMutex;
    Store store;
    /// None for a store that is not kept.
    std::optional<LogMover> logMover;
    std::string apiKey;
    std::uint64_t seed;

    /// Never held while the disk is in use, so that the main thread does not wait for it.
    std::mutex inboxMutex;
    std::deque<Checkpoint> checkpoints;
    /// By the digest of the installation id.
    std::map<std::string, Snapshot> newPlayers;
    std::optional<Snapshot> anyNewPlayer;
    bool isWriting = false;

    std::mutex marksMutex;
    std::condition_variable marksMoved;
    /// How far the stand-in's own requests of each run of a game have come. They are also on disk, so that a server
    /// that was stopped still knows them.
    std::map<std::string, std::int64_t> marks;

    BackgroundThread writer;
};

}  // namespace Backend
