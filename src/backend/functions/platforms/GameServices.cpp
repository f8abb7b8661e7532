#include "backend/functions/platforms/GameServices.h"

#include <algorithm>
#include <array>
#include <map>

#include "backend/Handlers.h"
#include "backend/functions/platforms/Newcomers.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"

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
constexpr int kBadRequest = 400;
constexpr int kTooMany = 429;
constexpr int kSecretBytes = 24;
constexpr int kIdBytes = 8;
constexpr double kCodeLifeSeconds = 600;
constexpr int kMostFriends = 200;
constexpr int kMostScores = 100;
constexpr std::size_t kLongestName = 64;
/// Far more than the friends a game asks about at once.
constexpr int kMostPlayers = 1000;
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

using Operation = JsonValue (*)(Question&);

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

std::string IssueCode(Store& store, const std::string& playerId) {
    std::string code = ToHex(Random::SecureBytes(kSecretBytes));
    store.Put(kCodes, DigestOf(code),
              JsonValue::Object({{"playerId", playerId}, {"issued", Clock::UtcNow().EpochMilliseconds()}}));
    return code;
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
        if (name.size() > kLongestName) {
            throw Refusal(Errors::kBadParameter, "A player's name is a short text");
        }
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
    std::string token = ToHex(Random::SecureBytes(kSecretBytes));
    store.Put(kSessions, DigestOf(token), JsonValue::Object({{"playerId", playerId}}));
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
    if (question.body["ids"].Size() > kMostPlayers) {
        throw Refusal(Errors::kTooLarge, "Too many players at once");
    }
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
    const std::string board = question.body["leaderboardId"].AsString();
    const std::int64_t score = Fields(question.body).Long("score");
    if (board.empty()) {
        throw Refusal(Errors::kBadRequest, "No leaderboard");
    }
    const std::string key = board + "/" + me;
    const JsonValue earlier = question.store.Get(kScores, key);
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
    const std::string id = question.body["id"].AsString();
    const double percent = std::clamp(question.body["percent"].AsDouble(), 0.0, 100.0);
    if (id.empty()) {
        throw Refusal(Errors::kBadRequest, "No achievement");
    }
    JsonValue stored = question.store.Get(kAchievements, me);
    if (!stored.IsObject()) {
        stored = JsonValue::Object();
    }
    // The services never take progress back.
    if (stored[id].AsDouble() < percent) {
        stored.Set(id, percent);
        question.store.Put(kAchievements, me, stored);
    }
    return JsonValue::Object();
}

const std::map<std::string, Operation, std::less<>>& Operations() {
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"SignIn", SignIn},
        {"AuthCode", AnotherCode},
        {"Friends", Friends},
        {"Players", Players},
        {"SubmitScore", SubmitScore},
        {"Scores", Scores},
        {"Achievements", Achievements},
        {"ReportAchievement", ReportAchievement},
    };
    return operations;
}

HttpResponse Serve(Store& store, const HttpRequest& request) {
    const std::string_view path = std::string_view(request.url).substr(std::string_view(kPathStart).size());
    const auto operation = Operations().find(path.substr(0, path.find('?')));
    if (operation == Operations().end()) {
        return EmptyResponse(404);
    }
    // None of them takes what is not one object, nor makes anybody of it.
    const JsonValue body = JsonValue::TryParse(request.body).value_or(nullptr);
    if (!body.IsObject()) {
        return JsonResponse(JsonValue::Object({{"error", "The body is not a JSON object"}}), kBadRequest);
    }
    Question question{.store = store, .body = body, .playerId = std::nullopt, .address = request.peer};
    const std::string token = body["token"].AsString();
    if (!token.empty()) {
        question.playerId = store.Get(kSessions, DigestOf(token))["playerId"].AsOptionalString();
    }
    if (FindHeader(request.headers, "x-api-key").value_or("").empty()) {
        return JsonResponse(JsonValue::Object({{"error", "The API key is missing"}}));
    }
    try {
        // Each operation refuses before it changes anything.
        return JsonResponse(operation->second(question));
    } catch (const Refusal& refusal) {
        return JsonResponse(JsonValue::Object({{"error", refusal.what()}}));
    } catch (const Refused& refused) {
        return JsonResponse(JsonValue::Object({{"error", refused.reason}}), refused.status);
    }
}

}  // namespace

void RegisterGameServices() {
    AddService("POST", kPathStart, Serve);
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
