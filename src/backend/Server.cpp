#include "backend/Server.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include "backend/FunctionCalls.h"
#include "backend/Handlers.h"
#include "backend/StandInPaths.h"
#include "backend/functions/platforms/Newcomers.h"
#include "backend/neighbours/Neighbours.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr std::string_view kFunctionPath = "/api/";
constexpr int kApiKeyBytes = 20;
using HttpStatus::kBadRequest;
using HttpStatus::kNotFound;
using HttpStatus::kOk;
using HttpStatus::kUnavailable;
/// How long a request waits for the stand-in's request that its game sent before it. The game tries again after.
constexpr auto kStandInPatience = std::chrono::seconds(5);
/// A game that has not been heard of for this long has surely ended.
constexpr std::int64_t kStandInRunsKeptMilliseconds = std::int64_t{7} * 24 * 60 * 60 * 1000;
/// New players that nobody has logged in as yet, and the size of each: a new player's record is a few kilobytes, and
/// anybody who has the key may send one. A game that logs in again sends its own once more. The games of one address
/// send as many an hour at most as the newcomers that the stand-ins make for it.
constexpr std::size_t kNewPlayersKept = 256;
constexpr std::size_t kMaxNewPlayerBytes = std::size_t{256} << 10;
/// What others see of a player goes into every friend bar that lists him, hundreds at once: a game's is a few
/// kilobytes, his name, level and looks.
constexpr std::size_t kMostPublicInfoBytes = std::size_t{16} << 10;
/// What the writer writes at most in one transaction, and waits for the disk for once: a busy disk that takes a
/// second to sync then still keeps up with thousands of players.
constexpr std::size_t kGroupBytes = std::size_t{16} << 20;
/// The threads that answer what the writer has written: making an answer's text takes far less than writing it.
constexpr int kFinishers = 2;
/// What a session may ask while the writer is behind.
constexpr double kRequestsASecond = 10;
constexpr double kMostRequestsAtOnce = 20;
/// The allowances of that many sessions and addresses at most are kept, and as many sessions that answers vouched for.
constexpr std::size_t kMostAllowances = 100'000;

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

/// Whom the game's own new player, and a request that no session vouches for while the writer is behind, are counted
/// as: the callers of one address, or of one IPv6 /64, together, as the newcomers that the stand-ins make for them are.
std::string CallerOf(const HttpRequest& request) {
    return "address " + Newcomers::CountedAs(request.peer);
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

/// A refusal of a session that has ended, or of a token that names none.
bool IsEndedSession(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return refusal.ErrorCode() == Errors::kInvalidSession || refusal.ErrorCode() == Errors::kInvalidSessionToken;
    } catch (...) {
        return false;
    }
}

HttpResponse Succeeded(HttpResponse response) {
    response.status = response.status == 0 ? kOk : response.status;
    return response;
}

/// What a request that failed is answered.
HttpResponse Failed(const HttpRequest& request, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return IsFunctionCall(request) ? refusal.Response() : JsonResponse(refusal.Record(), kBadRequest);
    } catch (const StoreError& error) {
        Log::Warning("The backend cannot use its database: {}", error.what());
    } catch (const std::exception& error) {
        Log::Failure("The backend failed to answer {}: {}", PathOf(request), error.what());
    } catch (...) {
        Log::Failure("The backend failed to answer {}", PathOf(request));
    }
    return Unavailable(request);
}

/// Replies with what `answer` makes of the work once it is on disk, or with its failure.
std::function<void(std::exception_ptr)> Done(std::shared_ptr<const HttpRequest> request, Server::Reply reply,
                                             std::function<HttpResponse()> answer) {
    return [request = std::move(request), reply = std::move(reply),
            answer = std::move(answer)](const std::exception_ptr& failure) {
        if (failure) {
            return reply(Failed(*request, failure));
        }
        HttpResponse response;
        try {
            response = Succeeded(answer());
        } catch (...) {
            response = Failed(*request, std::current_exception());
        }
        reply(std::move(response));
    };
}

/// What a request brings to the group that the writer writes at once. Even a small one has some weight, so that a
/// great many of them are bounded too.
std::size_t BytesOf(const HttpRequest& request) {
    constexpr std::size_t kEveryRequestBytes = 1024;
    return request.body.size() + kEveryRequestBytes;
}

}  // namespace

Server::Server(const std::filesystem::path& databaseFile, std::uint64_t seed, Backlog backlog)
    : store(databaseFile), seed(seed), backlog(backlog) {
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
    writing = std::thread([this] { Write(); });
    for (int index = 0; index < kFinishers; ++index) {
        finishers.emplace_back([this] { Finish(); });
    }
    patience = std::thread([this] { BePatient(); });
}

Server::~Server() {
    {
        // What still waits for its game's checkpoint is told to try again.
        const std::lock_guard lock(marksMutex);
        isPatienceOver = true;
    }
    waitingChanged.notify_all();
    patience.join();
    {
        const std::lock_guard lock(errandsMutex);
        isClosing = true;
    }
    errandsCame.notify_all();
    writing.join();
    WriteDownUses();
    {
        const std::lock_guard lock(finishingMutex);
        isFinishingOver = true;
    }
    finishingCame.notify_all();
    for (std::thread& finisher : finishers) {
        finisher.join();
    }
}

void Server::WriteDownUses() {
    try {
        const std::lock_guard lock(storeMutex);
        store.Transact([this] { Player::WriteDownUses(store); });
    } catch (const StoreError& error) {
        Log::Warning("The sessions' last uses cannot be saved: {}", error.what());
    }
}

void Server::Answer(HttpRequest request, Reply reply) {
    const Request shared = std::make_shared<const HttpRequest>(std::move(request));
    try {
        Route(shared, reply);
    } catch (...) {
        reply(Failed(*shared, std::current_exception()));
    }
}

HttpResponse Server::Answer(const HttpRequest& request) {
    const auto answered = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> answer = answered->get_future();
    Answer(request, [answered](HttpResponse response) { answered->set_value(std::move(response)); });
    return answer.get();
}

void Server::Route(const Request& request, const Reply& reply) {
    const std::string path = PathOf(*request);
    const std::string name = path.starts_with(kFunctionPath) ? path.substr(kFunctionPath.size()) : "";
    if (request->method == "GET" && name == StandInPaths::kSettings) {
        return reply(Succeeded(JsonResponse(JsonValue::Object({{"apiKey", apiKey}}))));
    }
    if (const ServiceReader* service = FindService(*request)) {
        try {
            Admit(*request);
        } catch (const Refusal&) {
            return reply(Unavailable(*request));
        }
        // Read here, so that the writer gets only what the service can use.
        ServiceWork read = (*service)(*request);
        if (!read.inStore) {
            return reply(Succeeded(std::move(read.answer)));
        }
        const auto response = std::make_shared<HttpResponse>();
        return Hand({.work = [inStore = std::move(read.inStore), request,
                              response](Store& store) { *response = inStore(store); },
                     .done = Done(request, reply, [response] { return std::move(*response); }),
                     .bytes = BytesOf(*request)});
    }
    if (!IsFunctionCall(*request)) {
        return reply(EmptyResponse(kNotFound));
    }
    if (!SecretsEqual(FindHeader(request->headers, "X-API-Key").value_or(""), apiKey)) {
        throw Refusal(Errors::kWrongApiKey, "The API key is wrong", kPlatformService);
    }
    Admit(*request);
    if (IsStandInRequest(name)) {
        return TakeStandInRequest(request, name, reply);
    }
    // What needs no store is done before and after, while the writer writes others.
    auto parameters = std::make_shared<const JsonValue>(ReadParameters(*request));
    AfterStandIn(
        request, [this, request, name, parameters, reply] { CallFunction(request, name, parameters, reply); }, reply);
}

void Server::CallFunction(const Request& request, const std::string& name, std::shared_ptr<const JsonValue> parameters,
                          const Reply& reply) {
    // The game's new player may have come with the stand-in's request that this one waited for.
    // Shared, not copied: a new player's record is as large as a town.
    std::shared_ptr<const NewPlayer> start = NewPlayerOf(InstallationOf(*request));
    auto answer = std::make_shared<FunctionAnswer>();
    auto answered = Done(request, reply, [this, answer] {
        NoteCheckedSession(answer->session);
        HttpResponse response = JsonResponse(JsonValue::Object());
        response.body = AnswerText(std::move(*answer));
        return response;
    });
    Hand({.work = [request, name, parameters = std::move(parameters), start, answer](
                      Store& store) { *answer = Backend::CallFunction(store, name, *request, *parameters, *start); },
          .done =
              [this, request, answered = std::move(answered)](const std::exception_ptr& failure) {
                  if (failure && IsEndedSession(failure)) {
                      ForgetSession(*request);
                  }
                  answered(failure);
              },
          .bytes = BytesOf(*request)});
}

void Server::Admit(const HttpRequest& request) {
    const std::size_t waiting = waitingBytes.load();
    if (waiting + BytesOf(request) > backlog.most) {
        throw Refusal(Errors::kUnavailable, "The server is busy: try again in a moment", kPlatformService);
    }
    if (waiting < backlog.behind) {
        return;
    }
    const std::optional<std::string> token = FindHeader(request.headers, "X-Session-Token");
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const std::lock_guard lock(allowancesMutex);
    // A token that no answer has vouched for counts for nothing: each made-up one would bring an allowance of its own,
    // and so would each address of one IPv6 /64.
    const auto session = token ? checkedSessions.find(*token) : checkedSessions.end();
    const std::string key = session != checkedSessions.end() ? "player " + session->second : CallerOf(request);
    if (allowances.size() >= kMostAllowances && !allowances.contains(key)) {
        allowances.clear();
    }
    auto [found, isNew] = allowances.try_emplace(key, Allowance{.requests = kMostRequestsAtOnce, .counted = now});
    Allowance& allowance = found->second;
    // A clock that was set back gives back nothing for the time between.
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, now - allowance.counted)) / 1000.0;
    allowance.requests = std::min(kMostRequestsAtOnce, allowance.requests + seconds * kRequestsASecond);
    allowance.counted = now;
    if (allowance.requests < 1) {
        throw Refusal(Errors::kUnavailable, "The session asks too often while the server is busy", kPlatformService);
    }
    allowance.requests -= 1;
}

void Server::NoteCheckedSession(const std::optional<std::pair<std::string, std::string>>& session) {
    if (!session) {
        return;
    }
    const auto& [token, player] = *session;
    const std::lock_guard lock(allowancesMutex);
    if (checkedSessions.size() >= kMostAllowances && !checkedSessions.contains(token)) {
        checkedSessions.clear();
        sessionsOfPlayers.clear();
    }
    // A player has one session: a log-in has ended the one before, whose token now counts for nothing.
    std::string& current = sessionsOfPlayers[player];
    if (current != token) {
        checkedSessions.erase(current);
        current = token;
    }
    checkedSessions[token] = player;
}

void Server::ForgetSession(const HttpRequest& request) {
    const std::optional<std::string> token = FindHeader(request.headers, "X-Session-Token");
    if (!token) {
        return;
    }
    const std::lock_guard lock(allowancesMutex);
    const auto found = checkedSessions.find(*token);
    if (found == checkedSessions.end()) {
        return;
    }
    if (const auto current = sessionsOfPlayers.find(found->second);
        current != sessionsOfPlayers.end() && current->second == *token) {
        sessionsOfPlayers.erase(current);
    }
    checkedSessions.erase(found);
}

std::shared_ptr<const Server::NewPlayer> Server::NewPlayerOf(const std::string& installation) {
    static const auto kNone = std::make_shared<const NewPlayer>();
    const std::lock_guard inbox(inboxMutex);
    const auto found = newPlayers.find(installation);
    const std::shared_ptr<const NewPlayer>& newPlayer =
        found == newPlayers.end() ? anyNewPlayer : found->second.newPlayer;
    return newPlayer ? newPlayer : kNone;
}

void Server::TakeStandInRequest(const Request& request, const std::string& name, const Reply& reply) {
    const JsonValue body = JsonValue::TryParse(request->body).value_or(nullptr);
    if (!body["run"].IsString() || !body["sequence"].IsInteger()) {
        throw Refusal(Errors::kBadParameter, "\"run\" or \"sequence\" is missing or of the wrong kind");
    }
    const std::string installation = InstallationOf(*request);
    std::shared_ptr<const NewPlayer> newPlayer;
    if (name == StandInPaths::kNewPlayer) {
        newPlayer = ReadNewPlayer(body);
    }
    // Read, checked and packed here: a town is tens of kilobytes, and the writer has others to write meanwhile.
    std::shared_ptr<const SentCheckpoint> checkpoint;
    if (name == StandInPaths::kCheckpoint) {
        checkpoint = std::make_shared<const SentCheckpoint>(ReadCheckpoint(*request, body));
    }
    const std::string run = body["run"].AsString();
    const std::int64_t sequence = body["sequence"].AsInt64();
    // A dropped checkpoint, or a new player past his caller's allowance, still lets the requests that came after it go
    // on, so that a game whose player is known logs in, but its game is told.
    auto isDropped = std::make_shared<bool>(false);
    auto refusal = std::make_shared<std::optional<Refusal>>();
    Hand({.work =
              [this, checkpoint, newPlayer, installation, caller = CallerOf(*request), run, sequence, isDropped,
               refusal](Store& store) {
                  if (checkpoint) {
                      *isDropped = !TakeCheckpoint(store, *checkpoint);
                  }
                  if (newPlayer) {
                      try {
                          TakeNewPlayer(installation, caller, newPlayer, Newcomers::AnHour(store));
                      } catch (const Refusal& refused) {
                          *refusal = refused;
                      }
                  }
                  // In its own row, which a replacement would move to the end, writing the index too.
                  store.Run(
                      "INSERT INTO stand_in_marks VALUES (?, ?, ?) ON CONFLICT (run) DO UPDATE SET "
                      "sequence = excluded.sequence, updated = excluded.updated",
                      {run, sequence, Clock::UtcNow().EpochMilliseconds()});
              },
          .done = Done(request, reply,
                       [this, request, run, sequence, isDropped, refusal] {
                           if (*isDropped) {
                               ForgetSession(*request);
                           }
                           const std::lock_guard lock(marksMutex);
                           std::int64_t& mark = marks[run];
                           mark = std::max(mark, sequence);
                           GoOnAfter(run);
                           if (*refusal) {
                               return (*refusal)->Response();
                           }
                           return *isDropped ? Refusal(Errors::kInvalidSession,
                                                       "The session has ended: the checkpoint is dropped")
                                                   .Response()
                                             : JsonResponse(JsonValue::Object());
                       }),
          .bytes = BytesOf(*request)});
}

std::shared_ptr<const Server::NewPlayer> Server::ReadNewPlayer(const JsonValue& body) {
    Snapshot snapshot = SnapshotOf(body);
    if (snapshot.record.size() + snapshot.publicInfo.ToString().size() > kMaxNewPlayerBytes) {
        throw Refusal(Errors::kTooLarge, "A new player's record is far too large");
    }
    RequireReadableRecord(snapshot);
    return std::make_shared<const NewPlayer>(std::move(snapshot));
}

void Server::TakeNewPlayer(const std::string& installation, const std::string& caller,
                           std::shared_ptr<const NewPlayer> newPlayer, int allowance) {
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const auto isRecent = [now](const KeptNewPlayer& kept) {
        return !kept.caller.empty() && now - kept.taken < Newcomers::kHourMilliseconds;
    };
    const std::lock_guard inbox(inboxMutex);
    // A game that logs in again sends its own once more.
    if (const auto found = newPlayers.find(installation); found != newPlayers.end()) {
        found->second = {.newPlayer = std::move(newPlayer), .caller = caller, .taken = now};
        return;
    }
    std::size_t sent = 0;
    std::size_t recentOfCaller = 0;
    auto oldest = newPlayers.end();
    for (auto kept = newPlayers.begin(); kept != newPlayers.end(); ++kept) {
        if (kept->second.caller.empty()) {
            continue;
        }
        ++sent;
        recentOfCaller += kept->second.caller == caller && isRecent(kept->second) ? 1 : 0;
        if (oldest == newPlayers.end() || kept->second.taken < oldest->second.taken) {
            oldest = kept;
        }
    }
    if (recentOfCaller >= static_cast<std::size_t>(std::max(allowance, 0))) {
        throw Refusal(
            Errors::kNotAllowed,
            fmt::format("No more than {} new players an hour are kept for the games of one address", allowance));
    }
    // Only one that counts for nobody's hour any more makes room: those that do are each within a caller's share.
    if (sent >= kNewPlayersKept) {
        if (isRecent(oldest->second)) {
            throw Refusal(Errors::kNotAllowed, "The server keeps no more new players this hour: try again later");
        }
        newPlayers.erase(oldest);
    }
    newPlayers[installation] = {.newPlayer = std::move(newPlayer), .caller = caller, .taken = now};
}

Server::SentCheckpoint Server::ReadCheckpoint(const HttpRequest& request, const JsonValue& body) {
    SentCheckpoint checkpoint{.token = FindHeader(request.headers, "X-Session-Token")};
    if (!checkpoint.token) {
        throw Refusal(Errors::kInvalidSessionToken, "The session token is unknown");
    }
    const Snapshot snapshot = SnapshotOf(body);
    RequireReadableRecord(snapshot);
    if (snapshot.publicInfo.ToString().size() > kMostPublicInfoBytes) {
        throw Refusal(Errors::kTooLarge, "What others see of a player is far too large");
    }
    checkpoint.snapshot = PackedSnapshot::Of(snapshot);
    for (const JsonValue& digest : body["batches"].Items()) {
        if (!digest.IsString()) {
            throw Refusal(Errors::kBadParameter, "\"batches\" is missing or of the wrong kind");
        }
        checkpoint.batches.push_back(digest.AsString());
    }
    if (body["sessionId"].IsInteger()) {
        checkpoint.sessionId = body["sessionId"].AsInt64();
    }
    return checkpoint;
}

bool Server::TakeCheckpoint(Store& store, const SentCheckpoint& checkpoint) {
    TokenCheck check = Player::UseToken(store, *checkpoint.token, Clock::UtcNow().EpochMilliseconds());
    if (check.state == TokenCheck::State::Unknown) {
        throw Refusal(Errors::kInvalidSessionToken, "The session token is unknown");
    }
    if (check.state != TokenCheck::State::Live || checkpoint.sessionId != check.player->SessionId()) {
        return false;
    }
    check.player->AddCheckpoint(checkpoint.batches, checkpoint.snapshot);
    return true;
}

void Server::AfterStandIn(const Request& request, std::function<void()> next, const Reply& reply) {
    const std::optional<std::pair<std::string, std::int64_t>> named = NamedStandIn(*request);
    if (!named) {
        return next();
    }
    const auto& [run, sequence] = *named;
    // Under the lock, so that a request that comes once the mark has moved is not handed on before those that waited
    // for it.
    const std::lock_guard lock(marksMutex);
    const auto found = marks.find(run);
    if (found != marks.end() && found->second >= sequence) {
        return next();
    }
    if (isPatienceOver) {
        throw Refusal(Errors::kUnavailable, "The server is stopping", kPlatformService);
    }
    std::deque<Waiting>& queue = waiting[run];
    queue.push_back({.sequence = sequence,
                     .deadline = std::chrono::steady_clock::now() + kStandInPatience,
                     .next = std::move(next),
                     .reply = reply,
                     .request = request});
    if (queue.size() == 1) {
        waitingChanged.notify_all();
    }
}

void Server::GoOnAfter(const std::string& run) {
    const auto found = waiting.find(run);
    if (found == waiting.end()) {
        return;
    }
    const std::int64_t mark = marks[run];
    std::deque<Waiting>& queue = found->second;
    for (auto entry = queue.begin(); entry != queue.end();) {
        if (entry->sequence > mark) {
            ++entry;
            continue;
        }
        try {
            entry->next();
        } catch (...) {
            entry->reply(Failed(*entry->request, std::current_exception()));
        }
        entry = queue.erase(entry);
    }
    if (queue.empty()) {
        waiting.erase(found);
    }
}

void Server::BePatient() {
    std::unique_lock lock(marksMutex);
    while (!isPatienceOver) {
        std::optional<std::chrono::steady_clock::time_point> soonest;
        for (const auto& [run, queue] : waiting) {
            for (const Waiting& request : queue) {
                soonest = soonest ? std::min(*soonest, request.deadline) : request.deadline;
            }
        }
        if (soonest) {
            waitingChanged.wait_until(lock, *soonest);
        } else {
            waitingChanged.wait(lock);
        }
        // Refused outside the lock: a reply may be slow, and the finishers want the lock to let others go on.
        std::vector<Waiting> late;
        const auto now = std::chrono::steady_clock::now();
        for (auto run = waiting.begin(); run != waiting.end();) {
            std::deque<Waiting>& queue = run->second;
            for (auto request = queue.begin(); request != queue.end();) {
                if (isPatienceOver || request->deadline <= now) {
                    late.push_back(std::move(*request));
                    request = queue.erase(request);
                } else {
                    ++request;
                }
            }
            run = queue.empty() ? waiting.erase(run) : std::next(run);
        }
        lock.unlock();
        for (const Waiting& request : late) {
            request.reply(Failed(*request.request, std::make_exception_ptr(Refusal(
                                                       Errors::kUnavailable, "The game's checkpoint has not come yet",
                                                       kPlatformService))));
        }
        lock.lock();
    }
}

void Server::SetNewPlayer(const std::string& installationId, Snapshot snapshot) {
    auto kept = std::make_shared<const NewPlayer>(std::move(snapshot));
    const std::lock_guard inbox(inboxMutex);
    if (installationId.empty()) {
        anyNewPlayer = std::move(kept);
    } else {
        newPlayers[DigestOfInstallation(installationId)] = {.newPlayer = std::move(kept)};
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
        const bool wereWritten = WriteAllCheckpoints();
        const std::lock_guard inbox(inboxMutex);
        // After a failure, the next request or checkpoint tries again.
        if (!wereWritten || checkpoints.empty()) {
            isWriting = false;
            return;
        }
    }
}

bool Server::SaveCheckpoints() {
    if (!WriteAllCheckpoints()) {
        return false;
    }
    const std::lock_guard lock(storeMutex);
    return !isNewestCheckpointDropped;
}

bool Server::WriteAllCheckpoints() {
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
    const auto written = std::make_shared<std::promise<void>>();
    std::future<void> isWritten = written->get_future();
    Hand({.work = [&work](Store& store) { work(store); },
          .done =
              [written](const std::exception_ptr& failure) {
                  if (failure) {
                      written->set_exception(failure);
                  } else {
                      written->set_value();
                  }
              }});
    isWritten.get();
}

void Server::Hand(Errand errand) {
    {
        const std::lock_guard lock(errandsMutex);
        waitingBytes += errand.bytes;
        errands.push_back(std::move(errand));
    }
    errandsCame.notify_one();
}

void Server::Write() {
    std::unique_lock lock(errandsMutex);
    while (true) {
        errandsCame.wait(lock, [this] { return isClosing || !errands.empty(); });
        if (errands.empty()) {
            return;
        }
        // All that has come while the disk was busy, up to a bound of bytes: the disk is waited for once for all.
        std::vector<Errand> group;
        std::size_t bytes = 0;
        while (!errands.empty() && (group.empty() || bytes + errands.front().bytes <= kGroupBytes)) {
            bytes += errands.front().bytes;
            group.push_back(std::move(errands.front()));
            errands.pop_front();
        }
        waitingBytes -= bytes;
        lock.unlock();
        if (logMover) {
            logMover->Rest();
        }
        std::vector<std::exception_ptr> failures = WriteGroup(group);
        {
            const std::lock_guard finishingLock(finishingMutex);
            for (std::size_t index = 0; index < group.size(); ++index) {
                // The work goes with it, so that what it holds, such as a request's parameters, is freed by the
                // finishers and not by the writer.
                finishing.push_back([work = std::move(group[index].work), done = std::move(group[index].done),
                                     failure = std::move(failures[index])] { done(failure); });
            }
        }
        finishingCame.notify_all();
        lock.lock();
    }
}

std::vector<std::exception_ptr> Server::WriteGroup(const std::vector<Errand>& group) {
    std::vector<std::exception_ptr> failures(group.size());
    try {
        const std::lock_guard lock(storeMutex);
        WriteCheckpoints();
        store.Transact([&] {
            for (std::size_t index = 0; index < group.size(); ++index) {
                try {
                    store.Transact([&] { group[index].work(store); });
                } catch (...) {
                    failures[index] = std::current_exception();
                    if (!store.IsInTransaction()) {
                        throw StoreError("the database has dropped the work of several requests");
                    }
                }
            }
        });
    } catch (...) {
        // Nothing of the group is kept, not even what went well.
        std::ranges::fill(failures, std::current_exception());
    }
    return failures;
}

void Server::Finish() {
    std::unique_lock lock(finishingMutex);
    while (true) {
        finishingCame.wait(lock, [this] { return isFinishingOver || !finishing.empty(); });
        if (finishing.empty()) {
            return;
        }
        const std::function<void()> next = std::move(finishing.front());
        finishing.pop_front();
        lock.unlock();
        next();
        lock.lock();
    }
}

void Server::WriteCheckpoints() {
    std::unique_lock inbox(inboxMutex);
    while (!checkpoints.empty()) {
        // It stays in the inbox until it is safe. Adding to a deque moves nothing, and only this takes from it.
        const Checkpoint& oldest = checkpoints.front();
        inbox.unlock();
        bool isDropped = true;
        store.Transact([&] {
            std::optional<Player> player = Player::FindByToken(store, oldest.sessionToken);
            if (player && player->SessionId() == oldest.sessionId) {
                player->AddCheckpoint(oldest.batches, oldest.snapshot);
                isDropped = false;
            }
        });
        if (isDropped && !isNewestCheckpointDropped) {
            Log::Warning("The player's progress is not saved: his session has ended");
        }
        isNewestCheckpointDropped = isDropped;
        inbox.lock();
        checkpoints.pop_front();
    }
}

}  // namespace Backend
