#pragma once

#include <functional>

#include "engine/base/Handles.h"

class AppleSignInLoginNode;
class FacebookLoginNode;
class GameCenterLoginNode;
class GooglePlayLoginNode;
class LoginResponseNode;
class OtherAccountResponseNode;

/// The server's account functions, for each of the four platforms that can vouch for a player.
class AccountServiceInterface : public Managed {
public:
    using CreateCallback = std::function<void(LoginResponseNode*)>;
    using FindCallback = std::function<void(OtherAccountResponseNode*)>;
    using LinkCallback = std::function<void(bool)>;
    using Action = std::function<void()>;

    /// An error ends in the reload dialog, and the callback is not called.
    virtual void CreateGameCenterUser(const GameCenterLoginNode& login, CreateCallback callback) = 0;
    virtual void CreateFacebookUser(const FacebookLoginNode& login, CreateCallback callback) = 0;
    virtual void CreateGoogleUser(const GooglePlayLoginNode& login, CreateCallback callback) = 0;
    virtual void CreateAppleSignInUser(const AppleSignInLoginNode& login, CreateCallback callback) = 0;

    /// An error is reported inside the record.
    virtual void FindGameCenterLinkedAccount(const GameCenterLoginNode& login, FindCallback callback) = 0;
    virtual void FindFacebookLinkedAccount(const FacebookLoginNode& login, FindCallback callback) = 0;
    virtual void FindGoogleLinkedAccount(const GooglePlayLoginNode& login, FindCallback callback) = 0;
    virtual void FindAppleSignInLinkedAccount(const AppleSignInLoginNode& login, FindCallback callback) = 0;

    /// The callback hears whether it worked.
    virtual void LinkAccountFacebook(const FacebookLoginNode& login, LinkCallback callback) = 0;
    virtual void LinkAccountGoogle(const GooglePlayLoginNode& login, LinkCallback callback) = 0;
    virtual void LinkAccountGameCenter(const GameCenterLoginNode& login, LinkCallback callback) = 0;
    virtual void LinkAccountAppleSignIn(const AppleSignInLoginNode& login, LinkCallback callback) = 0;

    /// An error ends in the reload dialog, and the callback is not called.
    virtual void DisableAccountFacebook(const FacebookLoginNode& login, Action callback) = 0;
    virtual void DisableAccountGoogle(const GooglePlayLoginNode& login, Action callback) = 0;
    virtual void DisableAccountGameCenter(const GameCenterLoginNode& login, Action callback) = 0;
    virtual void DisableAccountAppleSignIn(const AppleSignInLoginNode& login, Action callback) = 0;

    /// Nothing is reported, not even an error.
    virtual void StoreAccountAuthFacebook(const FacebookLoginNode& login) = 0;
    virtual void StoreAccountAuthGoogle(const GooglePlayLoginNode& login) = 0;
    virtual void StoreAccountAuthGameCenter(const GameCenterLoginNode& login) = 0;
    virtual void StoreAccountAuthAppleSignIn(const AppleSignInLoginNode& login) = 0;
};

namespace AccountServiceFactory {

/// Made on first use.
AccountServiceInterface& GetAccountService();

}  // namespace AccountServiceFactory
