/*
 * Answers account requests at once with fixed results. Each public method drops its login node and
 * hands its callback to one of four helpers, so the answer depends on the kind of request and not
 * on the platform. No state is read or written: calls may come in any order and repeat with the
 * same outcome. The callback runs inside the call, so a caller must be ready for the answer before
 * the method returns.
 */
#include "game/debug/fakes/FakeAccountService.h"

#include "game/server/login/LoginNodes.h"
#include "game/server/records/ResponseNodes.h"

namespace {

void NoUser(const AccountServiceInterface::CreateCallback& callback) {
    if (callback) {
        // The node stays as constructed and lives on the stack. The callback's pointer holds only
        // until the callback returns, so it must copy what it wants to keep.
        LoginResponseNode answer;
        callback(&answer);
    }
}

void NoAccount(const AccountServiceInterface::FindCallback& callback) {
    if (callback) {
        OtherAccountResponseNode answer;
        callback(&answer);
    }
}

void Linked(const AccountServiceInterface::LinkCallback& callback) {
    if (callback) {
        // Success is reported for any login, even one linked before, since there is no record to
        // check it against.
        callback(true);
    }
}

void Done(const AccountServiceInterface::Action& callback) {
    // An empty callback is allowed and skipped, as in the other three helpers.
    if (callback) {
        callback();
    }
}

}  // namespace

void FakeAccountService::CreateGameCenterUser(const GameCenterLoginNode& /*login*/, CreateCallback callback) {
    NoUser(callback);
}

void FakeAccountService::CreateFacebookUser(const FacebookLoginNode& /*login*/, CreateCallback callback) {
    NoUser(callback);
}

void FakeAccountService::CreateGoogleUser(const GooglePlayLoginNode& /*login*/, CreateCallback callback) {
    NoUser(callback);
}

void FakeAccountService::CreateAppleSignInUser(const AppleSignInLoginNode& /*login*/, CreateCallback callback) {
    NoUser(callback);
}

void FakeAccountService::FindGameCenterLinkedAccount(const GameCenterLoginNode& /*login*/, FindCallback callback) {
    NoAccount(callback);
}

void FakeAccountService::FindFacebookLinkedAccount(const FacebookLoginNode& /*login*/, FindCallback callback) {
    NoAccount(callback);
}

void FakeAccountService::FindGoogleLinkedAccount(const GooglePlayLoginNode& /*login*/, FindCallback callback) {
    NoAccount(callback);
}

void FakeAccountService::FindAppleSignInLinkedAccount(const AppleSignInLoginNode& /*login*/, FindCallback callback) {
    NoAccount(callback);
}

void FakeAccountService::LinkAccountFacebook(const FacebookLoginNode& /*login*/, LinkCallback callback) {
    Linked(callback);
}

void FakeAccountService::LinkAccountGoogle(const GooglePlayLoginNode& /*login*/, LinkCallback callback) {
    Linked(callback);
}

void FakeAccountService::LinkAccountGameCenter(const GameCenterLoginNode& /*login*/, LinkCallback callback) {
    Linked(callback);
}

void FakeAccountService::LinkAccountAppleSignIn(const AppleSignInLoginNode& /*login*/, LinkCallback callback) {
    Linked(callback);
}

void FakeAccountService::DisableAccountFacebook(const FacebookLoginNode& /*login*/, Action callback) {
    Done(callback);
}

void FakeAccountService::DisableAccountGoogle(const GooglePlayLoginNode& /*login*/, Action callback) {
    Done(callback);
}

void FakeAccountService::DisableAccountGameCenter(const GameCenterLoginNode& /*login*/, Action callback) {
    Done(callback);
}

void FakeAccountService::DisableAccountAppleSignIn(const AppleSignInLoginNode& /*login*/, Action callback) {
    Done(callback);
}
