/*
 * Implements AccountServiceInterface for four platforms, so that login code gets its callbacks
 * without a request to a server. Each platform has the same five operations: create, find, link,
 * disable and store. The first four take a callback and are defined in the source file, where they
 * answer before they return. Storing takes none, so its empty bodies stand here.
 */
#pragma once

#include "game/server/login/AccountService.h"

/// The platforms' accounts without the server: nobody is found or created, every link works, and nothing is kept.
class FakeAccountService : public AccountServiceInterface {
public:
    void CreateGameCenterUser(const GameCenterLoginNode& login, CreateCallback callback) override;
    void CreateFacebookUser(const FacebookLoginNode& login, CreateCallback callback) override;
    void CreateGoogleUser(const GooglePlayLoginNode& login, CreateCallback callback) override;
    void CreateAppleSignInUser(const AppleSignInLoginNode& login, CreateCallback callback) override;

    // The callback gets an empty OtherAccountResponseNode, even right after a successful link,
    // since no link is remembered.
    void FindGameCenterLinkedAccount(const GameCenterLoginNode& login, FindCallback callback) override;
    void FindFacebookLinkedAccount(const FacebookLoginNode& login, FindCallback callback) override;
    void FindGoogleLinkedAccount(const GooglePlayLoginNode& login, FindCallback callback) override;
    void FindAppleSignInLinkedAccount(const AppleSignInLoginNode& login, FindCallback callback) override;

    void LinkAccountFacebook(const FacebookLoginNode& login, LinkCallback callback) override;
    void LinkAccountGoogle(const GooglePlayLoginNode& login, LinkCallback callback) override;
    void LinkAccountGameCenter(const GameCenterLoginNode& login, LinkCallback callback) override;
    void LinkAccountAppleSignIn(const AppleSignInLoginNode& login, LinkCallback callback) override;

    // The callback carries no result, so the caller cannot learn from it whether an account was
    // linked before.
    void DisableAccountFacebook(const FacebookLoginNode& login, Action callback) override;
    void DisableAccountGoogle(const GooglePlayLoginNode& login, Action callback) override;
    void DisableAccountGameCenter(const GameCenterLoginNode& login, Action callback) override;
    void DisableAccountAppleSignIn(const AppleSignInLoginNode& login, Action callback) override;

    void StoreAccountAuthFacebook(const FacebookLoginNode& /*login*/) override {}
    void StoreAccountAuthGoogle(const GooglePlayLoginNode& /*login*/) override {}
    void StoreAccountAuthGameCenter(const GameCenterLoginNode& /*login*/) override {}
    void StoreAccountAuthAppleSignIn(const AppleSignInLoginNode& /*login*/) override {}
};
