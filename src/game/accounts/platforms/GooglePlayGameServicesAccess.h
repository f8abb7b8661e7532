#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"

/// The sign-in state of the phone platform's game services, shared by their manager, the cloud sign-in buttons and the
/// account manager.
namespace GooglePlayGameServicesAccess {

/// The services have a signed-in user.
bool isAuthenticated();
/// A sign-in started here has not concluded; nothing refuses a second one.
bool isAuthenticating();
void isAuthenticating(bool value);
/// Raises onAuthenticatedEvent when the services answer; a silent one shows nothing.
void Authenticate(bool silent);
void SignOut();

Event<bool>& onAuthenticatedEvent();
Event<>& onSignOutEvent();

}  // namespace GooglePlayGameServicesAccess

/// The services' plugin as the game sets it up: each sign-in brings a code for the game's server.
namespace PlayGamesPlatformAccess {

void Activate();
/// The code of the sign-in the first time after it, a fresh one from the services every later time. The code is a
/// credential: it goes to the callback, and nowhere else.
void GetAuthenticationToken(std::function<void(const std::string&)> callback);
bool getAnotherServerAuthCode();

}  // namespace PlayGamesPlatformAccess
