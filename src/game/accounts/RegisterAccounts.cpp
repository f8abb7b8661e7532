/*
 * Registers the types of the accounts code under the names by which game data and templates refer
 * to them. There are four kinds of registration: descriptions and requirements by XML element,
 * game actions by XML element in a mapping of their own, components by name, and ground managers
 * by name. RegisterAccounts is the one entry point and calls a helper for each area. Components
 * and ground managers carry the name of their class without its namespace, so renaming a class
 * here means looking at the data that names it too.
 */
#include "game/accounts/RegisterAccounts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/BackupReminderButton.h"
#include "game/accounts/GameLoginDescription.h"
#include "game/accounts/GameLoginPopups.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/menus/SwitchAccountMenus.h"
#include "game/accounts/photos/PhotoMenu.h"
#include "game/accounts/photos/PhotoMode.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUserCache.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformMenuElements.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/accounts/socialnetwork/ConnectedToFacebookRequirement.h"
#include "game/accounts/socialnetwork/FacebookIncentive.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/actions/GameAction.h"
#include "game/world/ground/GroundManagers.h"
#include "sdk/device/PretendSheet.h"

namespace {

// The game services of the phone: leaderboard, achievements, the user cache, and the buttons and
// menus for Google Play, Game Center and GameCircle. Types of different platforms are registered
// side by side without a check of the platform, so a template may name any of these wherever it is
// loaded.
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

    // These two come from the device layer of the SDK code and not from the accounts, but are
    // registered along with the platforms.
    RegisterComponent<PretendSheet>("PretendSheet");
    RegisterComponent<PretendSheetRow>("PretendSheetRow");
}

void RegisterSocialNetwork() {
    // The node types have a registration function of their own, which is called from here so that
    // RegisterAccounts covers them as well.
    RegisterFacebookNodes();
    XmlToTypeMappings::AddMapping<Requirements::ConnectedToFacebookRequirement>("connectedToFacebookRequirement");
    RegisterComponent<FacebookGameUserCache>("FacebookGameUserCache");
    // A ground manager, unlike the FacebookGameUserCache above. The log-in menu's Facebook entry
    // takes portraits from its instance and shows the line without a picture when there is none.
    RegisterGroundManager<FacebookPictureGameUserCache>("FacebookPictureGameUserCache");
    RegisterComponent<FacebookSettingsSignInButton>("FacebookSettingsSignInButton");
    RegisterComponent<FacebookTabButton>("FacebookTabButton");
}

void RegisterAccountManager() {
    RegisterGroundManager<AccountManager>("AccountManager");
    // On its start this manager looks for the AccountManager instance and gives up for good when
    // it finds none, so the two belong together wherever they are used.
    RegisterGroundManager<GameLoginPopupManager>("GameLoginPopupManager");
    // Only the outer element needs a mapping here: its popup children are read by
    // GameLoginDescription itself as a list of a fixed type.
    XmlToTypeMappings::AddMapping<GameLoginDescription>("gameLogin");
    // The reminder's menu and the HUD button that can open it. The menu's template path ends in
    // the same name, but the path is a separate constant in BackupReminderMenu.
    RegisterComponent<BackupReminderMenu>("BackupReminderMenu");
    RegisterComponent<BackupReminderButton>("BackupReminderButton");

    // The log-in menu, its entries, and the settings and buttons that stand in it or lead to it.
    // The GameLogin variants of the Game Center and Google Play settings are types of their own
    // beside the plain ones, so a template has to name the one it means.
    RegisterComponent<GameLoginMenu>("GameLoginMenu");
    RegisterComponent<GameLoginMenuSocialPlatformEntry>("GameLoginMenuSocialPlatformEntry");
    RegisterComponent<GameLoginMenuFacebookEntry>("GameLoginMenuFacebookEntry");
    RegisterComponent<GameCenterSetting>("GameCenterSetting");
    RegisterComponent<GameLoginGameCenterSetting>("GameLoginGameCenterSetting");
    RegisterComponent<GooglePlaySetting>("GooglePlaySetting");
    RegisterComponent<GameLoginGooglePlaySetting>("GameLoginGooglePlaySetting");
    RegisterComponent<GameLoginSetting>("GameLoginSetting");
    RegisterComponent<SocialPlatformSyncAccountButton>("SocialPlatformSyncAccountButton");
    RegisterComponent<ConfirmGooglePlayLogoutButton>("ConfirmGooglePlayLogoutButton");
    RegisterComponent<ConnectToFacebookWidget>("ConnectToFacebookWidget");
    RegisterComponent<ConnectToFacebookButton>("ConnectToFacebookButton");

    // The menus for switching to another account, starting a new game and confirming a backup.
    RegisterComponent<SocialPlatformEntry>("SocialPlatformEntry");
    RegisterComponent<AccountEntry>("AccountEntry");
    RegisterComponent<SwitchAccountMenu>("SwitchAccountMenu");
    RegisterComponent<SwitchAccountToggleButton>("SwitchAccountToggleButton");
    RegisterComponent<SwitchAccountConfirmMenu>("SwitchAccountConfirmMenu");
    RegisterComponent<SwitchAccountCancelMenu>("SwitchAccountCancelMenu");
    RegisterComponent<NewGameMenu>("NewGameMenu");
    RegisterComponent<BackupConfirmMenu>("BackupConfirmMenu");
    RegisterComponent<BackupSuccessMenu>("BackupSuccessMenu");
}

void RegisterIncentive() {
    XmlToTypeMappings::AddMapping<FacebookIncentiveItemDescription>("facebookIncentive");
    XmlToTypeMappings::AddMapping<Requirements::NotClaimedFacebookIncentiveRequirement>(
        "notClaimedFacebookIncentiveRequirement");
    // The same element name as the item description above. The two do not clash because game
    // actions are looked up in their own mapping.
    GameActionXmlToTypeMappings::AddMapping<FacebookIncentiveGameActionDescription>("facebookIncentive");
    RegisterGroundManager<FacebookIncentiveManager>("FacebookIncentiveManager");
    RegisterComponent<FacebookIncentiveMenu>("FacebookIncentiveMenu");
    RegisterComponent<FacebookIncentiveEntry>("FacebookIncentiveEntry");
}

// Photo mode, the photo menu with a panel for each target, and the menus that report the outcome.
void RegisterPhotos() {
    RegisterComponent<StartPhotoModeButton>("StartPhotoModeButton");
    RegisterComponent<StartPlayingModeButton>("StartPlayingModeButton");
    RegisterComponent<PhotoModeMenu>("PhotoModeMenu");
    RegisterComponent<PhotoMenu>("PhotoMenu");
    RegisterComponent<CameraRollPhotoPanel>("CameraRollPhotoPanel");
    RegisterComponent<FacebookPhotoPanel>("FacebookPhotoPanel");
    RegisterComponent<TwitterPhotoPanel>("TwitterPhotoPanel");
    RegisterComponent<PhotoUploadedMenu>("PhotoUploadedMenu");
    RegisterComponent<PhotoSaveFailPermissionMenu>("PhotoSaveFailPermissionMenu");
}

}  // namespace

void RegisterAccounts() {
    // Registered directly, as it serves screens of other areas and belongs to none of the groups
    // below.
    RegisterComponent<PlayersInfoLoaderManager>("PlayersInfoLoaderManager");
    RegisterPlatforms();
    RegisterSocialNetwork();
    RegisterAccountManager();
    RegisterIncentive();
    RegisterPhotos();
}
