// The ways from one world to another.

#include <utility>

#include "game/analytics/measuring/VisitPlayerAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/server/login/UserService.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcProfiles.h"
#include "game/ui/menus/UIController.h"

namespace {

/// True, after asking the player to update, when the other plays a version whose world cannot be shown.
bool RefuseNewerVersion(const OptionalText& gameVersion) {
    if (!GameVersion::IsHigherMajorMinorVersion(gameVersion.value_or(""))) {
        return false;
    }
    UIController::Instance()->CreateMenu("UI/Menu/VisitFriendUpdateClientMenu");
    return true;
}

// Visits to players and to the NPC both end here, once there is a record to show.
void Visit(LocalPlayerNode* record, VisitFriendSource source) {
    MainController::Instance()->PrepareForFriendLoad();
    LoadLevel::ReloadGameWithData(record, source);
}

}  // namespace

void UserManager::ReloadGameForLocalPlayer() {
    // The order matters: the game is saved while it is still the one loaded, and the queues are
    // emptied before the local game is restored, so that no request from the world being left is
    // waiting behind it.
    MainController::Instance()->SaveGame();
    ServerManager::Instance()->FlushAndClearQueues();
    MainController::Instance()->RestoreLocalGame();
}

ServerRequest* UserManager::ReloadGameForPlayer(const FriendNode& friendNode, VisitFriendSource source) {
    // The version known from the friend's record spares the loading screen and the request. It is
    // tested again on the answer, because that version may be old and the overload by id has none
    // to test.
    if (RefuseNewerVersion(friendNode.gameVersion)) {
        return nullptr;
    }
    return ReloadGameForPlayer(friendNode.userId.value_or(""), source);
}

ServerRequest* UserManager::ReloadGameForPlayer(const std::string& userId, VisitFriendSource source) {
    // The loading screen and the analytics session both begin before the request. Whichever way
    // OnReloadGameForStranger ends without showing a world, it has to undo both.
    ShowLoadingScreen();
    VisitPlayerAnalyticsEvent::StartSession(userId, source);
    const auto onRecord = [this, source](LocalPlayerNode* record) { OnReloadGameForStranger(record, source); };
    return GetPlayerItems(userId, Bind(this, onRecord));
}

void UserManager::OnReloadGameForStranger(LocalPlayerNode* record, VisitFriendSource source) {
    // Null covers a failed request, an answer that cannot be read and items that cannot be
    // unpacked, so the player sees the same dialog for all three.
    if (!record) {
        VisitPlayerAnalyticsEvent::EndSession();
        HideLoadingScreen();
        ServerErrorDialogMenu::Create(ServerManager::GetServerErrorNode("PlayerNotFoundError", nullptr),
                                      ServerErrorDialogMenu::ERROR_UPDATE, nullptr, /*shouldCloseOnExit=*/true,
                                      /*disabledDuration=*/0);
    } else if (RefuseNewerVersion(record->gameVersion)) {
        VisitPlayerAnalyticsEvent::EndSession();
        HideLoadingScreen();
    } else {
        // The loading screen and the session are left as they are, since the visit now really
        // begins.
        Visit(record, source);
    }
}

void UserManager::ReloadGameForNpc(VisitFriendSource source) {
    // The NPC's world comes from the game data and not from the server, so the visit needs no
    // answer and starts within this call.
    ServerManager::Instance()->FlushQueues();
    VisitPlayerAnalyticsEvent::StartSession(NpcDatabase::Instance().FindFirstNpcId(), source);
    if (const Ptr<LocalPlayerNode> record = CreateDefaultNpcPlayerNode()) {
        Visit(record, source);
    }
}

Ptr<LocalPlayerNode> UserManager::CreateDefaultNpcPlayerNode() const {
    const auto* profiles =
        DescriptionDatabase::FindDescription<NpcProfilesDescription>(ZarvoConstants::DEFAULT_NPC_PROFILE_ID);
    // The profile depends on the current time, so calls at different times may give different
    // worlds. A missing description and an empty profile both end as empty text, which gives null
    // without being parsed.
    const std::string json = profiles ? profiles->GetActiveNpcProfileJson(NowUtc()) : "";
    return json.empty() ? nullptr : Utils::JsonNode::Create<LocalPlayerNode>(json);
}

ServerRequest* UserManager::GetPlayerItems(const std::string& userId, std::function<void(LocalPlayerNode*)> callback) {
    return userService->GetPlayerItems(userId, std::move(callback));
}

void UserManager::ShowLoadingScreen() {
    Menus::loadingMenu->Show(Utils::LocalizationUtils::Get("Loading..."));
}

void UserManager::HideLoadingScreen() {
    // A failed answer can arrive late, so a menu that no longer exists is passed over.
    if (LoadingMenu* menu = Menus::loadingMenu) {
        menu->Hide();
    }
}
