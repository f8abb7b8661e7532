#include "backend/Server.h"

#include <utility>

#include "backend/FunctionCalls.h"
#include "backend/Handlers.h"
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

bool IsFunctionCall(const HttpRequest& request) {
    return request.method == "POST" && request.url.starts_with(kFunctionPath);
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

}  // namespace

Server::Server(const std::filesystem::path& databaseFile) : store(databaseFile) {
    store.Transact([this] {
        apiKey = FindOrMakeApiKey(store);
        RunSeeds(store);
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
        Log::Warning("The local backend cannot use its database: {}", error.what());
    } catch (const std::exception& error) {
        Log::Failure("The local backend failed to answer {}: {}", request.url, error.what());
    }
    return Unavailable(request);
}

HttpResponse Server::Route(const HttpRequest& request) {
    HttpResponse response = EmptyResponse(kNotFound);
    if (const Service* service = FindService(request)) {
        WithStore([&](Store&) { response = (*service)(store, request); });
    } else if (IsFunctionCall(request)) {
        if (!SecretsEqual(FindHeader(request.headers, "X-API-Key").value_or(""), apiKey)) {
            throw Refusal(Errors::kWrongApiKey, "The API key is wrong", kPlatformService);
        }
        std::unique_lock inbox(inboxMutex);
        const std::optional<Snapshot> start = newPlayer;
        inbox.unlock();
        const std::string name = request.url.substr(kFunctionPath.size());
        WithStore([&](Store&) { response = JsonResponse(CallFunction(store, name, request, start)); });
    }
    return response;
}

void Server::SetNewPlayer(Snapshot snapshot) {
    const std::lock_guard inbox(inboxMutex);
    newPlayer = std::move(snapshot);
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
    const std::lock_guard lock(storeMutex);
    WriteCheckpoints();
    store.Transact([&] { work(store); });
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
