/*
 * Queues the new player and the checkpoints as JSON requests and posts them one at a time, oldest
 * first, from a background thread. Enqueue numbers an entry, StartSending starts the thread unless
 * one is at work, and SendInBackground removes the front entry only once Send calls it taken or
 * refused. After a failure the entry stays in front and the thread ends, until Enqueue,
 * SaveCheckpoints or OrderQuery starts it again. `mutex` guards the queue, the flags, the last
 * number and the key; the address and the run are fixed by the constructor and read without it.
 */
#include "backend/StandInClient.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <utility>

#include "backend/Handlers.h"
#include "backend/StandInPaths.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr int kRunBytes = 16;
constexpr int kConnectSeconds = 3;
constexpr int kAnswerSeconds = 15;
// Shorter than kAnswerSeconds, so SaveCheckpoints can give up while a request is still under way;
// that request goes on regardless.
constexpr auto kSavePatience = std::chrono::seconds(8);
using HttpStatus::kOk;
/// A refusal that sending the same again would not change: the key is wrong, the session has ended.
constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;

/// "http://host:port" and "/api/" from "http://host:port/api/".
std::pair<std::string, std::string> SplitAddress(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    const std::size_t pathStart = url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    if (pathStart == std::string::npos) {
        return {url, "/"};
    }
    // The path is kept as it stands and request names are appended to it directly, so it has to
    // end with a slash.
    return {url.substr(0, pathStart), url.substr(pathStart)};
}

httplib::Client ClientFor(const std::string& baseUrl) {
    httplib::Client client(baseUrl);
    client.set_connection_timeout(kConnectSeconds);
    client.set_read_timeout(kAnswerSeconds);
    client.set_write_timeout(kAnswerSeconds);
    // A home network's server names no proxy, and a proxy would see the session's token.
    return client;
}

JsonValue SnapshotBody(const Snapshot& snapshot) {
    return JsonValue::Object({{"record", snapshot.record}, {"publicInfo", snapshot.publicInfo}});
}

}  // namespace

StandInClient::StandInClient(std::string serverUrl, std::string apiKey)
    : apiKey(std::move(apiKey)), run(ToHex(Random::SecureBytes(kRunBytes))) {
    std::tie(baseUrl, pathPrefix) = SplitAddress(serverUrl);
}

// The sending loop looks for the stop between two requests, so what is still queued then is not
// sent. Whoever needs it delivered calls SaveCheckpoints first.
StandInClient::~StandInClient() {
    sender.Stop();
}

std::optional<std::string> StandInClient::FetchApiKey(const std::string& serverUrl) {
    const auto [base, prefix] = SplitAddress(serverUrl);
    httplib::Client client = ClientFor(base);
    const httplib::Result result = client.Get(prefix + std::string(StandInPaths::kSettings));
    if (!result || result->status != kOk) {
        return std::nullopt;
    }
    const JsonValue answer = JsonValue::TryParse(result->body).value_or(nullptr);
    return answer["apiKey"].AsOptionalString();
}

std::string StandInClient::ApiKey() const {
    const std::lock_guard lock(mutex);
    return apiKey;
}

// Send reads the key afresh for each attempt, so a new key also holds for entries queued before
// it.
void StandInClient::SetApiKey(std::string key) {
    const std::lock_guard lock(mutex);
    apiKey = std::move(key);
}

void StandInClient::SetNewPlayer(const std::string& installationId, Snapshot snapshot) {
    Enqueue({.name = std::string(StandInPaths::kNewPlayer),
             .body = SnapshotBody(snapshot),
             .installationId = installationId});
}

void StandInClient::SubmitCheckpoint(Checkpoint checkpoint) {
    JsonValue body = SnapshotBody(checkpoint.snapshot);
    body.Set("sessionId", checkpoint.sessionId);
    body.Set("batches", JsonValue::Array({checkpoint.batches.begin(), checkpoint.batches.end()}));
    Enqueue({.name = std::string(StandInPaths::kCheckpoint),
             .body = std::move(body),
             .sessionToken = std::move(checkpoint.sessionToken)});
}

bool StandInClient::SaveCheckpoints() {
    StartSending();
    std::unique_lock lock(mutex);
    // Ends early when the thread has given up, so that an unreachable server does not cost the
    // full patience. Entries may then be left, which is why the queue is looked at again below.
    if (!wereSent.wait_for(lock, kSavePatience, [this] { return queue.empty() || !isSending; })) {
        Log::Warning("The player's progress has not reached the server yet");
    }
    return queue.empty() && !isNewestCheckpointRefused;
}

std::string StandInClient::OrderQuery() {
    StartSending();
    const std::lock_guard lock(mutex);
    // Numbers start at 1, so 0 means that nothing was given. After three entries the query ends in
    // ".3", even if some of them are still queued.
    return lastSequence == 0 ? "" : fmt::format("{}={}.{}", StandInPaths::kOrderQuery, run, lastSequence);
}

void StandInClient::Enqueue(Outgoing outgoing) {
    {
        // Numbering and queueing share one lock, so the queue's order is the order of the numbers.
        // It is released before StartSending, which locks the same mutex.
        const std::lock_guard lock(mutex);
        outgoing.body.Set("run", run);
        outgoing.body.Set("sequence", ++lastSequence);
        queue.push_back(std::move(outgoing));
    }
    StartSending();
}

void StandInClient::StartSending() {
    {
        const std::lock_guard lock(mutex);
        // The flag is set only when the queue holds something, and only the caller that finds it
        // false starts the thread, so two never send at once.
        if (queue.empty() || std::exchange(isSending, true)) {
            return;
        }
    }
    sender.Start([this] { SendInBackground(); });
}

void StandInClient::SendInBackground() {
    while (true) {
        std::unique_lock lock(mutex);
        // The empty queue is seen and the flag cleared under one lock: an entry added before is
        // still sent by this loop, and one added after finds the flag false and starts a new one.
        if (queue.empty() || sender.IsStopRequested()) {
            isSending = false;
            wereSent.notify_all();
            return;
        }
        // Only this thread takes from the queue, and adding to a deque moves nothing.
        const Outgoing& oldest = queue.front();
        // Send takes the mutex itself through ApiKey, so holding it here would deadlock; it would
        // also make the main thread wait for the network.
        lock.unlock();
        const Outcome outcome = Send(oldest);
        lock.lock();
        if (outcome == Outcome::SendAgain) {
            // The game's next request to the server starts it again.
            isSending = false;
            wereSent.notify_all();
            return;
        }
        // Has to come before the pop, which destroys what `oldest` refers to. A new player's
        // outcome leaves the flag alone, and a later checkpoint that is taken clears it.
        if (oldest.name == StandInPaths::kCheckpoint) {
            isNewestCheckpointRefused = outcome == Outcome::Refused;
        }
        queue.pop_front();
        wereSent.notify_all();
    }
}

StandInClient::Outcome StandInClient::Send(const Outgoing& outgoing) const {
    httplib::Client client = ClientFor(baseUrl);
    httplib::Headers headers = {{"X-API-Key", ApiKey()}};
    if (!outgoing.installationId.empty()) {
        headers.emplace("X-Installation-Id", outgoing.installationId);
    }
    if (!outgoing.sessionToken.empty()) {
        headers.emplace("X-Session-Token", outgoing.sessionToken);
    }
    const httplib::Result result =
        client.Post(pathPrefix + outgoing.name, headers, outgoing.body.ToString(), "application/json");
    // No answer does not mean that the server got nothing: after a timeout the same body goes out
    // again, with the same run and sequence.
    if (!result || result->status >= kFirstServerError) {
        return Outcome::SendAgain;
    }
    // The server's own trouble, such as a full disk, passes.
    const JsonValue answer = JsonValue::TryParse(result->body).value_or(nullptr);
    const JsonValue& error = answer["error"];
    if (error["errorCode"] == JsonValue(Errors::kUnavailable)) {
        return Outcome::SendAgain;
    }
    // An error comes in the body of a 200, as the functions' do, or as a 4xx of its own.
    if (result->status >= kFirstClientError || error.IsObject()) {
        Log::Warning("The server refused the game's {}: {} {}", outgoing.name, result->status,
                     error["errorCode"].AsInt(answer["errorCode"].AsInt()));
        return Outcome::Refused;
    }
    return Outcome::Taken;
}

}  // namespace Backend
