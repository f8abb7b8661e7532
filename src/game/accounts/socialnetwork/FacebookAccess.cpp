/*
 * Carries out log-ins, graph requests and app events through one wrapper, and keeps the player's
 * log-in, profile and permissions in one cache; both live in a State shared by all the functions.
 * Log-ins, GetUsers and LogAppEvent wait for the network to start, while the other requests go
 * straight to the wrapper and rely on the caller having started it. An answer passes from the
 * wrapper to PerformQuery, which sorts it into a response type, then to the typed overload that
 * parses it, and last to the caller's handler. Log-in answers go to OnLogin instead, which fills
 * the cache before loginEvent fires.
 */
#include "game/accounts/socialnetwork/FacebookAccess.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "game/accounts/socialnetwork/FacebookCache.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/server/login/LoginNodes.h"

namespace FacebookAccess {
namespace {

// OnLogin writes this status and HasPermission compares with it, so both must keep using the same
// text.
constexpr const char* kGranted = "granted";
// Shared by the profile, friends and users queries. It has no leading "?" or "&", because its
// place in the query differs: each caller adds the right one.
constexpr const char* kUserFields = "fields=id,first_name,last_name,picture";
constexpr const char* kOAuthException = "OAuthException";

/// The class's state, for the run.
struct State : Managed {
    Event<> initEvent;
    Event<bool> loginEvent;
    Event<> logoutEvent;
    Event<bool> facebookComposerCompletedEvent;
    // Set by Initialize and cleared by OnInitComplete; while it is true, further deferred actions
    // join the queue without another start.
    bool isInitializing = false;
    bool isDisabled = false;
    // Empty until Initialize is called; kept so that a deferred action can start the network with
    // the same id.
    std::string appId;
    Ptr<FacebookWrapper> facebookWrapper = Make<FacebookWrapperOfficial>();
    Ptr<FacebookCache> cache = Make<FacebookCache>();
    /// Actions that wait for the network to start, in order.
    std::vector<std::function<void()>> deferred;
};

// Lambdas that run later call this again rather than capture the State, so they hold no reference
// to it while they wait.
State& TheState() {
    return PerRun<State>();
}

void OnInitComplete() {
    State& state = TheState();
    // Cleared before the actions run, so that one which still finds the network not started can
    // ask for a new start.
    state.isInitializing = false;
    // The queue is taken out whole before the loop. An action may defer another one, and pushing
    // onto the vector being walked would invalidate the iteration; the newcomer lands in the
    // fresh, empty queue instead.
    for (const std::function<void()>& action : std::exchange(state.deferred, {})) {
        action();
    }
    // Fired after the queue has run, so listeners come behind the actions that were already
    // waiting.
    state.initEvent.Fire();
    state.facebookWrapper->ActivateApp();
}

// Runs the action at once when the network is up, otherwise queues it and starts the network if no
// start is under way. Three calls in a row before the start thus give three queued actions and one
// Initialize.
void EnsureInitializedBeforeAction(std::function<void()> action) {
    if (isInitialized()) {
        action();
        return;
    }
    State& state = TheState();
    // Queued before Initialize is called, so the action is not missed even if the wrapper reports
    // completion from within that call.
    state.deferred.push_back(std::move(action));
    if (!state.isInitializing) {
        Initialize(state.appId);
    }
}

// Shared end of both kinds of log-in. The session is judged by the wrapper, not by the result's
// text, so loginEvent can say true although this answer brought no token.
void OnLogin(const SocialResult& result) {
    State& state = TheState();
    const bool isValid = state.facebookWrapper->IsSessionValid();
    // A cancelled or refused request for more permissions brings no token: the earlier log-in stands.
    const Ptr<FacebookLoginNode> login = isValid && result.Text ? ReadAnswer<FacebookLoginNode>(*result.Text) : nullptr;
    if (login && login->access_token && !login->access_token->empty()) {
        state.cache->SetLogin(*login);
        // The permissions come as one comma-separated text: "email,user_friends" becomes two
        // entries, both granted, which replace the earlier record. When the text is missing or
        // empty, the earlier record stays.
        if (login->permissions && !login->permissions->empty()) {
            state.cache->SetPermissions(*CreateFacebookPermissionsNode(Split(*login->permissions, ','), kGranted));
        }
    }
    // Comes after the cache is filled, so that a listener calling IsSessionValid or HasPermission
    // sees the new log-in.
    state.loginEvent.Fire(isValid);
}

// Puts commas between the texts: {"12", "34"} gives "12,34", and an empty list gives an empty
// string. The texts are not escaped.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : ",") + text;
    }
    return joined;
}

// Guards the call because invoking an empty std::function throws.
void Tell(const ResponseHandler& handler, FacebookResponseType type) {
    if (handler) {
        handler(type);
    }
}

}  // namespace

void Initialize(const std::string& id, Component* /*runner*/) {
    State& state = TheState();
    state.appId = id;
    // Both fields are set before the wrapper is called; if completion came from within that call
    // and the flag were set afterwards, it would stay true and later deferred actions would not
    // start the network.
    state.isInitializing = true;
    state.facebookWrapper->Initialize(id, OnInitComplete);
}

// The id is taken by value because a coroutine keeps its own copy of such a parameter; a reference
// could dangle by the time the wait is over.
Task DelayedInit(std::string applicationId) {
    co_await Seconds(DELAY_BEFORE_INITIALIZE);
    TheState().facebookWrapper->Initialize(applicationId, OnInitComplete);
}

bool isInitialized() {
    return TheState().facebookWrapper->IsInitialized();
}

bool isInitializing() {
    return TheState().isInitializing;
}

bool isDisabled() {
    return TheState().isDisabled;
}

const std::string& appId() {
    return TheState().appId;
}

void ActivateApp() {
    TheState().facebookWrapper->ActivateApp();
}

Event<>& initEvent() {
    return TheState().initEvent;
}

Event<bool>& loginEvent() {
    return TheState().loginEvent;
}

Event<>& logoutEvent() {
    return TheState().logoutEvent;
}

Event<bool>& facebookComposerCompletedEvent() {
    return TheState().facebookComposerCompletedEvent;
}

// Asks for no permissions by name; the list handed to the wrapper is empty.
void Login() {
    LoginWithReadPermissions({});
}

void LoginWithReadPermissions(const std::vector<FacebookPermissionType>& permissions) {
    // The names are made now and owned by the lambda, since the action may run long after the
    // caller's vector is gone.
    EnsureInitializedBeforeAction([names = GetPermissionStrings(permissions)] {
        TheState().facebookWrapper->LoginWithReadPermissions(names, OnLogin);
    });
}

void LoginWithPublishPermissions(const std::vector<FacebookPermissionType>& permissions) {
    EnsureInitializedBeforeAction([names = GetPermissionStrings(permissions)] {
        TheState().facebookWrapper->LoginWithPublishPermissions(names, OnLogin);
    });
}

// Either way the outcome arrives through loginEvent, and it can fire before this returns, so
// subscribe first. With an empty list a valid session is enough.
void EnsureReadPermissions(const std::vector<FacebookPermissionType>& permissions) {
    if (!IsSessionValid() || !HasPermissions(permissions)) {
        LoginWithReadPermissions(permissions);
    } else {
        TheState().loginEvent.Fire(true);
    }
}

void EnsurePublishPermissions(const std::vector<FacebookPermissionType>& permissions) {
    if (!IsSessionValid() || !HasPermissions(permissions)) {
        LoginWithPublishPermissions(permissions);
    } else {
        TheState().loginEvent.Fire(true);
    }
}

void Logout() {
    State& state = TheState();
    // Cleared before the event, so that logoutEvent's listeners find no log-in, user or
    // permissions left.
    state.cache->ClearAll();
    state.facebookWrapper->Logout();
    state.logoutEvent.Fire();
}

bool IsSupported() {
    return !isDisabled() && TheState().facebookWrapper->IsSupported();
}

bool IsSessionValid() {
    State& state = TheState();
    // The wrapper is asked first, because the cached log-in outlives the run and may still be
    // there when the network has no session.
    if (!state.facebookWrapper->IsSessionValid()) {
        return false;
    }
    const Ptr<FacebookLoginNode> login = state.cache->GetLogin();
    // Testing that the token is present is enough for log-ins stored by OnLogin, which skips empty
    // tokens.
    return login && login->access_token.has_value();
}

// Looks in the cached record only and asks the network nothing, so a change made elsewhere shows
// after QueryPermissions or a new log-in. Without a record the answer is false.
bool HasPermission(FacebookPermissionType permission) {
    const Ptr<FacebookPermissionsNode> permissions = TheState().cache->GetPermissions();
    if (!permissions) {
        return false;
    }
    // The enumerator's own name is the permission's name on the network, so renaming an enumerator
    // changes what is requested and matched.
    const std::string name(EnumName(permission));
    return std::ranges::any_of(permissions->data, [&](const Ptr<FacebookPermissionsDataNode>& entry) {
        // An entry alone is not enough: one for the same permission with another status does not
        // count.
        return entry && entry->permission == name && entry->status == kGranted;
    });
}

bool HasPermissions(const std::vector<FacebookPermissionType>& permissions) {
    // True for an empty list, as all_of is when there is nothing to test.
    return std::ranges::all_of(permissions, HasPermission);
}

bool HasPermissions() {
    return TheState().cache->HasPermissions();
}

Ptr<FacebookLoginNode> GetLogin() {
    return TheState().cache->GetLogin();
}

Ptr<FacebookUserNode> GetUser() {
    return TheState().cache->GetUser();
}

Ptr<FacebookPermissionsNode> GetPermissions() {
    return TheState().cache->GetPermissions();
}

bool HasBasicInfo() {
    return TheState().cache->HasUser();
}

// Turns a DataError into null so that a malformed answer does not end the callback; other
// exceptions pass through.
Ptr<Utils::JsonNode> ReadOrWarn(const std::function<Ptr<Utils::JsonNode>()>& read) {
    try {
        return read();
    } catch (const DataError& error) {
        Log::Warning("The social network's answer cannot be read: {}", error.what());
        return nullptr;
    }
}

// An absent or empty error text means SUCCESS, whatever the body holds. Otherwise the body, not
// the error text, decides: a body with error type "OAuthException" gives OAUTH_ERROR, and a
// missing, unreadable or different one gives ERROR.
FacebookResponseType GetResponseType(const SocialResult& result) {
    if (!result.Error || result.Error->empty()) {
        return FacebookResponseType::SUCCESS;
    }
    if (result.Text && !result.Text->empty()) {
        const Ptr<FacebookErrorNode> error = ReadAnswer<FacebookErrorNode>(*result.Text);
        if (error && error->error && error->error->type == kOAuthException) {
            return FacebookResponseType::OAUTH_ERROR;
        }
    }
    return FacebookResponseType::ERROR;
}

std::vector<std::string> GetPermissionStrings(const std::vector<FacebookPermissionType>& permissions) {
    std::vector<std::string> names;
    for (const FacebookPermissionType permission : permissions) {
        names.emplace_back(EnumName(permission));
    }
    return names;
}

std::string GetScope(const std::vector<FacebookPermissionType>& permissions) {
    return Joined(GetPermissionStrings(permissions));
}

// Returns a changed copy and leaves the argument as it is. A new permission goes to the front:
// {user_likes} with email gives {email, user_likes}. If it is already there, the order stays, as
// do repeats within the list.
std::vector<FacebookPermissionType> AddUniquePermission(const std::vector<FacebookPermissionType>& permissions,
                                                        FacebookPermissionType permission) {
    std::vector<FacebookPermissionType> copy = permissions;
    if (std::ranges::count(copy, permission) == 0) {
        copy.insert(copy.begin(), permission);
    }
    return copy;
}

// Gives every name the same status. With no names the result is a node with empty data, not null,
// and caching that makes the parameterless HasPermissions true while HasPermission stays false.
Ptr<FacebookPermissionsNode> CreateFacebookPermissionsNode(const std::vector<std::string>& names,
                                                           const std::string& status) {
    auto node = Make<FacebookPermissionsNode>();
    node->data = {};
    for (const std::string& name : names) {
        auto entry = Make<FacebookPermissionsDataNode>();
        entry->permission = name;
        entry->status = status;
        node->data.push_back(entry);
    }
    return node;
}

// Sends at once, without EnsureInitializedBeforeAction; a caller that may run before the start has
// to do the waiting itself, as GetUsers does.
void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
              const std::map<std::string, std::string>& formData) {
    TheState().facebookWrapper->GraphAPI(query, method, std::move(callback), formData);
}

void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback, const HttpForm& formData) {
    TheState().facebookWrapper->GraphAPI(query, method, std::move(callback), formData);
}

void PerformQuery(const std::string& query, HttpMethod method,
                  std::function<void(FacebookResponseType, const std::string&)> handler,
                  const std::map<std::string, std::string>& formData) {
    GraphAPI(
        query, method,
        [handler = std::move(handler)](const SocialResult& result) {
            if (handler) {
                // A missing body reaches the handler as an empty string. The text is a temporary
                // that lasts for this call, so a handler that needs it later must copy it.
                handler(GetResponseType(result), result.Text.value_or(""));
            }
        },
        formData);
}

// Form fields come in key order, and the error replaces the body when there is one. Posting a
// score of 5 that is answered with "true" reads "FacebookAccess.PerformQuery POST /me/scores,
// score=5, result=true". The values are written out in full.
std::string CreateQueryDebugString(const std::string& query, HttpMethod method,
                                   const std::map<std::string, std::string>& formData, const SocialResult& result) {
    std::string text = fmt::format("FacebookAccess.PerformQuery {} {}, ", EnumName(method), query);
    for (const auto& [key, value] : formData) {
        text += fmt::format("{}={}, ", key, value);
    }
    if (!result.Error || result.Error->empty()) {
        text += "result=" + result.Text.value_or("");
    } else {
        text += "error=" + *result.Error;
    }
    return text;
}

void QueryPermissions(ResponseHandler handler) {
    PerformQuery<FacebookPermissionsNode>("/me/permissions", HttpMethod::GET,
                                          [handler](FacebookResponseType type, Ptr<FacebookPermissionsNode> record) {
                                              // The record is null on failure, which leaves the
                                              // cached permissions as they were. On success they
                                              // are replaced before the handler is told, so it can
                                              // call HasPermission straight away.
                                              if (record) {
                                                  TheState().cache->SetPermissions(*record);
                                              }
                                              Tell(handler, type);
                                          });
}

void QueryBasicInfo(ResponseHandler handler) {
    PerformQuery<FacebookUserNode>(fmt::format("/me?{}", kUserFields), HttpMethod::GET,
                                   [handler](FacebookResponseType type, Ptr<FacebookUserNode> record) {
                                       // Same order as in QueryPermissions: GetUser already gives
                                       // the new profile when the handler runs, and a failed query
                                       // keeps the old one.
                                       if (record) {
                                           TheState().cache->SetUser(*record);
                                       }
                                       Tell(handler, type);
                                   });
}

// The records go to the handler alone; unlike the player's own profile, they are not cached.
void GetFriends(RecordHandler<FacebookFriendsNode> handler, int limit) {
    PerformQuery<FacebookFriendsNode>(fmt::format("/me/friends?{}&limit={}", kUserFields, limit), HttpMethod::GET,
                                      std::move(handler));
}

// Asks for several users in one request: ids {"1", "2"} give "?ids=1,2&" followed by the user
// fields. A failure gives the handler nullopt, which sets it apart from an answer without users.
void GetUsers(const std::vector<std::string>& ids,
              std::function<void(FacebookResponseType, std::optional<std::vector<Ptr<FacebookUserNode>>>)> handler) {
    const std::string query = fmt::format("?ids={}&{}", Joined(ids), kUserFields);
    EnsureInitializedBeforeAction([query, handler] {
        PerformQuery(query, HttpMethod::GET, [handler](FacebookResponseType type, const std::string& text) {
            if (!handler) {
                return;
            }
            if (type != FacebookResponseType::SUCCESS) {
                handler(type, std::nullopt);
                return;
            }
            std::vector<Ptr<FacebookUserNode>> users;
            // Text that is not JSON is replaced by a default JsonValue, and the type handed on is
            // still SUCCESS.
            const JsonValue answer = JsonValue::TryParse(text).value_or(JsonValue());
            // The answer is an object with one member per user. The list follows its members
            // rather than the ids asked for, so match users by their own id, not by position.
            for (const JsonMember& member : answer.Members()) {
                users.push_back(Utils::JsonNode::Create<FacebookUserNode>(member.value));
            }
            handler(type, users);
        });
    });
}

void PostScore(int score, std::function<void(bool, FacebookResponseType)> handler) {
    PerformQuery("/me/scores", HttpMethod::POST,
                 [handler = std::move(handler)](FacebookResponseType type, const std::string& text) {
                     // A request that succeeds is not yet a posted score: the body must also be
                     // the bare word true, in upper or lower case.
                     handler(type == FacebookResponseType::SUCCESS && ToLower(text) == "true", type);
                 },
                 {{"score", std::to_string(score)}});
}

// The userObject goes back to the handler untouched, so the caller can tell which request was
// answered; the lambda holds a reference to it until then.
void PostAchievement(const std::string& achievementUrl, std::function<void(FacebookResponseType, Ptr<Managed>)> handler,
                     Ptr<Managed> userObject) {
    PerformQuery("/me/achievements", HttpMethod::POST,
                 [handler = std::move(handler), userObject](FacebookResponseType type, const std::string&) {
                     handler(type, userObject);
                 },
                 {{"achievement", achievementUrl}});
}

void GetAchievements(RecordHandler<FacebookAchievementsNode> handler) {
    // Up to 1000 entries are asked for at once, and no further page is requested.
    PerformQuery<FacebookAchievementsNode>("/me/achievements?limit=1000&fields=data", HttpMethod::GET,
                                           std::move(handler));
}

void GetRequests(RecordHandler<FacebookRequestsNode> handler) {
    PerformQuery<FacebookRequestsNode>("/me/apprequests?fields=from.fields(id,first_name,picture),data",
                                       HttpMethod::GET, std::move(handler));
}

void GetLikeStatus(const std::string& likedAppId, RecordHandler<FacebookLikesNode> handler) {
    PerformQuery<FacebookLikesNode>("/me/likes/" + likedAppId, HttpMethod::GET, std::move(handler));
}

void DeleteRequest(const std::string& requestId) {
    // With a null callback, neither the answer nor a failure is reported to the caller.
    GraphAPI("/" + requestId, HttpMethod::DELETE, nullptr);
}

// Removes them all with one request: {"7", "8"} gives "/?ids=7,8".
void DeleteRequests(const std::vector<std::string>& requestIds) {
    GraphAPI("/?ids=" + Joined(requestIds), HttpMethod::DELETE, nullptr);
}

void ShowRequestDialog(const std::string& title, const std::optional<std::vector<std::string>>& to,
                       const std::string& message, const std::vector<std::string>& filters, const std::string& data,
                       std::function<void(Ptr<FacebookRequestDialogResponseNode>)> completionHandler,
                       std::optional<FacebookOGActionType> actionType, const std::string& objectId) {
    // The wrapper takes the message first and the title after the data, unlike this function.
    // Several of these arguments are plain strings, so the compiler would not notice a swap.
    TheState().facebookWrapper->ShowRequestDialog(message, to, filters, {}, std::nullopt, data, title,
                                                  std::move(completionHandler), actionType, objectId);
}

// Events logged before the start wait in the queue with their own copies of the name and
// parameters, and go out in the order they were logged.
void LogAppEvent(const std::string& eventName, const JsonValue& parameters) {
    EnsureInitializedBeforeAction(
        [eventName, parameters] { TheState().facebookWrapper->LogAppEvent(eventName, parameters); });
}

bool IsFacebookComposerSupported() {
    return TheState().facebookWrapper->IsFacebookComposerSupported();
}

void ShowFacebookComposer(const std::string& message, const std::string& imagePath, const std::string& link) {
    TheState().facebookWrapper->ShowFacebookComposer(message, imagePath, link);
}

FacebookWrapper& Wrapper() {
    return *TheState().facebookWrapper;
}

FacebookCache& Cache() {
    return *TheState().cache;
}

}  // namespace FacebookAccess
