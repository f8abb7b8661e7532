#include "backend/Server.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "backend/FunctionCalls.h"
#include "backend/Handlers.h"
#include "backend/StandInPaths.h"
#include "backend/neighbours/Neighbours.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

constexpr std::string_view kFunctionPath = "/api/";
constexpr int kApiKeyBytes = 20;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
/// How long a request waits for the stand-in's request that its game sent before it. The game tries again after.
constexpr auto kStandInPatience = std::chrono::seconds(5);
/// A game that has not been heard of for this long has surely ended.
constexpr std::int64_t kStandInRunsKeptMilliseconds = std::int64_t{7} * 24 * 60 * 60 * 1000;
/// New players that nobody has logged in as yet, and the size of each: a new player's record is a few kilobytes, and
/// anybody who has the key may send one. A game that logs in again sends its own once more.
constexpr std::size_t kNewPlayersKept = 256;
constexpr std::size_t kMaxNewPlayerBytes = std::size_t{256} << 10;

bool IsFunctionCall(const HttpRequest& request) {
    return request.method == "POST" && request.url.starts_with(kFunctionPath);
}

std::string PathOf(const HttpRequest& request) {
    return request.url.substr(0, request.url.find('?'));
}

bool IsStandInRequest(const std::string& name) {
    return name == StandInPaths::kNewPlayer || name == StandInPaths::kCheckpoint;
}

std::string FindOrMakeApiKey(Store& store) {
    if (!store.Get("server", "apiKey").IsString()) {
        store.Put("server", "apiKey", ToHex(Random::SecureBytes(kApiKeyBytes)));
    }
    return store.Get("server", "apiKey").AsString();
}

HttpResponse Unavailable(const HttpRequest& request) {
    return IsFunctionCall(request) ? Refusal(Errors::kUnavailable, "Try again later", kPlatformService).Response()
                                   : EmptyResponse(kUnavailable);
}

std::string DigestOfInstallation(std::string_view installationId) {
    return ToHex(Sha256("installation " + std::string(installationId)));
}

std::string InstallationOf(const HttpRequest& request) {
    return DigestOfInstallation(FindHeader(request.headers, "X-Installation-Id").value_or(""));
}

/// "RUN.SEQUENCE" from the query, if the request names one.
std::optional<std::pair<std::string, std::int64_t>> NamedStandIn(const HttpRequest& request) {
    const std::string key = std::string(StandInPaths::kOrderQuery) + "=";
    const std::size_t start = request.url.find(key, request.url.find('?'));
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::string value = request.url.substr(start + key.size(), request.url.find('&', start) - start - key.size());
    const std::size_t dot = value.rfind('.');
    const std::optional<JsonValue> sequence =
        dot == std::string::npos ? std::nullopt : JsonValue::TryParse(value.substr(dot + 1));
    if (!sequence || !sequence->IsInteger()) {
        throw Refusal(Errors::kBadParameter, "The stand-in's order is malformed");
    }
    return std::pair(value.substr(0, dot), sequence->AsInt64());
}

Snapshot SnapshotOf(const JsonValue& body) {
    if (!body["record"].IsString() || !body["publicInfo"].IsObject()) {
        throw Refusal(Errors::kBadParameter, "\"record\" or \"publicInfo\" is missing or of the wrong kind");
    }
    return {.record = body["record"].AsString(), .publicInfo = body["publicInfo"]};
}

/// Kept, a record that reads as no object would push out a good checkpoint, and once the good ones were gone nothing
/// of the player could be read.
void RequireReadableRecord(const Snapshot& snapshot) {
    const std::optional<JsonValue> record = JsonValue::TryParse(snapshot.record);
    if (!record || !record->IsObject()) {
        throw Refusal(Errors::kBadParameter, "\"record\" holds no object");
    }
}

}  // namespace

Server::Server(const std::filesystem::path& databaseFile, std::uint64_t seed) : store(databaseFile), seed(seed) {
    if (!databaseFile.empty()) {
        store.LeaveTheLogToAMover();
        logMover.emplace(databaseFile);
    }
    store.Transact([this] {
        apiKey = FindOrMakeApiKey(store);
        RunSeeds(store);
        if (this->seed != 0) {
            SetNeighboursSeed(store, this->seed);
        }
        store.Run("DELETE FROM stand_in_marks WHERE updated < ?",
                  {Clock::UtcNow().EpochMilliseconds() - kStandInRunsKeptMilliseconds});
        for (const Store::Row& row : store.Run("SELECT run, sequence FROM stand_in_marks")) {
            marks[row[0].AsString()] = row[1].AsInt64();
        }
    });
}

HttpResponse Server::Answer(const HttpRequest& request) {
    try {
        HttpResponse response = Route(request);
        response.status = response.status == 0 ? kOk : response.status;
        return response;
    } catch (const Refusal& refusal) {
        return IsFunctionCall(request) ? refusal.Response() : JsonResponse(refusal.Record(), kBadRequest);
    } catch (const StoreError& error) {
        Log::Warning("The backend cannot use its database: {}", error.what());
    } catch (const std::exception& error) {
        Log::Failure("The backend failed to answer {}: {}", PathOf(request), error.what());
    }
    return Unavailable(request);
}

HttpResponse Server::Route(const HttpRequest& request) {
    const std::string path = PathOf(request);
    const std::string name = path.starts_with(kFunctionPath) ? path.substr(kFunctionPath.size()) : "";
    if (request.method == "GET" && name == StandInPaths::kSettings) {
        return JsonResponse(JsonValue::Object({{"apiKey", apiKey}}));
    }
    HttpResponse response = EmptyResponse(kNotFound);
    if (const Service* service = FindService(request)) {
        WithStore([&](Store&) { response = (*service)(store, request); });
        return response;
    }
    if (!IsFunctionCall(request)) {
        return response;
    }
    if (!SecretsEqual(FindHeader(request.headers, "X-API-Key").value_or(""), apiKey)) {
        throw Refusal(Errors::kWrongApiKey, "The API key is wrong", kPlatformService);
    }
    if (IsStandInRequest(name)) {
        return TakeStandInRequest(request, name);
    }
    WaitForStandIn(request);
    return CallFunction(request, name);
}

HttpResponse Server::CallFunction(const HttpRequest& request, const std::string& name) {
    // What needs no store is done before and after, while others use it.
    const JsonValue parameters = ReadParameters(request);
    const std::optional<Snapshot> start = NewPlayerOf(InstallationOf(request));
    HttpResponse response = JsonResponse(JsonValue::Object());
    WithStore([&](Store&) { response.body = Backend::CallFunction(store, name, request, parameters, start); });
    return response;
}

std::optional<Snapshot> Server::NewPlayerOf(const std::string& installation) {
    const std::lock_guard inbox(inboxMutex);
    const auto found = newPlayers.find(installation);
    return found == newPlayers.end() ? anyNewPlayer : std::optional(found->second);
}

HttpResponse Server::TakeStandInRequest(const HttpRequest& request, const std::string& name) {
    const JsonValue body = JsonValue::TryParse(request.body).value_or(nullptr);
    if (!body["run"].IsString() || !body["sequence"].IsInteger()) {
        throw Refusal(Errors::kBadParameter, "\"run\" or \"sequence\" is missing or of the wrong kind");
    }
    const std::string installation = InstallationOf(request);
    if (name == StandInPaths::kNewPlayer) {
        TakeNewPlayer(installation, body);
    }
    WithStore([&](Store&) {
        if (name == StandInPaths::kCheckpoint) {
            TakeCheckpoint(store, request, body);
        }
        Advance(store, body);
    });
    {
        const std::lock_guard lock(marksMutex);
        std::int64_t& mark = marks[body["run"].AsString()];
        mark = std::max(mark, body["sequence"].AsInt64());
    }
    marksMoved.notify_all();
    return JsonResponse(JsonValue::Object());
}

void Server::TakeNewPlayer(const std::string& installation, const JsonValue& body) {
    Snapshot snapshot = SnapshotOf(body);
    if (snapshot.record.size() + snapshot.publicInfo.ToString().size() > kMaxNewPlayerBytes) {
        throw Refusal(Errors::kTooLarge, "A new player's record is far too large");
    }
    RequireReadableRecord(snapshot);
    const std::lock_guard inbox(inboxMutex);
    if (newPlayers.size() >= kNewPlayersKept && !newPlayers.contains(installation)) {
        newPlayers.erase(newPlayers.begin());
    }
    newPlayers[installation] = std::move(snapshot);
}

void Server::TakeCheckpoint(Store& store, const HttpRequest& request, const JsonValue& body) {
    const std::optional<std::string> token = FindHeader(request.headers, "X-Session-Token");
    std::optional<Player> player = token ? Player::FindByToken(store, *token) : std::nullopt;
    if (!player) {
        throw Refusal(Errors::kInvalidSessionToken, "The session token is unknown");
    }
    const Snapshot snapshot = SnapshotOf(body);
    RequireReadableRecord(snapshot);
    std::vector<std::string> batches;
    for (const JsonValue& digest : body["batches"].Items()) {
        if (!digest.IsString()) {
            throw Refusal(Errors::kBadParameter, "\"batches\" is missing or of the wrong kind");
        }
        batches.push_back(digest.AsString());
    }
    if (body["sessionId"].IsInteger() && body["sessionId"].AsInt64() == player->SessionId()) {
        player->AddCheckpoint(batches, snapshot);
    }
}

void Server::Advance(Store& store, const JsonValue& body) {
    store.Run("REPLACE INTO stand_in_marks VALUES (?, ?, ?)",
              {body["run"], body["sequence"], Clock::UtcNow().EpochMilliseconds()});
}

void Server::WaitForStandIn(const HttpRequest& request) {
    const std::optional<std::pair<std::string, std::int64_t>> named = NamedStandIn(request);
    if (!named) {
        return;
    }
    std::unique_lock lock(marksMutex);
    const bool hasCome = marksMoved.wait_for(lock, kStandInPatience, [&] {
        const auto found = marks.find(named->first);
        return found != marks.end() && found->second >= named->second;
    });
    if (!hasCome) {
        throw Refusal(Errors::kUnavailable, "The game's checkpoint has not come yet", kPlatformService);
    }
}

void Server::SetNewPlayer(const std::string& installationId, Snapshot snapshot) {
    const std::lock_guard inbox(inboxMutex);
    if (installationId.empty()) {
        anyNewPlayer = std::move(snapshot);
    } else {
        newPlayers[DigestOfInstallation(installationId)] = std::move(snapshot);
    }
}

void Server::SubmitCheckpoint(Checkpoint checkpoint) {
    std::unique_lock inbox(inboxMutex);
    checkpoints.push_back(std::move(checkpoint));
    if (!std::exchange(isWriting, true)) {
        inbox.unlock();
        writer.Start([this] { WriteInBackground(); });
    }
}

void Server::WriteInBackground() {
    while (true) {
        const bool wereWritten = SaveCheckpoints();
        const std::lock_guard inbox(inboxMutex);
        // After a failure, the next request or checkpoint tries again.
        if (!wereWritten || checkpoints.empty()) {
            isWriting = false;
            return;
        }
    }
}

bool Server::SaveCheckpoints() {
    try {
        const std::lock_guard lock(storeMutex);
        WriteCheckpoints();
        return true;
    } catch (const StoreError& error) {
        Log::Warning("The player's progress cannot be saved: {}", error.what());
        return false;
    }
}

void Server::WithStore(const std::function<void(Store&)>& work) {
    Share mine{.work = &work};
    std::unique_lock lock(groupMutex);
    nextGroup.push_back(&mine);
    while (!mine.isDone) {
        if (isGroupBeingWritten) {
            groupWritten.wait(lock);
            continue;
        }
        // This caller writes the group that has gathered, its own work with it, while the next one gathers.
        const std::vector<Share*> group = std::exchange(nextGroup, {});
        isGroupBeingWritten = true;
        lock.unlock();
        WriteGroup(group);
        lock.lock();
        for (Share* share : group) {
            share->isDone = true;
        }
        isGroupBeingWritten = false;
        groupWritten.notify_all();
    }
    if (mine.failure) {
        std::rethrow_exception(mine.failure);
    }
}

void Server::WriteGroup(const std::vector<Share*>& group) {
    try {
        const std::lock_guard lock(storeMutex);
        WriteCheckpoints();
        store.Transact([&] {
            for (Share* share : group) {
                try {
                    store.Transact([&] { (*share->work)(store); });
                } catch (...) {
                    share->failure = std::current_exception();
                    if (!store.IsInTransaction()) {
                        throw StoreError("the database has dropped the work of several requests");
                    }
                }
            }
        });
    } catch (...) {
        // Nothing of the group is kept, not even what went well.
        for (Share* share : group) {
            share->failure = std::current_exception();
        }
    }
}

void Server::WriteCheckpoints() {
    std::unique_lock inbox(inboxMutex);
    while (!checkpoints.empty()) {
        // It stays in the inbox until it is safe. Adding to a deque moves nothing, and only this takes from it.
        const Checkpoint& oldest = checkpoints.front();
        inbox.unlock();
        store.Transact([&] {
            std::optional<Player> player = Player::FindByToken(store, oldest.sessionToken);
            if (player && player->SessionId() == oldest.sessionId) {
                player->AddCheckpoint(oldest.batches, oldest.snapshot);
            }
        });
        inbox.lock();
        checkpoints.pop_front();
    }
}

}  // namespace Backend
