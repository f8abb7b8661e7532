/*
 * Keeps the sign-in state in one per-run object and passes sign-in, sign-out and code requests on
 * to the services' SDK. Authenticate raises the busy flag, and the SDK's answer lowers it before
 * the event goes out, so listeners already see the attempt as finished. Authenticate also resets
 * the flag by which GetAuthenticationToken chooses between the sign-in's own code and another one.
 */
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"

#include <utility>

#include "engine/base/PerRun.h"
#include "sdk/gameservices/GameServicesSdk.h"

namespace {

struct AccessState {
    Event<bool> onAuthenticatedEvent;
    Event<> onSignOutEvent;
    bool isAuthenticating = false;
    bool getAnotherServerAuthCode = false;
};

AccessState& State() {
    return PerRun<AccessState>();
}

}  // namespace

namespace GooglePlayGameServicesAccess {

bool isAuthenticated() {
    const GameServicesSdk& services = GameServicesSdk::Current();
    return services.LocalUser() && services.IsAuthenticated();
}

bool isAuthenticating() {
    return State().isAuthenticating;
}

void isAuthenticating(bool value) {
    State().isAuthenticating = value;
}

void Authenticate(bool silent) {
    State().isAuthenticating = true;
    State().getAnotherServerAuthCode = false;
    GameServicesSdk::Current().SignIn(silent, [](bool success) {
        State().isAuthenticating = false;
        State().onAuthenticatedEvent.Fire(success);
    });
}

void SignOut() {
    GameServicesSdk::Current().SignOut();
    State().onSignOutEvent.Fire();
}

Event<bool>& onAuthenticatedEvent() {
    return State().onAuthenticatedEvent;
}

Event<>& onSignOutEvent() {
    return State().onSignOutEvent;
}

}  // namespace GooglePlayGameServicesAccess

namespace PlayGamesPlatformAccess {

void Activate() {
    GameServicesSdk::Current().Initialize(true, false);
}

void GetAuthenticationToken(std::function<void(const std::string&)> callback) {
    if (State().getAnotherServerAuthCode) {
        GameServicesSdk::Current().GetAnotherServerAuthCode(false, std::move(callback));
        return;
    }
    // Set before the callback runs, so a callback that asks for a code again already takes the
    // branch above instead of receiving the same code twice.
    State().getAnotherServerAuthCode = true;
    callback(GameServicesSdk::Current().GetServerAuthCode());
}

bool getAnotherServerAuthCode() {
    return State().getAnotherServerAuthCode;
}

}  // namespace PlayGamesPlatformAccess
