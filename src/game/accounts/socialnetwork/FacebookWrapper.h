/*
 * Declares the interface through which the game reaches the social network, and its implementation
 * over the platform's SDK. Callers first initialise and log in, then send graph requests or open
 * the request dialog; answers arrive later through a callback, as a SocialResult or a dialog node.
 * Because only the game's own types cross this boundary, another wrapper can take the SDK's place
 * without changes to its callers. A separate group of functions turns JSON answers into log text.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Handles.h"

// Declared only, since the signatures below use these types by reference or through Ptr. A source
// file that builds or reads one needs its full header.
class FacebookRequestDialogResponseNode;
class HttpForm;
class JsonValue;

// The values are matched one by one in the official wrapper's converters, where one without a case
// throws std::invalid_argument; extend both together.
NAMED_ENUM(HttpMethod, GET, POST, DELETE);
NAMED_ENUM(FacebookOGActionType, SEND, ASKFOR, TURN);

/// A raw answer of the social network: its text, none after an error, and the error.
struct SocialResult {
    // Also absent when a log-in brought no token, and in that case Error is absent as well.
    std::optional<std::string> Text;
    /// Empty on success.
    std::optional<std::string> Error;
};

using SocialDelegate = std::function<void(const SocialResult&)>;

/// The seam to the social network's SDK. Nothing above it sees one of the SDK's own types.
class FacebookWrapper : public Managed {
public:
    virtual void ActivateApp() = 0;
    // The callback takes no result, so it carries no word of failure; IsInitialized tells the
    // state.
    virtual void Initialize(const std::string& applicationId, std::function<void()> callback) = 0;
    virtual std::string GetAppId() const = 0;
    virtual bool IsInitialized() const = 0;
    // Independent of IsInitialized: FacebookSocialPlatformManager asks for both before it queries
    // the player's record.
    virtual bool IsSessionValid() const = 0;
    virtual void LogAppEvent(const std::string& eventName, const JsonValue& parameters) = 0;
    /// The result's text is the access token, as JSON with "user_id", "access_token", "expiration_timestamp" and
    /// "permissions".
    virtual void LoginWithReadPermissions(const std::vector<std::string>& permissions, SocialDelegate callback) = 0;
    // Gives its result in the same form as the log-in with read permissions.
    virtual void LoginWithPublishPermissions(const std::vector<std::string>& permissions, SocialDelegate callback) = 0;
    virtual void Logout() = 0;
    // Takes plain text fields, while the overload below takes an HttpForm. The callback and its
    // result are the same for both.
    virtual void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                          const std::map<std::string, std::string>& formData) = 0;
    virtual void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                          const HttpForm& formData) = 0;
    // The callback gets null after an error and a node otherwise, also when the player cancelled,
    // so it must test the pointer before the node's cancelled flag. An absent actionType sends a
    // request without an action.
    virtual void ShowRequestDialog(const std::string& message, const std::optional<std::vector<std::string>>& to,
                                   const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                                   std::optional<int> maxRecipients, const std::string& data, const std::string& title,
                                   std::function<void(Ptr<FacebookRequestDialogResponseNode>)> callback,
                                   std::optional<FacebookOGActionType> actionType, const std::string& objectId) = 0;
    // The composer is optional: a wrapper without one inherits this answer and the empty
    // ShowFacebookComposer, whose call then does nothing. One that overrides either should
    // override both.
    virtual bool IsFacebookComposerSupported() const { return false; }
    virtual void ShowFacebookComposer(const std::string& /*message*/, const std::string& /*imagePath*/,
                                      const std::string& /*link*/) {}
    // Supported unless a wrapper says otherwise, as one for a platform without the network would.
    virtual bool IsSupported() const { return true; }
};

/// The wrapper over the network's SDK of this platform.
class FacebookWrapperOfficial : public FacebookWrapper {
public:
    static constexpr const char* JAVASCRIPT_SDK_LOCALE = "en_US";

    void ActivateApp() override;
    void Initialize(const std::string& applicationId, std::function<void()> callback) override;
    std::string GetAppId() const override;
    bool IsInitialized() const override;
    bool IsSessionValid() const override;
    void LogAppEvent(const std::string& eventName, const JsonValue& parameters) override;
    void LoginWithReadPermissions(const std::vector<std::string>& permissions, SocialDelegate callback) override;
    void LoginWithPublishPermissions(const std::vector<std::string>& permissions, SocialDelegate callback) override;
    void Logout() override;
    void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                  const std::map<std::string, std::string>& formData) override;
    void GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                  const HttpForm& formData) override;
    void ShowRequestDialog(const std::string& message, const std::optional<std::vector<std::string>>& to,
                           const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                           std::optional<int> maxRecipients, const std::string& data, const std::string& title,
                           std::function<void(Ptr<FacebookRequestDialogResponseNode>)> callback,
                           std::optional<FacebookOGActionType> actionType, const std::string& objectId) override;
};

/// Writes a parsed JSON answer to the debug log.
namespace FacebookResultLogger {

// The entry point for a value of unknown kind; the two below it expect a list and a map.
void logObject(const JsonValue& result);
void logArraylist(const JsonValue& list);
void logHashtable(const JsonValue& map);
// Appends to the caller's string and does not clear it, which lets nested values share one text.
void addHashtableToString(std::string& builder, const JsonValue& map);
void addArraylistToString(std::string& builder, const JsonValue& list);

}  // namespace FacebookResultLogger
