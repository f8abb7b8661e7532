#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "engine/tasks/Task.h"
#include "game/accounts/socialnetwork/FacebookWrapper.h"
#include "game/server/records/JsonNode.h"

class Component;
class FacebookAchievementsNode;
class FacebookCache;
class FacebookFriendsNode;
class FacebookLikesNode;
class FacebookLoginNode;
class FacebookPermissionsNode;
class FacebookRequestsNode;
class FacebookUserNode;
class HttpForm;
class JsonValue;

NAMED_ENUM(FacebookPermissionType, email, public_profile, publish_actions, user_friends, user_likes, user_birthday,
           user_gender);
NAMED_ENUM(FacebookResponseType, SUCCESS, OAUTH_ERROR, ERROR, DIDNT_SEND);

/// The one way in to the social network: its start, the player's log-in and permissions, kept in a cache that
/// outlives the run, the graph requests that the game makes, the app-request dialog and app events. Answers come on
/// the main thread; a record handed to a handler is null unless the type is SUCCESS. A handler may be empty, except
/// for PostScore's and PostAchievement's.
namespace FacebookAccess {

constexpr float DELAY_BEFORE_INITIALIZE = 1;
/// Kept for the record; nothing reads it.
constexpr const char* VERSION = "";

using ResponseHandler = std::function<void(FacebookResponseType)>;
template <class T>
using RecordHandler = std::function<void(FacebookResponseType, Ptr<T>)>;

void Initialize(const std::string& appId, Component* runner = nullptr);
/// A start a second later, for a component to run. Unlike Initialize it leaves isInitializing alone, so deferred
/// actions meanwhile start one of their own.
Task DelayedInit(std::string applicationId);
bool isInitialized();
bool isInitializing();
bool isDisabled();
const std::string& appId();
void ActivateApp();
Event<>& initEvent();
/// Whether the network now reports a session, after every log-in.
Event<bool>& loginEvent();
Event<>& logoutEvent();
/// Nothing raises it: there is no native composer.
Event<bool>& facebookComposerCompletedEvent();

void Login();
void LoginWithReadPermissions(const std::vector<FacebookPermissionType>& permissions);
void LoginWithPublishPermissions(const std::vector<FacebookPermissionType>& permissions);
/// Logs in unless the session is valid and holds them all; otherwise loginEvent says true at once.
void EnsureReadPermissions(const std::vector<FacebookPermissionType>& permissions);
void EnsurePublishPermissions(const std::vector<FacebookPermissionType>& permissions);
void Logout();

bool IsSupported();
/// The network has a session and the cache a log-in with a token.
bool IsSessionValid();
bool HasPermission(FacebookPermissionType permission);
bool HasPermissions(const std::vector<FacebookPermissionType>& permissions);
/// The cache holds a permissions record at all.
bool HasPermissions();
Ptr<FacebookLoginNode> GetLogin();
Ptr<FacebookUserNode> GetUser();
Ptr<FacebookPermissionsNode> GetPermissions();
bool HasBasicInfo();
FacebookResponseType GetResponseType(const SocialResult& result);

std::vector<std::string> GetPermissionStrings(const std::vector<FacebookPermissionType>& permissions);
std::string GetScope(const std::vector<FacebookPermissionType>& permissions);
std::vector<FacebookPermissionType> AddUniquePermission(const std::vector<FacebookPermissionType>& permissions,
                                                        FacebookPermissionType permission);
Ptr<FacebookPermissionsNode> CreateFacebookPermissionsNode(const std::vector<std::string>& names,
                                                           const std::string& status);

void QueryPermissions(ResponseHandler handler);
void QueryBasicInfo(ResponseHandler handler);
void GetFriends(RecordHandler<FacebookFriendsNode> handler, int limit);
void GetUsers(const std::vector<std::string>& ids,
              std::function<void(FacebookResponseType, std::optional<std::vector<Ptr<FacebookUserNode>>>)> handler);
void PostScore(int score, std::function<void(bool posted, FacebookResponseType)> handler);
void PostAchievement(const std::string& achievementUrl,
                     std::function<void(FacebookResponseType, Ptr<Managed> userObject)> handler,
                     Ptr<Managed> userObject);
void GetAchievements(RecordHandler<FacebookAchievementsNode> handler);
void GetRequests(RecordHandler<FacebookRequestsNode> handler);
void GetLikeStatus(const std::string& appId, RecordHandler<FacebookLikesNode> handler);
void DeleteRequest(const std::string& requestId);
void DeleteRequests(const std::vector<std::string>& requestIds);

void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
              const std::map<std::string, std::string>& formData = {});
void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback, const HttpForm& formData);
void PerformQuery(const std::string& query, HttpMethod method,
                  std::function<void(FacebookResponseType, const std::string&)> handler,
                  const std::map<std::string, std::string>& formData = {});
std::string CreateQueryDebugString(const std::string& query, HttpMethod method,
                                   const std::map<std::string, std::string>& formData, const SocialResult& result);

/// Without recipients the player picks them.
void ShowRequestDialog(const std::string& title, const std::optional<std::vector<std::string>>& to,
                       const std::string& message, const std::vector<std::string>& filters, const std::string& data,
                       std::function<void(Ptr<FacebookRequestDialogResponseNode>)> completionHandler,
                       std::optional<FacebookOGActionType> actionType = std::nullopt, const std::string& objectId = "");
void LogAppEvent(const std::string& eventName, const JsonValue& parameters);
bool IsFacebookComposerSupported();
void ShowFacebookComposer(const std::string& message, const std::string& imagePath, const std::string& link);

/// What `read` gives, or null, with a warning, when it refuses the social network's answer as bad data.
Ptr<Utils::JsonNode> ReadOrWarn(const std::function<Ptr<Utils::JsonNode>()>& read);

/// The social network's answer as a T; null when it cannot be one, as when one of its fields is of another kind.
template <class T>
Ptr<T> ReadAnswer(std::string_view text) {
    return static_cast<T*>(
        ReadOrWarn([text] { return Ptr<Utils::JsonNode>(Utils::JsonNode::Create<T>(text).Get()); }).Get());
}

/// Parses the answer into a T on SUCCESS; an answer that is no T is an ERROR.
template <class T>
void PerformQuery(const std::string& query, HttpMethod method, RecordHandler<T> handler,
                  const std::map<std::string, std::string>& formData = {}) {
    PerformQuery(
        query, method,
        [handler = std::move(handler)](FacebookResponseType type, const std::string& text) {
            if (!handler) {
                return;
            }
            const Ptr<T> record = type == FacebookResponseType::SUCCESS ? ReadAnswer<T>(text) : nullptr;
            handler(record || type != FacebookResponseType::SUCCESS ? type : FacebookResponseType::ERROR, record);
        },
        formData);
}

/// For tests and the other platforms: the wrapper and the cache in use.
FacebookWrapper& Wrapper();
FacebookCache& Cache();

}  // namespace FacebookAccess
