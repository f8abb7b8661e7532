#include "backend/functions/platforms/GameServices.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "backend/Handlers.h"
#include "backend/functions/platforms/Newcomers.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr const char* kPlayers = "gameServicesPlayers";
constexpr const char* kSessions = "gameServicesSessions";
constexpr const char* kCodes = "gameServicesCodes";
constexpr const char* kScores = "gameServicesScores";
constexpr const char* kAchievements = "gameServicesAchievements";
constexpr const char* kPathStart = "/games/";
constexpr const char* kServerSettings = "server";
constexpr const char* kPlayersSoFar = "gameServicesPlayersSoFar";
using HttpStatus::kBadRequest;
using HttpStatus::kNotFound;
using HttpStatus::kOk;
using HttpStatus::kTooLarge;
using HttpStatus::kTooMany;
constexpr int kSecretBytes = 24;
constexpr int kIdBytes = 8;
constexpr double kCodeLifeSeconds = 600;
constexpr int kMostFriends = 200;
constexpr int kMostScores = 100;
constexpr std::size_t kLongestName = 64;
/// Far more than the friends a game asks about at once.
constexpr std::size_t kMostPlayers = 1000;
/// A thousand players' ids, as the longest that a game sends.
constexpr std::size_t kLongestBody = std::size_t{64} << 10;
/// The game keeps a few scores and a few dozen achievements, each under an id of the game data's.
constexpr std::size_t kLongestId = 64;
constexpr std::size_t kMostBoards = 10;
constexpr std::size_t kMostAchievements = 100;
/// The sessions and the codes of his that a player keeps at most: one of each for every phone that signed in as him
/// last. Each sign-in gives one of each, and so does every return of the game from the background.
constexpr std::size_t kLiveSessions = 5;
constexpr std::size_t kLiveCodes = 5;
/// Once, for a database from before the players' sessions and codes were so few.
constexpr const char* kCredentialsListed = "gameServicesCredentialsListed";
constexpr std::array kNames = {"Robin Ash", "Sam Quill", "Alex Fern", "Jo Birch", "Kit Marsh", "Lee Thorn"};

/// What the caller asked, and who he is once signed in.
struct Question {
    Store& store;
    const JsonValue& body;
    std::optional<std::string> playerId;
    /// The caller's.
    const std::string& address;
};

/// Answered with that status, and its reason.
struct Refused {
    int status;
    std::string reason;
};

/// The services give their reason for refusing in the body, under the refusal's status.
HttpResponse Refusing(const Refused& refused) {
    return JsonResponse(JsonValue::Object({{"error", refused.reason}}), refused.status);
}

/// An operation in the store, which refuses before it changes anything.
using Run = JsonValue (*)(Question&);

std::string DigestOf(std::string_view secret) {
    return ToHex(Sha256(secret));
}

JsonValue Profile(Store& store, const std::string& id) {
    const JsonValue player = store.Get(kPlayers, id);
    if (player.IsNull()) {
        return {};
    }
    return JsonValue::Object({{"id", id}, {"name", player["name"]}});
}

bool IsSpentCode(const JsonValue& code, std::int64_t now) {
    return code.IsNull() || (now - code["issued"].AsInt64()) / 1000.0 > kCodeLifeSeconds;
}

/// A kind of credential of which a player keeps his newest few: where the store keeps them by their digests, the list
/// of his that names them, how many it names at most, and when one is spent.
struct Credentials {
    const char* collection;
    const char* field;
    std::size_t most;
    bool (*isSpent)(const JsonValue& credential, std::int64_t now);
};

constexpr Credentials kSessionCredentials = {
    .collection = kSessions,
    .field = "sessions",
    .most = kLiveSessions,
    .isSpent = [](const JsonValue& session, std::int64_t /*now*/) { return session.IsNull(); }};
constexpr Credentials kCodeCredentials = {
    .collection = kCodes, .field = "codes", .most = kLiveCodes, .isSpent = IsSpentCode};

/// Adds the digest of a new credential of the player's to his list of that kind, and removes what falls out of it from
/// the store: the oldest past the most that he keeps, and those that are spent.
void KeepNewest(Store& store, const std::string& playerId, const Credentials& kind, const std::string& digest,
                std::int64_t now) {
    JsonValue player = store.Get(kPlayers, playerId);
    std::vector<std::string> kept;
    for (const JsonValue& earlier : player[kind.field].Items()) {
        if (earlier.IsString()) {
            kept.push_back(earlier.AsString());
        }
    }
    kept.push_back(digest);
    const std::size_t dropped = kept.size() > kind.most ? kept.size() - kind.most : 0;
    JsonValue list = JsonValue::Array();
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index >= dropped &&
            (kept[index] == digest || !kind.isSpent(store.Get(kind.collection, kept[index]), now))) {
            list.Add(kept[index]);
        } else {
            store.Remove(kind.collection, kept[index]);
        }
    }
    player.Set(kind.field, std::move(list));
    store.Put(kPlayers, playerId, player);
}

std::string IssueCode(Store& store, const std::string& playerId) {
    std::string code = ToHex(Random::SecureBytes(kSecretBytes));
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    store.Put(kCodes, DigestOf(code), JsonValue::Object({{"playerId", playerId}, {"issued", now}}));
    KeepNewest(store, playerId, kCodeCredentials, DigestOf(code), now);
    return code;
}

std::string IssueSession(Store& store, const std::string& playerId) {
    std::string token = ToHex(Random::SecureBytes(kSecretBytes));
    store.Put(kSessions, DigestOf(token), JsonValue::Object({{"playerId", playerId}}));
    KeepNewest(store, playerId, kSessionCredentials, DigestOf(token), Clock::UtcNow().EpochMilliseconds());
    return token;
}

/// An id of the game data's, such as a board's or an achievement's, which is short.
void RequireShortId(const JsonValue& body, const char* field, const char* what) {
    if (body[field].AsString().size() > kLongestId) {
        throw Refused{kTooLarge, fmt::format("The id of {} is {} bytes at most", what, kLongestId)};
    }
}

/// The id, whose length was checked with the body (RequireShortId).
std::string IdIn(const JsonValue& body, const char* field, const char* what) {
    std::string id = body[field].AsString();
    if (id.empty()) {
        throw Refused{kBadRequest, std::string("No ") + what};
    }
    return id;
}

/// The player's list under `field` with `id` in it, unless it is full without it.
std::optional<JsonValue> ListedWith(const JsonValue& list, const std::string& id, std::size_t most) {
    JsonValue listed = list.IsArray() ? list : JsonValue::Array();
    if (std::ranges::count(listed.Items(), JsonValue(id)) > 0) {
        return listed;
    }
    if (listed.Items().size() >= most) {
        return std::nullopt;
    }
    listed.Add(id);
    return listed;
}

/// Counted as they come, so that a new one's name reads none of the others.
std::int64_t PlayersSoFar(Store& store) {
    const JsonValue count = store.Get(kServerSettings, kPlayersSoFar);
    return count.IsInteger() ? count.AsInt64()
                             : store.One("SELECT count(*) FROM documents WHERE collection = ?", {kPlayers}).AsInt64();
}

const std::string& SignedIn(const Question& question) {
    if (!question.playerId) {
        throw Refusal(Errors::kInvalidSession, "Not signed in to the game services");
    }
    return *question.playerId;
}

/// A new player gets a secret, which only the game that made him holds, and the services only as a digest: with it, and
/// only with it, that game signs him in again.
JsonValue SignIn(Question& question) {
    Store& store = question.store;
    std::string playerId = question.body["playerId"].AsString();
    std::string secret;
    if (playerId.empty()) {
        // Everybody's list of friends and every page of scores shows it.
        const std::string name = question.body["name"].AsString();
        const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
        if (const std::optional<std::string> why = Newcomers::WhyNoMore(store, question.address, now)) {
            throw Refused{kTooMany, *why};
        }
        const std::int64_t count = PlayersSoFar(store);
        playerId = "g" + ToHex(Random::SecureBytes(kIdBytes));
        secret = ToHex(Random::SecureBytes(kSecretBytes));
        store.Put(kPlayers, playerId,
                  JsonValue::Object(
                      {{"name", name.empty() ? kNames[count % kNames.size()] : name}, {"secret", DigestOf(secret)}}));
        store.Put(kServerSettings, kPlayersSoFar, count + 1);
        Newcomers::Count(store, question.address, now);
    } else {
        const JsonValue player = store.Get(kPlayers, playerId);
        if (player.IsNull() || !player["secret"].IsString() ||
            !SecretsEqual(DigestOf(question.body["secret"].AsString()), player["secret"].AsString())) {
            throw Refusal(Errors::kNotAllowed, "Only the game that holds his secret signs him in");
        }
    }
    const std::string token = IssueSession(store, playerId);
    JsonValue answer = JsonValue::Object(
        {{"player", Profile(store, playerId)}, {"token", token}, {"authCode", IssueCode(store, playerId)}});
    if (!secret.empty()) {
        answer.Set("secret", secret);
    }
    return answer;
}

JsonValue AnotherCode(Question& question) {
    return JsonValue::Object({{"authCode", IssueCode(question.store, SignedIn(question))}});
}

JsonValue Friends(Question& question) {
    const std::string& me = SignedIn(question);
    JsonValue friends = JsonValue::Array();
    for (const auto& [id, player] : question.store.List(kPlayers)) {
        if (id != me && static_cast<int>(friends.Items().size()) < kMostFriends) {
            friends.Add(Profile(question.store, id));
        }
    }
    return JsonValue::Object({{"friends", std::move(friends)}});
}

JsonValue Players(Question& question) {
    SignedIn(question);
    JsonValue players = JsonValue::Array();
    for (const JsonValue& id : question.body["ids"].Items()) {
        if (JsonValue profile = Profile(question.store, id.AsString()); !profile.IsNull()) {
            players.Add(std::move(profile));
        }
    }
    return JsonValue::Object({{"players", std::move(players)}});
}

JsonValue SubmitScore(Question& question) {
    const std::string& me = SignedIn(question);
    const std::string board = IdIn(question.body, "leaderboardId", "a leaderboard");
    const std::int64_t score = Fields(question.body).Long("score");
    const std::string key = board + "/" + me;
    const JsonValue earlier = question.store.Get(kScores, key);
    if (earlier.IsNull()) {
        JsonValue player = question.store.Get(kPlayers, me);
        std::optional<JsonValue> boards = ListedWith(player["boards"], board, kMostBoards);
        if (!boards) {
            throw Refused{kBadRequest, fmt::format("A player has scores on {} leaderboards at most", kMostBoards)};
        }
        player.Set("boards", std::move(*boards));
        question.store.Put(kPlayers, me, player);
    }
    if (earlier.IsNull() || earlier["value"].AsInt64() < score) {
        question.store.Put(kScores, key,
                           JsonValue::Object({{"leaderboardId", board}, {"playerId", me}, {"value", score}}));
    }
    return JsonValue::Object();
}

/// Best first; every board when none is named.
JsonValue Scores(Question& question) {
    SignedIn(question);
    const std::string board = question.body["leaderboardId"].AsString();
    const Fields fields(question.body);
    const int start = std::max(0, fields.OptionalInt("start").value_or(0));
    const int amount = std::clamp(fields.OptionalInt("amount").value_or(kMostScores), 0, kMostScores);
    std::vector<JsonValue> scores;
    for (const auto& [key, score] : question.store.List(kScores)) {
        if (board.empty() || score["leaderboardId"].AsString() == board) {
            scores.push_back(score);
        }
    }
    std::ranges::stable_sort(scores, std::greater(), [](const JsonValue& score) { return score["value"].AsInt64(); });
    JsonValue page = JsonValue::Array();
    // Counted in the width of the list, so that a page that starts far past its end is empty rather than a sum that
    // overflows.
    const std::size_t first = std::min(static_cast<std::size_t>(start), scores.size());
    const std::size_t end = std::min(first + static_cast<std::size_t>(amount), scores.size());
    for (std::size_t index = first; index < end; ++index) {
        JsonValue entry = scores[index];
        entry.Set("name", Profile(question.store, entry["playerId"].AsString())["name"]);
        page.Add(std::move(entry));
    }
    return JsonValue::Object({{"scores", std::move(page)}});
}

JsonValue Achievements(Question& question) {
    const JsonValue stored = question.store.Get(kAchievements, SignedIn(question));
    JsonValue achievements = JsonValue::Array();
    for (const JsonMember& member : stored.Members()) {
        achievements.Add(JsonValue::Object({{"id", member.key}, {"percent", member.value}}));
    }
    return JsonValue::Object({{"achievements", std::move(achievements)}});
}

JsonValue ReportAchievement(Question& question) {
    const std::string& me = SignedIn(question);
    const std::string id = IdIn(question.body, "id", "an achievement");
    const double percent = std::clamp(question.body["percent"].AsDouble(), 0.0, 100.0);
    JsonValue stored = question.store.Get(kAchievements, me);
    if (!stored.IsObject()) {
        stored = JsonValue::Object();
    }
    if (!stored.Has(id) && stored.Members().size() >= kMostAchievements) {
        throw Refused{kBadRequest, fmt::format("A player has {} achievements at most", kMostAchievements)};
    }
    // The services never take progress back.
    if (stored[id].AsDouble() < percent) {
        stored.Set(id, percent);
        question.store.Put(kAchievements, me, stored);
    }
    return JsonValue::Object();
}

// What the operations' bodies may hold, checked before the writer sees them.

void CheckSignIn(const JsonValue& body) {
    if (body["name"].AsString().size() > kLongestName) {
        throw Refused{kTooLarge, fmt::format("A player's name is {} bytes at most", kLongestName)};
    }
}

void CheckPlayers(const JsonValue& body) {
    if (body["ids"].Items().size() > kMostPlayers) {
        throw Refused{kTooLarge, fmt::format("An ask names {} players at most", kMostPlayers)};
    }
}

void CheckBoard(const JsonValue& body) {
    RequireShortId(body, "leaderboardId", "a leaderboard");
}

void CheckAchievement(const JsonValue& body) {
    RequireShortId(body, "id", "an achievement");
}

struct Operation {
    /// Refuses, before the writer sees it, a body that the operation cannot use. None when it can use any.
    void (*check)(const JsonValue& body);
    Run run;
};

const std::map<std::string, Operation, std::less<>>& Operations() {
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"SignIn", {.check = CheckSignIn, .run = SignIn}},
        {"AuthCode", {.check = nullptr, .run = AnotherCode}},
        {"Friends", {.check = nullptr, .run = Friends}},
        {"Players", {.check = CheckPlayers, .run = Players}},
        {"SubmitScore", {.check = CheckBoard, .run = SubmitScore}},
        {"Scores", {.check = CheckBoard, .run = Scores}},
        {"Achievements", {.check = nullptr, .run = Achievements}},
        {"ReportAchievement", {.check = CheckAchievement, .run = ReportAchievement}},
    };
    return operations;
}

HttpResponse Answer(Store& store, Run run, const JsonValue& body, const std::string& address) {
    Question question{.store = store, .body = body, .playerId = std::nullopt, .address = address};
    const std::string token = body["token"].AsString();
    if (!token.empty()) {
        question.playerId = store.Get(kSessions, DigestOf(token))["playerId"].AsOptionalString();
    }
    try {
        // Each operation refuses before it changes anything.
        return JsonResponse(run(question));
    } catch (const Refusal& refusal) {
        return Refusing({kOk, refusal.what()});
    } catch (const Refused& refused) {
        return Refusing(refused);
    }
}

ServiceWork Read(const HttpRequest& request) {
    std::string_view path = std::string_view(request.url).substr(std::string_view(kPathStart).size());
    path = path.substr(0, path.find('?'));
    const auto operation = Operations().find(path);
    if (operation == Operations().end()) {
        return {.answer = EmptyResponse(kNotFound)};
    }
    try {
        // None of them takes what is not one object, nor makes anybody of it.
        auto body = std::make_shared<const JsonValue>(JsonValue::TryParse(request.body).value_or(nullptr));
        if (!body->IsObject()) {
            throw Refused{kBadRequest, "The body is not a JSON object"};
        }
        if (request.body.size() > kLongestBody) {
            throw Refused{kTooLarge, fmt::format("The body is {} KiB at most", kLongestBody >> 10)};
        }
        if (FindHeader(request.headers, "x-api-key").value_or("").empty()) {
            throw Refused{kOk, "The API key is missing"};
        }
        if (operation->second.check) {
            operation->second.check(*body);
        }
        return {.inStore = [run = operation->second.run, body, &request](Store& store) {
            return Answer(store, run, *body, request.peer);
        }};
    } catch (const Refused& refused) {
        return {.answer = Refusing(refused)};
    }
}

/// A database from before: each player's sessions and codes, the newest first, and the boards he has scores on.
void ListCredentials(Store& store) {
    if (store.Get(kServerSettings, kCredentialsListed).AsBool()) {
        return;
    }
    std::map<std::string, JsonValue> players;
    const auto playerOf = [&](const std::string& id) -> JsonValue& {
        auto [found, isNew] = players.try_emplace(id);
        if (isNew) {
            found->second = store.Get(kPlayers, id);
        }
        return found->second;
    };
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    for (const Credentials* kind : {&kSessionCredentials, &kCodeCredentials}) {
        // Newest first, as they came.
        for (const Store::Row& row : store.Run(
                 "SELECT key, body FROM documents WHERE collection = ? ORDER BY rowid DESC", {kind->collection})) {
            const std::string digest = row[0].AsString();
            const JsonValue credential = Store::Parse(row[1]);
            JsonValue& player = playerOf(credential["playerId"].AsString());
            if (player.IsNull() || kind->isSpent(credential, now) || player[kind->field].Items().size() >= kind->most) {
                store.Remove(kind->collection, digest);
                continue;
            }
            JsonValue list = player[kind->field].IsArray() ? player[kind->field] : JsonValue::Array();
            list.EditItems().insert(list.EditItems().begin(), digest);
            player.Set(kind->field, std::move(list));
        }
    }
    for (const auto& [key, score] : store.List(kScores)) {
        JsonValue& player = playerOf(score["playerId"].AsString());
        if (!player.IsNull()) {
            JsonValue boards = player["boards"].IsArray() ? player["boards"] : JsonValue::Array();
            boards.Add(score["leaderboardId"]);
            player.Set("boards", std::move(boards));
        }
    }
    for (const auto& [id, player] : players) {
        if (!player.IsNull()) {
            store.Put(kPlayers, id, player);
        }
    }
    store.Put(kServerSettings, kCredentialsListed, true);
}

}  // namespace

void RegisterGameServices() {
    AddReadingService("POST", kPathStart, Read);
    AddSeed(ListCredentials);
}

std::optional<GameServicesPlayer> RedeemGameServicesCode(Store& store, std::string_view code) {
    if (code.empty()) {
        return std::nullopt;
    }
    const std::string key = DigestOf(code);
    const JsonValue issued = store.Get(kCodes, key);
    if (issued.IsNull()) {
        return std::nullopt;
    }
    store.Remove(kCodes, key);
    const double age = (Clock::UtcNow().EpochMilliseconds() - issued["issued"].AsInt64()) / 1000.0;
    const std::string playerId = issued["playerId"].AsString();
    const JsonValue player = store.Get(kPlayers, playerId);
    if (age > kCodeLifeSeconds || player.IsNull()) {
        return std::nullopt;
    }
    return GameServicesPlayer{.id = playerId, .name = player["name"].AsString()};
}

}  // namespace Backend
