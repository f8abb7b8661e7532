/*
 * Sends login requests for Game Center, Facebook, Google and Apple accounts to the server and
 * reports the replies through callbacks. An overload of Identity turns each kind of login into
 * request parameters, and Queue puts them on an AccountRequest and adds it to the ServerManager.
 * Create, Find, Link, Disable and StoreAuth sit between the two and differ mainly in how they
 * treat a reply or an error. AccountService joins each operation name to the matching pair of
 * helpers, and GetAccountService decides which implementation callers receive.
 */
#include "game/server/login/AccountService.h"

#include <utility>

#include "engine/base/PerRun.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/ServiceFactories.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"
#include "sdk/device/Device.h"

namespace {

using Parameters = std::vector<JsonMember>;

Parameters Identity(const GameCenterLoginNode& login) {
    return {{"gameCenterId", login.gameCenterId}, {"name", login.name},
            {"publicKeyUrl", login.publicKeyUrl}, {"salt", login.salt},
            {"signature", login.signature},       {"timestamp", login.timestamp}};
}

// The keys sent differ from the field names: access_token goes out as accessToken and user_id as
// facebookId. The expiry is converted from epoch seconds to text, so 86400 becomes
// 1970-01-02T00:00:00.000Z.
Parameters Identity(const FacebookLoginNode& login) {
    const DateTime expiry = DateTime::FromEpochSeconds(login.expiration_timestamp);
    return {{"accessToken", login.access_token},
            {"expirationDate", expiry.Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'")},
            {"facebookId", login.user_id}};
}

Parameters Identity(const GooglePlayLoginNode& login) {
    return {{"accessToken", login.accessToken}, {"googleId", login.googleId}, {"name", login.name}};
}

Parameters Identity(const AppleSignInLoginNode& login) {
    return {{"appleSignInId", login.appleSignInId}, {"idToken", login.idToken}};
}

// Every operation in this namespace passes through here. The parameters are set before AddRequest
// so that the request is complete by the time the manager gets it.
void Queue(const char* operation, const Parameters& parameters, ServerRequest::ProcessResponse callback) {
    const auto request = Make<AccountRequest>(operation, NowUtc(), std::move(callback));
    for (const JsonMember& parameter : parameters) {
        request->SetParameter(parameter.key, parameter.value);
    }
    ServerManager::Instance()->AddRequest(request);
}

// Takes the parameters by value because it may append the device id to them. On success the parsed
// reply goes to the callback; on an error the callback is not run at all.
void Create(const char* operation, Parameters parameters, AccountServiceInterface::CreateCallback callback) {
    // A device without an identifier sends no deviceId key, as opposed to one with an empty value.
    if (const std::string deviceId = Device::Current().UniqueIdentifier(); !deviceId.empty()) {
        parameters.push_back({"deviceId", deviceId});
    }
    Queue(operation, parameters, [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        if (error) {
            // Returning false leaves the error to the code that processes the request, while true
            // reports that the reply has been dealt with here.
            return false;
        }
        const auto answer = Utils::JsonNode::Create<LoginResponseNode>(request.Result().value_or(""));
        // This point is reached only without a server error, so any error read from the reply body
        // is cleared before the callback sees the answer.
        answer->error = nullptr;
        callback(answer);
        return true;
    });
}

// Turns a reply that cannot be read into a blank response, so Find has an object to fill in even
// after a failed request.
Ptr<OtherAccountResponseNode> ReadOtherAccount(const ServerRequest& request) {
    try {
        return Utils::JsonNode::Create<OtherAccountResponseNode>(request.Result().value_or(""));
    } catch (const DataError&) {
        return Make<OtherAccountResponseNode>();
    }
}

// Unlike Create, this runs the callback on failure too and reports the error as handled. Callers
// must therefore look at the answer's error before using the rest of it.
void Find(const char* operation, const Parameters& parameters, AccountServiceInterface::FindCallback callback) {
    Queue(operation, parameters, [callback = std::move(callback)](ServerRequest& request, ServerErrorNode* error) {
        const Ptr<OtherAccountResponseNode> answer = ReadOtherAccount(request);
        // Assigned after parsing so that the request's own outcome overrides whatever error the
        // body contained; with no error this sets it to null.
        answer->error = error;
        callback(answer);
        return true;
    });
}

// The callback always runs and receives true only when there was no error. The details of the
// error are not passed on, and returning true marks it as handled.
void Link(const char* operation, const Parameters& parameters, AccountServiceInterface::LinkCallback callback) {
    Queue(operation, parameters, [callback = std::move(callback)](ServerRequest&, ServerErrorNode* error) {
        callback(error == nullptr);
        return true;
    });
}

// The callback takes no argument and runs on success only. After an error it stays silent and
// false is returned, as in Create.
void Disable(const char* operation, const Parameters& parameters, AccountServiceInterface::Action callback) {
    Queue(operation, parameters, [callback = std::move(callback)](ServerRequest&, ServerErrorNode* error) {
        if (error) {
            return false;
        }
        callback();
        return true;
    });
}

void StoreAuth(const char* operation, const Parameters& parameters) {
    // With no callback given, the caller learns nothing about how the request ended.
    Queue(operation, parameters, nullptr);
}

// Holds no state of its own. The static type of login selects the Identity overload, so a new
// provider needs its own overload as well as its methods here. Each call returns once the request
// is queued, and the callback is moved into the request, so whatever it captures must still be
// valid when the reply arrives.
class AccountService : public AccountServiceInterface {
public:
    void CreateGameCenterUser(const GameCenterLoginNode& login, CreateCallback callback) override {
        Create("CreateGameCenterUser", Identity(login), std::move(callback));
    }
    void CreateFacebookUser(const FacebookLoginNode& login, CreateCallback callback) override {
        Create("CreateFacebookUser", Identity(login), std::move(callback));
    }
    void CreateGoogleUser(const GooglePlayLoginNode& login, CreateCallback callback) override {
        Create("CreateGoogleUser", Identity(login), std::move(callback));
    }
    void CreateAppleSignInUser(const AppleSignInLoginNode& login, CreateCallback callback) override {
        Create("CreateAppleSignInUser", Identity(login), std::move(callback));
    }

    void FindGameCenterLinkedAccount(const GameCenterLoginNode& login, FindCallback callback) override {
        Find("FindGameCenterLinkedAccount", Identity(login), std::move(callback));
    }
    void FindFacebookLinkedAccount(const FacebookLoginNode& login, FindCallback callback) override {
        Find("FindFacebookLinkedAccount", Identity(login), std::move(callback));
    }
    void FindGoogleLinkedAccount(const GooglePlayLoginNode& login, FindCallback callback) override {
        Find("FindGoogleLinkedAccount", Identity(login), std::move(callback));
    }
    void FindAppleSignInLinkedAccount(const AppleSignInLoginNode& login, FindCallback callback) override {
        Find("FindAppleSignInLinkedAccount", Identity(login), std::move(callback));
    }

    void LinkAccountFacebook(const FacebookLoginNode& login, LinkCallback callback) override {
        Link("LinkAccountFacebook", Identity(login), std::move(callback));
    }
    void LinkAccountGoogle(const GooglePlayLoginNode& login, LinkCallback callback) override {
        Link("LinkAccountGoogle", Identity(login), std::move(callback));
    }
    void LinkAccountGameCenter(const GameCenterLoginNode& login, LinkCallback callback) override {
        Link("LinkAccountGameCenter", Identity(login), std::move(callback));
    }
    void LinkAccountAppleSignIn(const AppleSignInLoginNode& login, LinkCallback callback) override {
        Link("LinkAccountAppleSignIn", Identity(login), std::move(callback));
    }

    void DisableAccountFacebook(const FacebookLoginNode& login, Action callback) override {
        Disable("DisableAccountFacebook", Identity(login), std::move(callback));
    }
    void DisableAccountGoogle(const GooglePlayLoginNode& login, Action callback) override {
        Disable("DisableAccountGoogle", Identity(login), std::move(callback));
    }
    void DisableAccountGameCenter(const GameCenterLoginNode& login, Action callback) override {
        Disable("DisableAccountGameCenter", Identity(login), std::move(callback));
    }
    void DisableAccountAppleSignIn(const AppleSignInLoginNode& login, Action callback) override {
        Disable("DisableAccountAppleSignIn", Identity(login), std::move(callback));
    }

    void StoreAccountAuthFacebook(const FacebookLoginNode& login) override {
        StoreAuth("StoreAccountAuthFacebook", Identity(login));
    }
    void StoreAccountAuthGoogle(const GooglePlayLoginNode& login) override {
        StoreAuth("StoreAccountAuthGoogle", Identity(login));
    }
    void StoreAccountAuthGameCenter(const GameCenterLoginNode& login) override {
        StoreAuth("StoreAccountAuthGameCenter", Identity(login));
    }
    void StoreAccountAuthAppleSignIn(const AppleSignInLoginNode& login) override {
        StoreAuth("StoreAccountAuthAppleSignIn", Identity(login));
    }
};

}  // namespace

// A factory registered in ServiceFactories takes precedence and is run again on every call. Its
// result is dereferenced straight away, so it must not be null, and the object has to outlive the
// returned reference. Without such a factory the PerRun instance of AccountService is used.
AccountServiceInterface& AccountServiceFactory::GetAccountService() {
    if (const auto& made = ServiceFactories::Get().account) {
        return *made();
    }
    return PerRun<AccountService>();
}
