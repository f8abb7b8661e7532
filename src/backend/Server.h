#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "backend/store/Checkpoint.h"
#include "backend/store/Store.h"
#include "engine/base/BackgroundThread.h"
#include "engine/net/HttpRequest.h"

namespace Backend {

/// Stands in for the game server and the other remote services. What a caller may rely on:
///  - It trusts its player. It keeps the journal as it came, and takes his state from the game's own checkpoints.
///  - A checkpoint is on disk before any later request is answered. While it cannot be written, they all fail.
///  - A request is stored whole or not at all.
class Server {
public:
    /// Throws a StoreError.
    explicit Server(const std::filesystem::path& databaseFile);

    /// Made at random for each database.
    const std::string& ApiKey() const { return apiKey; }

    /// The request's address is its path and query. For any thread.
    HttpResponse Answer(const HttpRequest& request);

    void SetNewPlayer(Snapshot snapshot);
    /// Returns at once. One from a session that has ended is dropped.
    void SubmitCheckpoint(Checkpoint checkpoint);
    /// Waits until all that were submitted are on disk. False, with a warning, when they cannot be written.
    bool SaveCheckpoints();

    /// Works on the store in a transaction, as a handler does. Throws a StoreError.
    void WithStore(const std::function<void(Store&)>& work);

private:
    HttpResponse Route(const HttpRequest& request);
    void WriteCheckpoints();
    void WriteInBackground();

    /// Taken before `inboxMutex`, never after.
    std::mutex storeMutex;
    Store store;
    std::string apiKey;

    /// Never held while the disk is in use, so that the main thread does not wait for it.
    std::mutex inboxMutex;
    std::deque<Checkpoint> checkpoints;
    std::optional<Snapshot> newPlayer;
    bool isWriting = false;

    BackgroundThread writer;
};

}  // namespace Backend
