#include "backend/functions/platforms/SocialNetworkGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "backend/Handlers.h"
#include "backend/functions/platforms/Newcomers.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

constexpr const char* kPathStart = "/graph/";
using HttpStatus::kBadRequest;
using HttpStatus::kNotFound;
using HttpStatus::kTooLarge;
using HttpStatus::kTooMany;

constexpr std::int64_t kTokenLifeMilliseconds = 60LL * 24 * 3600 * 1000;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr int kIdDigits = 15;
constexpr int kMostFriends = 5000;
/// The longest message or data of an app request, as the real network limits them: each is kept for every recipient.
constexpr std::size_t kLongestRequestText = 4096;
/// Far more than the friends whose pictures, or the gifts, a game asks for at once.
constexpr std::size_t kMostIds = 1000;
/// What a body may hold: a thousand ids, or a request's texts. A post may carry a photo of the town, which the network
/// keeps nothing of, in as much as any request may.
constexpr std::size_t kLongestBody = std::size_t{64} << 10;
constexpr std::size_t kLongestPost = std::size_t{4} << 20;
/// A thousand ids of the network's and the fields asked of them.
constexpr std::size_t kLongestQuery = std::size_t{32} << 10;
/// What the network lets a game ask for, spelt as the game spells it.
constexpr std::array<std::string_view, 7> kPermissions = {
    "email", "public_profile", "publish_actions", "user_friends", "user_likes", "user_birthday", "user_gender"};
/// Each at most twice: a game asks for two.
constexpr std::size_t kMostPermissionsAsked = 2 * kPermissions.size();
/// Of a permission that the network does not have, as much as its refusal shows.
constexpr std::size_t kLongestScopeShown = 40;
constexpr std::array kFirstNames = {"Maple", "Rowan", "Hazel", "Linden", "Juniper", "Alder", "Briar", "Sorrel"};
constexpr std::array kLastNames = {"Brook", "Field", "Hill", "Wood", "Stone", "Meadow"};

/// Thrown to answer as the network does when something is wrong.
struct GraphError {
    int status;
    std::string type;
    std::string message;
};

std::int64_t NowMilliseconds() {
    return Clock::UtcNow().EpochMilliseconds();
}

JsonValue UserRecord(Store& store, const std::string& id) {
    const std::optional<SocialNetwork::User> user = SocialNetwork::FindUser(store, id);
    if (!user) {
        return {};
    }
    JsonValue record = user->profile;
    record.Set("id", id);
    const bool hasPicture = SocialNetwork::HasPicture(store, id);
    record.Set("picture", JsonValue::Object({{"data", JsonValue::Object({{"url", "/graph/" + id + "/picture"},
                                                                         {"is_silhouette", !hasPicture}})}}));
    return record;
}

std::string NewUserId() {
    std::string id = "1";
    const std::string random = ToHex(Random::SecureBytes(kIdDigits));
    for (const char digit : random) {
        if (static_cast<int>(id.size()) < kIdDigits) {
            id += static_cast<char>('0' + digit % 10);
        }
    }
    return id;
}

/// A new user of the network, who becomes everybody's friend, and his secret. Nobody is made for callers from an
/// address that has had its share of new users this hour.
std::pair<std::string, std::string> NewUser(Store& store, const std::string& address) {
    if (const std::optional<std::string> why = Newcomers::WhyNoMore(store, address, NowMilliseconds())) {
        throw GraphError{kTooMany, "OAuthException", *why};
    }
    const std::int64_t count = SocialNetwork::UsersSoFar(store);
    const std::string first = kFirstNames[count % kFirstNames.size()];
    const std::string last = kLastNames[count / kFirstNames.size() % kLastNames.size()];
    const std::string userId = NewUserId();
    SocialNetwork::PutSignedUpUser(
        store,
        {.id = userId,
         .profile = JsonValue::Object({{"first_name", first}, {"last_name", last}, {"name", first + " " + last}})});
    Newcomers::Count(store, address, NowMilliseconds());
    return {userId, SocialNetwork::IssueSecret(store, userId)};
}

/// A user logs in with his secret. One from before the users had secrets proves himself by a token that he was given,
/// and gets his secret with the log-in, once.
void ProveUser(Store& store, const std::string& userId, const JsonValue& body, std::string& newSecret) {
    if (!SocialNetwork::FindUser(store, userId)) {
        throw GraphError{kBadRequest, "GraphMethodException", "No such user"};
    }
    if (SocialNetwork::HasSecret(store, userId)) {
        if (!SocialNetwork::IsSecretOf(store, userId, body["secret"].AsString())) {
            throw GraphError{kBadRequest, "OAuthException", "Only the phone that holds the user's secret logs him in"};
        }
        return;
    }
    if (SocialNetwork::UserOfToken(store, body["token"].AsString(), NowMilliseconds()) != userId) {
        throw GraphError{kBadRequest, "OAuthException", "Only the phone that holds the user's secret logs him in"};
    }
    newSecret = SocialNetwork::IssueSecret(store, userId);
}

/// The permissions that a log-in asks for: none, or a short list of those that the network has.
std::vector<std::string> AskedPermissions(const JsonValue& body) {
    const JsonValue& asked = body["permissions"];
    if (asked.IsNull()) {
        return {};
    }
    if (!asked.IsArray()) {
        throw GraphError{kBadRequest, "OAuthException", "The permissions are a list of their names"};
    }
    if (asked.Items().size() > kMostPermissionsAsked) {
        throw GraphError{kTooLarge, "GraphMethodException",
                         fmt::format("A log-in asks for {} permissions at most", kMostPermissionsAsked)};
    }
    std::vector<std::string> permissions;
    for (const JsonValue& permission : asked.Items()) {
        if (!permission.IsString() || std::ranges::find(kPermissions, permission.AsString()) == kPermissions.end()) {
            throw GraphError{kBadRequest, "OAuthException",
                             "Invalid scope: " + permission.ToString().substr(0, kLongestScopeShown)};
        }
        permissions.push_back(permission.AsString());
    }
    return permissions;
}

void CheckLogIn(const JsonValue& body) {
    AskedPermissions(body);
}

JsonValue LogIn(Store& store, const JsonValue& body, const std::string& address) {
    std::string userId = body["userId"].AsString();
    std::string secret;
    if (userId.empty()) {
        std::tie(userId, secret) = NewUser(store, address);
    } else {
        ProveUser(store, userId, body, secret);
    }
    const std::int64_t now = NowMilliseconds();
    const std::int64_t expiresAt = now + kTokenLifeMilliseconds;
    SocialNetwork::Grant(store, userId, AskedPermissions(body));
    JsonValue permissions = JsonValue::Array();
    for (const std::string& permission : SocialNetwork::GrantsOf(store, userId)) {
        permissions.Add(permission);
    }
    const std::string token = SocialNetwork::IssueToken(store, userId, expiresAt, now);
    JsonValue answer = JsonValue::Object({{"user_id", userId},
                                          {"access_token", token},
                                          {"expiration_timestamp", expiresAt / kMillisecondsPerSecond},
                                          {"permissions", std::move(permissions)},
                                          {"name", SocialNetwork::FindUser(store, userId)->profile["name"]}});
    if (!secret.empty()) {
        answer.Set("secret", secret);
    }
    return answer;
}

std::string Caller(Store& store, const JsonValue& body) {
    const std::optional<std::string> user =
        SocialNetwork::UserOfToken(store, body["token"].AsString(), NowMilliseconds());
    if (!user) {
        throw GraphError{kBadRequest, "OAuthException", "Error validating access token"};
    }
    return *user;
}

/// "/me/friends?limit=5" as its path parts and its query's values.
struct Query {
    std::vector<std::string> path;
    std::map<std::string, std::string> values;
};

Query ParseQuery(std::string_view text) {
    Query query;
    const std::size_t mark = text.find('?');
    for (const std::string& part : Split(text.substr(0, mark), '/')) {
        if (!part.empty()) {
            query.path.push_back(part);
        }
    }
    if (mark != std::string_view::npos) {
        for (const std::string& pair : Split(text.substr(mark + 1), '&')) {
            const std::size_t equals = pair.find('=');
            query.values[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
        }
    }
    return query;
}

JsonValue Friends(Store& store, const std::string& me, const Query& query) {
    const int limit =
        std::clamp(ParseInt(query.values.contains("limit") ? query.values.at("limit") : "").value_or(kMostFriends), 0,
                   kMostFriends);
    // A user of the app is one who has granted it something.
    const auto filter = query.values.find("filter");
    const auto isWanted = [&](const std::string& id) {
        if (filter == query.values.end()) {
            return true;
        }
        const bool usesTheApp = !SocialNetwork::GrantsOf(store, id).empty();
        return filter->second == "app_users" ? usesTheApp : filter->second != "app_non_users" || !usesTheApp;
    };
    JsonValue data = JsonValue::Array();
    // Without a filter, the first of them are all that is read.
    const std::int64_t read = filter == query.values.end() ? limit : std::numeric_limits<std::int64_t>::max();
    for (const std::string& id : SocialNetwork::FriendsOf(store, me, read)) {
        if (static_cast<int>(data.Items().size()) >= limit) {
            break;
        }
        if (isWanted(id)) {
            data.Add(UserRecord(store, id));
        }
    }
    return JsonValue::Object({{"data", std::move(data)}});
}

JsonValue AppRequestsOf(Store& store, const std::string& me) {
    JsonValue data = JsonValue::Array();
    for (const SocialNetwork::AppRequest& request : SocialNetwork::AppRequestsTo(store, me)) {
        data.Add(JsonValue::Object({{"id", std::to_string(request.id)},
                                    {"from", UserRecord(store, request.sender)},
                                    {"data", request.body["data"]},
                                    {"message", request.body["message"]}}));
    }
    return JsonValue::Object({{"data", std::move(data)}});
}

/// The ids that a query names, no more of them than the server's one writer looks up while the others wait.
std::vector<std::string> IdsOf(const Query& query) {
    std::vector<std::string> ids = query.path;
    if (query.values.contains("ids")) {
        ids = Split(query.values.at("ids"), ',');
    }
    if (ids.size() > kMostIds) {
        throw GraphError{kBadRequest, "GraphMethodException", "Too many ids at once"};
    }
    return ids;
}

JsonValue Get(Store& store, const std::string& me, const Query& query) {
    const std::vector<std::string>& path = query.path;
    if (path.empty() && query.values.contains("ids")) {
        JsonValue users = JsonValue::Object();
        for (const std::string& id : IdsOf(query)) {
            if (JsonValue user = UserRecord(store, id); !user.IsNull()) {
                users.Set(id, std::move(user));
            }
        }
        return users;
    }
    if (path.size() == 1 && path[0] == "me") {
        return UserRecord(store, me);
    }
    if (path.size() >= 2 && path[0] == "me") {
        if (path[1] == "friends") {
            return Friends(store, me, query);
        }
        if (path[1] == "apprequests") {
            return AppRequestsOf(store, me);
        }
        if (path[1] == "permissions") {
            JsonValue data = JsonValue::Array();
            for (const std::string& permission : SocialNetwork::GrantsOf(store, me)) {
                data.Add(JsonValue::Object({{"permission", permission}, {"status", "granted"}}));
            }
            return JsonValue::Object({{"data", std::move(data)}});
        }
        if (path[1] == "achievements" || path[1] == "likes" || path[1] == "scores") {
            return JsonValue::Object({{"data", JsonValue::Array()}});
        }
    }
    throw GraphError{kBadRequest, "GraphMethodException", "Unsupported get request"};
}

JsonValue Delete(Store& store, const std::string& me, const Query& query) {
    JsonValue answer = JsonValue::Object();
    for (const std::string& id : IdsOf(query)) {
        const std::optional<std::int64_t> number = ParseInt64(id);
        answer.Set(id, number && SocialNetwork::DeleteAppRequest(store, *number, me));
    }
    return answer;
}

JsonValue Post(const std::string& me, const Query& query) {
    const std::vector<std::string>& path = query.path;
    if (path.size() == 2 && path[0] == "me") {
        if (path[1] == "scores") {
            return JsonValue(true);
        }
        // A post, a photo, an achievement or a story: the network keeps nothing of them here.
        return JsonValue::Object({{"id", me + "_" + ToHex(Random::SecureBytes(4))}});
    }
    throw GraphError{kBadRequest, "GraphMethodException", "Unsupported post request"};
}

void CheckCall(const JsonValue& body) {
    if (body["query"].AsString().size() > kLongestQuery) {
        throw GraphError{kTooLarge, "GraphMethodException",
                         fmt::format("A query is {} KiB at most", kLongestQuery >> 10)};
    }
}

JsonValue Call(Store& store, const JsonValue& body, const std::string& /*address*/) {
    const std::string me = Caller(store, body);
    const Query query = ParseQuery(body["query"].AsString());
    const std::string method = body["method"].AsString("GET");
    if (method == "DELETE") {
        return Delete(store, me, query);
    }
    if (method == "POST") {
        return Post(me, query);
    }
    return Get(store, me, query);
}

/// A request's message or data as the network takes it: a short text, or none.
const JsonValue& RequestText(const JsonValue& body, const char* field) {
    const JsonValue& text = body[field];
    if (!text.IsNull() && (!text.IsString() || text.AsString().size() > kLongestRequestText)) {
        throw GraphError{kBadRequest, "GraphMethodException",
                         std::string("The request's ") + field + " is no short text"};
    }
    return text;
}

void CheckAppRequest(const JsonValue& body) {
    RequestText(body, "message");
    RequestText(body, "data");
    if (body["to"].Items().size() > kMostIds) {
        throw GraphError{kBadRequest, "GraphMethodException", "Too many recipients at once"};
    }
}

JsonValue SendAppRequest(Store& store, const JsonValue& body, const std::string& /*address*/) {
    const std::string me = Caller(store, body);
    const JsonValue& message = RequestText(body, "message");
    const JsonValue& data = RequestText(body, "data");
    JsonValue to = JsonValue::Array();
    std::unordered_set<std::string> named;
    std::string firstId;
    for (const JsonValue& recipient : body["to"].Items()) {
        // Requests go to friends only, as on the real network, and one to each of them however often he is named.
        if (!recipient.IsString() || !named.insert(recipient.AsString()).second ||
            !SocialNetwork::AreFriends(store, me, recipient.AsString())) {
            continue;
        }
        const std::int64_t id =
            SocialNetwork::AddAppRequest(store, {.sender = me,
                                                 .recipient = recipient.AsString(),
                                                 .body = JsonValue::Object({{"message", message}, {"data", data}}),
                                                 .created = NowMilliseconds()});
        firstId = firstId.empty() ? std::to_string(id) : firstId;
        to.Add(recipient.AsString());
    }
    // Every user who signed up is his friend: what he keeps sending them pushes out his own oldest.
    SocialNetwork::KeepSendersNewest(store, me);
    return JsonValue::Object({{"request", firstId}, {"to", std::move(to)}});
}

JsonValue LogAppEvent(Store& store, const JsonValue& body, const std::string& /*address*/) {
    Caller(store, body);
    return JsonValue::Object();
}

HttpResponse Picture(Store& store, std::string_view userId) {
    const std::optional<SocialNetwork::Picture> picture = SocialNetwork::PictureOf(store, userId);
    if (!picture) {
        return EmptyResponse(kNotFound);
    }
    HttpResponse response;
    response.status = 200;
    response.body = picture->bytes;
    response.headers.push_back({"Content-Type", picture->contentType});
    return response;
}

HttpResponse ErrorResponse(const GraphError& error) {
    return JsonResponse(
        JsonValue::Object(
            {{"error", JsonValue::Object({{"message", error.message}, {"type", error.type}, {"code", error.status}})}}),
        error.status);
}

struct Operation {
    /// Refuses, before the writer sees it, a body that the operation cannot use. None when it can use any.
    void (*check)(const JsonValue& body);
    /// With the body of the request, and the address of its caller.
    JsonValue (*run)(Store&, const JsonValue&, const std::string&);
    std::size_t longestBody = kLongestBody;
};

ServiceWork Read(const HttpRequest& request) {
    std::string_view path = std::string_view(request.url).substr(std::string_view(kPathStart).size());
    path = path.substr(0, path.find('?'));
    if (path.ends_with("/picture")) {
        return {.inStore = [userId = std::string(path.substr(0, path.size() - std::string_view("/picture").size()))](
                               Store& store) { return Picture(store, userId); }};
    }
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"Login", {.check = CheckLogIn, .run = LogIn}},
        {"Call", {.check = CheckCall, .run = Call, .longestBody = kLongestPost}},
        {"AppRequest", {.check = CheckAppRequest, .run = SendAppRequest}},
        {"AppEvent", {.check = nullptr, .run = LogAppEvent}}};
    const auto found = operations.find(path);
    if (found == operations.end()) {
        return {.answer = EmptyResponse(kNotFound)};
    }
    const Operation& operation = found->second;
    try {
        // None takes what is not one object, and each refuses before it changes anything.
        auto body = std::make_shared<const JsonValue>(JsonValue::TryParse(request.body).value_or(nullptr));
        if (!body->IsObject()) {
            throw GraphError{kBadRequest, "GraphMethodException", "The body is not a JSON object"};
        }
        if (request.body.size() > operation.longestBody) {
            throw GraphError{
                kTooLarge, "GraphMethodException",
                fmt::format("The body is longer than the network takes: {} KiB at most", operation.longestBody >> 10)};
        }
        if (operation.check) {
            operation.check(*body);
        }
        return {.inStore = [run = operation.run, body, &request](Store& store) {
            try {
                return JsonResponse(run(store, *body, request.peer));
            } catch (const GraphError& error) {
                return ErrorResponse(error);
            }
        }};
    } catch (const GraphError& error) {
        return {.answer = ErrorResponse(error)};
    }
}

}  // namespace

void RegisterSocialNetworkGraph() {
    AddReadingService("POST", kPathStart, Read);
    AddReadingService("GET", kPathStart, Read);
    // What piled up before a user's log-ins pushed out his older tokens.
    AddSeed([](Store& store) { SocialNetwork::DropSpentTokens(store, NowMilliseconds()); });
}

}  // namespace Backend
