#pragma once

#include <string>

#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/login/AccountService.h"
#include "game/server/login/LoginNodes.h"

/// What the account manager's steps share: the server's account service, the player and the platforms' logins.
namespace AccountSteps {

inline AccountServiceInterface& Service() {
    return AccountServiceFactory::GetAccountService();
}

inline LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

inline bool HasToken(const FacebookLoginNode* login) {
    return login && login->access_token && !login->access_token->empty();
}

inline bool HasToken(const AppleSignInLoginNode* login) {
    return login && login->idToken && !login->idToken->empty();
}

/// Empty without a manager or a local user.
inline std::string LocalUid(const SocialPlatformManager* manager) {
    return manager && manager->localGameUser ? manager->localGameUser->uid : "";
}

}  // namespace AccountSteps
