/*
 * Holds the server connection and the player's identity, and sends function calls over HTTP with
 * both. Initialize stores the connection settings, loads the saved identity and fills in missing
 * ids; LogIn and LogOut then change the identity, save it and fire their events. All functions
 * work on one shared Transport, and the identity is kept in the preferences under keys that depend
 * on the identity name. UseIdentityOf therefore has to come before Initialize.
 */
#include "game/server/requests/ServerAccess.h"

#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "game/server/requests/ServerTask.h"

namespace ServerAccess {
namespace {

constexpr const char* ANALYTICS_ID_KEY = "ServerAccess.analyticsId";
constexpr const char* INSTALLATION_ID_KEY = "ServerAccess.installationId";
constexpr const char* SESSION_TOKEN_KEY = "ServerAccess.sessionToken";
constexpr const char* USER_ID_KEY = "ServerAccess.userId";

struct Transport {
    std::string apiKey;
    std::string serverURL;
    bool isServerRedirected = false;
    Ref<Component> runner;

    /// Empty for the game's own.
    std::string identityName;
    std::string sessionToken;
    std::string userId;
    std::string installationId;
    std::string analyticsId;

    Event<> initializeEvent;
    Event<> loginEvent;
    Event<> logoutEvent;
};

Transport& State() {
    return PerRun<Transport>();
}

// A named identity puts its name in front of the GUID, so \"second\" gives an id that starts with
// \"second-\".
std::string NewInstallationId() {
    const std::string& name = State().identityName;
    return name.empty() ? Random::NewGuid() : name + "-" + Random::NewGuid();
}

/// The installation id signs the device in, so analytics and A/B tests, which many read, never see it: until the
/// player has a user id they know him by a GUID-shaped digest of it, the same at every start.
std::string AnalyticsIdOf(std::string_view installationId) {
    constexpr std::size_t kGuidBytes = 16;
    // Sixteen digest bytes become 32 hex digits; the four dashes below bring the text to the 36
    // characters of a GUID.
    std::string guid = ToHex(Sha256("analytics " + std::string(installationId)).substr(0, kGuidBytes));
    // The positions count the dashes already inserted, so they must stay in ascending order: after
    // the dash at 8, four more digits put the next at 13. The groups come out as 8-4-4-4-12.
    for (const std::size_t dashPosition : {8, 13, 18, 23}) {
        guid.insert(dashPosition, 1, '-');
    }
    return guid;
}

// The current value is the fallback for each key, so an entry that is absent from the preferences
// leaves the one in memory as it is.
void LoadSettings() {
    Transport& state = State();
    state.analyticsId = Preferences::GetString(IdentityKey(ANALYTICS_ID_KEY), state.analyticsId);
    state.installationId = Preferences::GetString(IdentityKey(INSTALLATION_ID_KEY), state.installationId);
    state.sessionToken = Preferences::GetString(IdentityKey(SESSION_TOKEN_KEY), state.sessionToken);
    state.userId = Preferences::GetString(IdentityKey(USER_ID_KEY), state.userId);
}

// An empty id leaves the saved one untouched, whereas SaveOrRemove deletes the entry. The
// difference matters at log-out, when the token and the user id must not come back at the next
// start.
void SaveUnlessEmpty(const char* key, const std::string& value) {
    if (!value.empty()) {
        Preferences::SetString(IdentityKey(key), value);
    }
}

void SaveOrRemove(const char* key, const std::string& value) {
    if (value.empty()) {
        Preferences::Remove(IdentityKey(key));
    } else {
        Preferences::SetString(IdentityKey(key), value);
    }
}

void SaveSettings() {
    SaveUnlessEmpty(ANALYTICS_ID_KEY, State().analyticsId);
    SaveUnlessEmpty(INSTALLATION_ID_KEY, State().installationId);
    SaveOrRemove(SESSION_TOKEN_KEY, State().sessionToken);
    SaveOrRemove(USER_ID_KEY, State().userId);
}

// Both pointers are taken by value, because the coroutine goes on after CallFunctionAsync has
// returned; references to its locals would dangle.
Task CompleteWhenDone(Ptr<ServerTask> task, Ptr<HttpCall> call) {
    co_await Until([call] { return call->IsDone(); });
    // The body is passed on even when the call failed; a missing error text is what marks success.
    task->Complete(call->Body(), call->Succeeded() ? std::nullopt : OptionalText(call->Error()));
}

}  // namespace

// Changes the name alone and loads nothing, so ids already in memory stay until Initialize reads
// the preferences again.
void UseIdentityOf(std::string name) {
    State().identityName = std::move(name);
}

// With the name \"second\", the user id is kept under second.ServerAccess.userId; without a name
// the key is used as it stands.
std::string IdentityKey(std::string_view key) {
    const std::string& name = State().identityName;
    return name.empty() ? std::string(key) : name + "." + std::string(key);
}

void Initialize(std::string apiKey, std::string serverURL, bool isServerRedirected, Component* runner) {
    Transport& state = State();
    state.apiKey = std::move(apiKey);
    state.serverURL = std::move(serverURL);
    state.isServerRedirected = isServerRedirected;
    state.runner = runner;

    // Must come before the empty checks below, or a returning player would get a new installation
    // id that overwrites the saved one.
    LoadSettings();
    if (state.installationId.empty()) {
        state.installationId = NewInstallationId();
    }
    // Earlier versions took the installation id itself; those players move to its digest.
    if (state.analyticsId.empty() || state.analyticsId == state.installationId) {
        // The installation id has to exist by now, as the digest is made from it. A player with
        // the user id \"u7\" gets \"u7\"; one without gets the digest.
        state.analyticsId = state.userId.empty() ? AnalyticsIdOf(state.installationId) : state.userId;
    }
    SaveSettings();
    // Fired last, so listeners find the ids complete and saved.
    state.initializeEvent.Fire();
}

// Drops the connection but keeps the identity and the session token, so IsLoggedIn can still be
// true afterwards.
void Uninitialize() {
    Transport& state = State();
    state.apiKey.clear();
    state.serverURL.clear();
    state.isServerRedirected = false;
    state.runner = nullptr;
}

bool IsInitialized() {
    return !State().apiKey.empty() && !State().serverURL.empty();
}

const std::string& ServerURL() {
    return State().serverURL;
}

bool IsServerRedirected() {
    return State().isServerRedirected;
}

// The token and the user id are replaced even by empty values, which also removes their saved
// entries. An empty installation or analytics id means \"keep the present one\".
void LogIn(std::string sessionToken, std::string userId, std::string installationId, std::string analyticsId) {
    Transport& state = State();
    state.sessionToken = std::move(sessionToken);
    state.userId = std::move(userId);
    if (!installationId.empty()) {
        state.installationId = std::move(installationId);
    }
    if (!analyticsId.empty()) {
        state.analyticsId = std::move(analyticsId);
    }
    SaveSettings();
    state.loginEvent.Fire();
}

void LogOut() {
    Transport& state = State();
    state.sessionToken.clear();
    state.userId.clear();
    // The new id makes the next log-in come from what looks like another installation. The
    // analytics id is derived from it, so it has to follow.
    state.installationId = NewInstallationId();
    state.analyticsId = AnalyticsIdOf(state.installationId);
    SaveSettings();
    state.logoutEvent.Fire();
}

bool IsLoggedIn() {
    return !State().sessionToken.empty();
}

// The reference points into the shared state, so a later LogIn or LogOut changes what it shows;
// copy the string to keep it.
const std::string& SessionToken() {
    return State().sessionToken;
}

const std::string& UserId() {
    return State().userId;
}

const std::string& InstallationId() {
    return State().installationId;
}

const std::string& AnalyticsId() {
    return State().analyticsId;
}

std::vector<HttpHeader> AuthenticationHeaders() {
    const Transport& state = State();
    std::vector<HttpHeader> headers = {{API_KEY_HEADER, state.apiKey}, {INSTALLATION_ID_HEADER, state.installationId}};
    // The session token header is left out before log-in, when the API key and installation id are
    // all there is to send.
    if (IsLoggedIn()) {
        headers.push_back({SESSION_TOKEN_HEADER, state.sessionToken});
    }
    return headers;
}

Ptr<ServerTask> CallFunctionAsync(std::string_view name, const JsonValue& parameters) {
    const Transport& state = State();
    // The name is appended with no separator, so the server URL has to end with the one it needs.
    HttpRequest request = HttpRequest::Post(state.serverURL + std::string(name), parameters.ToString());
    for (HttpHeader& header : AuthenticationHeaders()) {
        request.SetHeader(std::move(header.name), std::move(header.value));
    }
    const Ptr<ServerTask> task = Make<ServerTask>();
    // The runner drives the coroutine that completes the task, so the request is sent only when
    // there is one. The caller gets the task at once and the answer arrives in it later.
    if (state.runner) {
        state.runner->StartTask(CompleteWhenDone(task, Http::Send(std::move(request))));
    }
    return task;
}

// Returned by reference, so that callers subscribe to the shared event and not to a copy of it.
Event<>& InitializeEvent() {
    return State().initializeEvent;
}

Event<>& LoginEvent() {
    return State().loginEvent;
}

Event<>& LogoutEvent() {
    return State().logoutEvent;
}

}  // namespace ServerAccess
