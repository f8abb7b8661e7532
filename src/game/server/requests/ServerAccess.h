#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/net/HttpRequest.h"

class Component;
class JsonValue;
class ServerTask;

/// The lowest layer between the game and its server: who we are, where the server is, and how one call is made. It
/// never retries, times out or shows anything. The identity is kept in the preferences; an empty text means none.
namespace ServerAccess {

inline constexpr const char* API_KEY_HEADER = "X-API-Key";
inline constexpr const char* INSTALLATION_ID_HEADER = "X-Installation-Id";
inline constexpr const char* SESSION_TOKEN_HEADER = "X-Session-Token";

/// A second identity on the same server, for a developer's run that must leave the game's own account as it is: it
/// is read and stored under keys that begin with `name`, and a new installation of it is told apart by that name too,
/// whatever the seed of chance. Before Initialize; it lasts for the run.
void UseIdentityOf(std::string name);
/// Where the identity in use keeps what belongs to it alone, such as the requests it left unsent.
std::string IdentityKey(std::string_view key);

/// Loads the identity, or makes one. The calls run as tasks of `runner`, which must outlive the scenes.
void Initialize(std::string apiKey, std::string serverURL, bool isServerRedirected, Component* runner);
/// Forgets the server, and keeps the identity.
void Uninitialize();
bool IsInitialized();
const std::string& ServerURL();
/// Whether calls go to the fallback server.
bool IsServerRedirected();

/// An empty installation id or analytics id leaves the present one.
void LogIn(std::string sessionToken, std::string userId, std::string installationId = "", std::string analyticsId = "");
/// From now on the server takes this for a new installation.
void LogOut();
bool IsLoggedIn();

const std::string& SessionToken();
const std::string& UserId();
const std::string& InstallationId();
const std::string& AnalyticsId();

/// The key and identity that a call to the server carries, for a client of the server's own that is not a function.
std::vector<HttpHeader> AuthenticationHeaders();

/// Posts the parameters to the server function. The task is completed in a later frame, or never.
Ptr<ServerTask> CallFunctionAsync(std::string_view name, const JsonValue& parameters);

Event<>& InitializeEvent();
Event<>& LoginEvent();
Event<>& LogoutEvent();

}  // namespace ServerAccess
