#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

/// A raw answer of the social network.
struct SocialNetworkResult {
    /// The answer's text; on a failure, what the network said of it, if anything.
    std::optional<std::string> text;
    /// Empty on success.
    std::string error;
};

/// The access token of a log-in, as the social network writes it.
struct SocialNetworkAccessToken {
    std::string userId;
    /// A credential: it goes to the network and to the game's server only.
    std::string token;
    /// Seconds since the epoch.
    std::int64_t expiresAt = 0;
    std::vector<std::string> permissions;
};

struct SocialNetworkLoginResult {
    SocialNetworkResult result;
    /// None when the log-in brought no token, as a cancelled one.
    std::optional<SocialNetworkAccessToken> accessToken;
};

struct SocialNetworkRequestDialogResult {
    std::string error;
    bool cancelled = false;
    std::string requestId;
    /// None when the network names no recipients.
    std::optional<std::vector<std::string>> to;
};

enum class SocialNetworkHttpMethod { Get, Post, Delete };
enum class SocialNetworkRequestAction { Send, AskFor, Turn };

/// The outside social network's SDK: its start, log-in with permissions, graph requests, the app-request dialog and
/// app events. Every answer comes on the main thread, never within the call that asks.
class SocialNetworkSdk {
public:
    static SocialNetworkSdk& Current();
    virtual ~SocialNetworkSdk() = default;

    virtual void Init(const std::string& appId, std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const JsonValue& parameters) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialNetworkLoginResult&)> done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const SocialNetworkLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    /// The query is relative to the graph's root, as "/me/friends?limit=100".
    virtual void Graph(const std::string& query, SocialNetworkHttpMethod method,
                       const std::map<std::string, std::string>& form,
                       std::function<void(const SocialNetworkResult&)> done) = 0;
    virtual void Graph(const std::string& query, SocialNetworkHttpMethod method, const HttpForm& form,
                       std::function<void(const SocialNetworkResult&)> done) = 0;
    /// Without recipients, the player picks them among his friends: with the filter "app_users" only among those who
    /// use the app, with "app_non_users" only among the others.
    virtual void AppRequest(const std::string& message, std::optional<SocialNetworkRequestAction> action,
                            const std::string& objectId, const std::optional<std::vector<std::string>>& to,
                            const std::vector<std::string>& filters, const std::string& data, const std::string& title,
                            std::function<void(const SocialNetworkRequestDialogResult&)> done) = 0;
};
