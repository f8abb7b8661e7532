/*
 * Translates between the game's own types and those of the network's SDK, and writes JSON answers
 * to the log. Each wrapper method forwards to the current SDK object, and answers come back
 * through lambdas that convert the SDK's result before they call the game's callback. Log-in
 * answers are packed into JSON text, so they travel in the same SocialResult as graph answers. The
 * logger half flattens a parsed answer into one string by two functions that call each other for
 * nested values.
 */
#include "game/accounts/socialnetwork/FacebookWrapper.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/HttpRequest.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "sdk/socialnetwork/SocialNetworkSdk.h"

namespace {

// It starts with its own line break, so after a member's line, which already ends with one, an
// empty line stands before the dashes.
constexpr const char* kSeparator = "\n--------------------\n";

/// A failure keeps what the network said of it, so that an authorisation failure can be told from the rest.
SocialResult ConvertResult(const SocialNetworkResult& result) {
    SocialResult converted{.Text = result.text, .Error = std::nullopt};
    // An empty message from the SDK means success and leaves Error absent, so callers can test for
    // presence alone.
    if (!result.error.empty()) {
        converted.Error = result.error;
    }
    return converted;
}

// Has three outcomes: an error without text, a token as JSON text, or neither. A callback must
// therefore not take a missing error for a log-in; it has to look at Text too.
SocialResult ConvertLoginResult(const SocialNetworkLoginResult& login) {
    SocialResult converted = ConvertResult(login.result);
    if (converted.Error) {
        converted.Text.reset();
    } else if (login.accessToken) {
        std::string joined;
        for (const std::string& permission : login.accessToken->permissions) {
            // The comma goes in front of each permission but the first, so public_profile and
            // user_friends become "public_profile,user_friends".
            joined += (joined.empty() ? "" : ",") + permission;
        }
        converted.Text = JsonValue::Object({{"user_id", login.accessToken->userId},
                                            {"access_token", login.accessToken->token},
                                            {"expiration_timestamp", login.accessToken->expiresAt},
                                            {"permissions", joined}})
                             .ToString();
    } else {
        // A log-in that brought no token, as a cancelled one.
        converted.Text.reset();
    }
    return converted;
}

Ptr<FacebookRequestDialogResponseNode> CreateNodeFromResult(const SocialNetworkRequestDialogResult& result) {
    if (!result.error.empty()) {
        // A null node stands for failure, and the error's text is dropped here. A dialog the
        // player closed is no error: it yields a node with cancelled set.
        return nullptr;
    }
    auto node = Make<FacebookRequestDialogResponseNode>();
    node->request = result.requestId;
    node->cancelled = result.cancelled;
    if (result.to) {
        node->to = *result.to;
    }
    return node;
}

SocialNetworkHttpMethod ConvertHttpMethod(HttpMethod method) {
    switch (method) {
        case HttpMethod::GET:
            return SocialNetworkHttpMethod::Get;
        case HttpMethod::POST:
            return SocialNetworkHttpMethod::Post;
        case HttpMethod::DELETE:
            return SocialNetworkHttpMethod::Delete;
    }
    // Reached only by a value outside the three named ones, such as a cast number, or by a new
    // enumerator that was given no case above.
    throw std::invalid_argument("The social network takes no such method");
}

// Follows the same scheme as ConvertHttpMethod: a new action needs a case here, or it ends in the
// exception.
SocialNetworkRequestAction ConvertActionType(FacebookOGActionType action) {
    switch (action) {
        case FacebookOGActionType::SEND:
            return SocialNetworkRequestAction::Send;
        case FacebookOGActionType::ASKFOR:
            return SocialNetworkRequestAction::AskFor;
        case FacebookOGActionType::TURN:
            return SocialNetworkRequestAction::Turn;
    }
    throw std::invalid_argument("The social network takes no such request action");
}

SocialNetworkSdk& Sdk() {
    // Asked for at each call and not kept, so a change of the current SDK object takes effect with
    // the next call.
    return SocialNetworkSdk::Current();
}

}  // namespace

void FacebookWrapperOfficial::ActivateApp() {
    Sdk().ActivateApp();
}

void FacebookWrapperOfficial::Initialize(const std::string& applicationId, std::function<void()> callback) {
    Sdk().Init(applicationId, std::move(callback));
}

std::string FacebookWrapperOfficial::GetAppId() const {
    return Sdk().AppId();
}

bool FacebookWrapperOfficial::IsInitialized() const {
    return Sdk().IsInitialized();
}

bool FacebookWrapperOfficial::IsSessionValid() const {
    // The answer is the SDK's log-in state alone; the expiry time handed over at log-in is not
    // compared here.
    return Sdk().IsLoggedIn();
}

void FacebookWrapperOfficial::LogAppEvent(const std::string& eventName, const JsonValue& parameters) {
    Sdk().LogAppEvent(eventName, parameters);
}

void FacebookWrapperOfficial::LoginWithReadPermissions(const std::vector<std::string>& permissions,
                                                       SocialDelegate callback) {
    // The callback has to be set. It is called without a test, and an empty std::function throws
    // std::bad_function_call.
    Sdk().LogInWithReadPermissions(permissions,
                                   [callback = std::move(callback)](const SocialNetworkLoginResult& login) {
                                       callback(ConvertLoginResult(login));
                                   });
}

void FacebookWrapperOfficial::LoginWithPublishPermissions(const std::vector<std::string>& permissions,
                                                          SocialDelegate callback) {
    // As with the read permissions, the callback must not be empty.
    Sdk().LogInWithPublishPermissions(permissions,
                                      [callback = std::move(callback)](const SocialNetworkLoginResult& login) {
                                          callback(ConvertLoginResult(login));
                                      });
}

void FacebookWrapperOfficial::Logout() {
    Sdk().LogOut();
}

void FacebookWrapperOfficial::GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                                       const std::map<std::string, std::string>& formData) {
    // An unknown method throws while the arguments are built, before anything is sent. The
    // callback may be empty, for requests whose answer nobody needs.
    Sdk().Graph(query, ConvertHttpMethod(method), formData,
                [callback = std::move(callback)](const SocialNetworkResult& result) {
                    if (callback) {
                        callback(ConvertResult(result));
                    }
                });
}

void FacebookWrapperOfficial::GraphAPI(const std::string& query, HttpMethod method, SocialDelegate callback,
                                       const HttpForm& formData) {
    // Differs from the overload above only in the type of the form; both must treat the callback
    // alike.
    Sdk().Graph(query, ConvertHttpMethod(method), formData,
                [callback = std::move(callback)](const SocialNetworkResult& result) {
                    if (callback) {
                        callback(ConvertResult(result));
                    }
                });
}

// The excluded ids and the limit of recipients are accepted for the interface but not passed on,
// so they have no effect on this platform's dialog.
void FacebookWrapperOfficial::ShowRequestDialog(
    const std::string& message, const std::optional<std::vector<std::string>>& to,
    const std::vector<std::string>& filters, const std::vector<std::string>& /*excludeIds*/,
    std::optional<int> /*maxRecipients*/, const std::string& data, const std::string& title,
    std::function<void(Ptr<FacebookRequestDialogResponseNode>)> callback,
    std::optional<FacebookOGActionType> actionType, const std::string& objectId) {
    // Without an action type the SDK receives an empty optional, not some default action; the
    // object id is passed in either case.
    std::optional<SocialNetworkRequestAction> action;
    if (actionType) {
        action = ConvertActionType(*actionType);
    }
    Sdk().AppRequest(message, action, objectId, to, filters, data, title,
                     [callback = std::move(callback)](const SocialNetworkRequestDialogResult& result) {
                         if (callback) {
                             callback(CreateNodeFromResult(result));
                         }
                     });
}

namespace FacebookResultLogger {

// Picks the writer by the kind of the outermost value. A bare string or number is not logged
// itself, only the note that it is neither kind.
void logObject(const JsonValue& result) {
    if (result.IsArray()) {
        logArraylist(result);
    } else if (result.IsObject()) {
        logHashtable(result);
    } else {
        Log::Info("result is not a hashtable or arraylist");
    }
}

void logHashtable(const JsonValue& map) {
    std::string text;
    addHashtableToString(text, map);
    Log::Info("{}", text);
}

void logArraylist(const JsonValue& list) {
    std::string text;
    // The elements are written as objects, each followed by the separator, and the whole list goes
    // out as one log entry.
    for (const JsonValue& element : list.Items()) {
        addHashtableToString(text, element);
        text += kSeparator;
    }
    Log::Info("{}", text);
}

void addHashtableToString(std::string& builder, const JsonValue& map) {
    for (const JsonMember& member : map.Members()) {
        if (member.value.IsObject()) {
            builder += fmt::format("{}: ", member.key);
            // The nested object follows its key on the same line and without indentation: {"a":
            // {"b": 1}} becomes "a: b: 1" and a line break.
            addHashtableToString(builder, member.value);
        } else if (member.value.IsArray()) {
            builder += fmt::format("{}: ", member.key);
            addArraylistToString(builder, member.value);
        } else {
            // Strings are taken raw, because ToString would give them as JSON, with quotes and
            // escapes.
            const std::string value = member.value.IsString() ? member.value.AsString() : member.value.ToString();
            // A token never reaches the log.
            builder += fmt::format("{}: {}\n", member.key, member.key == "access_token" ? "(hidden)" : value);
        }
    }
}

void addArraylistToString(std::string& builder, const JsonValue& list) {
    for (const JsonValue& element : list.Items()) {
        if (element.IsObject()) {
            addHashtableToString(builder, element);
        } else if (element.IsArray()) {
            addArraylistToString(builder, element);
        }
        // Follows each element, at each depth, so an array of two objects adds two separators.
        builder += kSeparator;
    }
    Log::Info("{}", builder);
}

}  // namespace FacebookResultLogger
