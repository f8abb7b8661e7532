#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "backend/store/Checkpoint.h"
#include "engine/base/BackgroundThread.h"

namespace Backend {

/// Hands a server in another process what the game would hand the one in its own: the new player and the
/// checkpoints, as requests of the stand-in's own (StandInPaths.h), in the order they were given, each until it is
/// taken. Its own calls are for the main thread; it sends on a thread of its own, which ends whenever it has nothing
/// left to send or has failed, and starts again with the next call.
class StandInClient : public CheckpointSink {
public:
    /// `serverUrl` is the game server's address, such as "http://192.168.1.20:8123/api/". The key may come later, as
    /// long as it comes before anything is given to send.
    StandInClient(std::string serverUrl, std::string apiKey);
    ~StandInClient() override;

    /// Asks the server for its API key. Waits for the answer; none when the server cannot be reached or gives none.
    static std::optional<std::string> FetchApiKey(const std::string& serverUrl);

    std::string ApiKey() const;
    void SetApiKey(std::string key);

    void SetNewPlayer(const std::string& installationId, Snapshot snapshot) override;
    void SubmitCheckpoint(Checkpoint checkpoint) override;
    /// Waits a few seconds at most. False too while the newest checkpoint that the server answered was refused: it is
    /// not sent again, since the server would refuse it again, but what it held is not kept.
    bool SaveCheckpoints() override;

    /// The query that any later request of the game adds to its address, "standIn=RUN.SEQUENCE", so that the server
    /// answers it only after all that was given here before. Empty while nothing has been given. Also sends again what
    /// an earlier failure left.
    std::string OrderQuery();

private:
    struct Outgoing {
        std::string name;
        JsonValue body;
        std::string installationId;
        std::string sessionToken;
    };

    void Enqueue(Outgoing outgoing);
    void StartSending();
    void SendInBackground();
    enum class Outcome { Taken, Refused, SendAgain };

    Outcome Send(const Outgoing& outgoing) const;

    std::string baseUrl;
    std::string pathPrefix;
    std::string apiKey;
    std::string run;

    mutable std::mutex mutex;
    std::condition_variable wereSent;
    std::deque<Outgoing> queue;
    std::int64_t lastSequence = 0;
    bool isSending = false;
    bool isNewestCheckpointRefused = false;

    BackgroundThread sender;
};

}  // namespace Backend
