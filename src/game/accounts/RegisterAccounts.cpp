#include "game/accounts/RegisterAccounts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUserCache.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformMenuElements.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "sdk/gameservices/PretendGameServices.h"

namespace {

void RegisterPlatforms() {
    XmlToTypeMappings::AddMapping<OrdersCompleteLeaderboardDescription>("ordersCompleteLeaderboard");
    RegisterComponent<OrdersCompleteLeaderboardScoreSubmitter>("OrdersCompleteLeaderboardScoreSubmitter");
    RegisterComponent<SocialPlatformGameUserCache>("SocialPlatformGameUserCache");
    RegisterComponent<Achievements::GameCenterAchievementsPlugin>("GameCenterAchievementsPlugin");

    RegisterComponent<GooglePlayMenuElement>("GooglePlayMenuElement");
    RegisterComponent<GooglePlaySignInButton>("GooglePlaySignInButton");
    RegisterComponent<GooglePlayAchievementButton>("GooglePlayAchievementButton");
    RegisterComponent<GameCenterMenuElement>("GameCenterMenuElement");
    RegisterComponent<GameCenterButton>("GameCenterButton");
    RegisterComponent<GameCenterSignInButton>("GameCenterSignInButton");
    RegisterComponent<GameCenterSignOutButton>("GameCenterSignOutButton");
    RegisterComponent<GameCenterUnavailableMenu>("GameCenterUnavailableMenu");
    RegisterComponent<GameCircleButton>("GameCircleButton");

    RegisterComponent<PretendGameServicesSheet>("PretendGameServicesSheet");
    RegisterComponent<PretendGameServicesRow>("PretendGameServicesRow");
}

}  // namespace

void RegisterAccounts() {
    RegisterComponent<PlayersInfoLoaderManager>("PlayersInfoLoaderManager");
    RegisterPlatforms();
}
