/*
 * Runs the log-in as a chain of steps. ExecuteNextInFlow looks at the flags and takes the first
 * step still pending, and the server's answer, a balance data update, a loaded scene or a later
 * log-in calls it again. Begin clears the flags, a usable record sets hasGotItems, and OnReady
 * ends the chain with readyEvent. A step may lead straight back into ExecuteNextInFlow, so a flag
 * must be set before the call it guards.
 */
#include "game/server/login/UserManager.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/ServiceFactories.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserService.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/storage/BrindlecupDataStorage.h"

namespace {

struct LogInEvents {
    Event<> began;
};

}  // namespace

Event<>& UserManager::LogInBeganEvent() {
    return PerRun<LogInEvents>().began;
}

void UserManager::OnCreated() {
    RegisterInstance();
    // A maker set in ServiceFactories replaces the real service; it has to be there before this
    // manager is created.
    if (const auto& made = ServiceFactories::Get().user) {
        userService = made();
    } else {
        userService = Make<UserService>();
    }
    playerInfoCache = Make<PlayerInfoCache>();

    MainController* controller = MainController::Instance();
    ServerAccess::Initialize(ServerManager::GetServerApiKey(), ServerManager::GetServerURL(),
                             /*isServerRedirected=*/false, controller);
    if (DynamicDescriptionManager* balanceData = DynamicDescriptionManager::Instance()) {
        balanceData->balanceDataUpdateEvent.Subscribe(this, &UserManager::OnBalanceDataUpdated);
    }
    if (auto* storage = As<BrindlecupDataStorage>(controller ? controller->GetGameDataStorage() : nullptr)) {
        storage->OnUserManagerReady();
    }
    Scenes::LoadedEvent().Subscribe(this, &UserManager::OnSceneLoaded);
}

void UserManager::Begin() {
    beganAt = Frame::PreciseRealTime();
    // During a visit to a friend the flag stays as it was, so the market gets no further refresh
    // from this log-in.
    if (!MainController::GetCurrentlyViewedPlayer() || !MainController::IsVisitingFriend()) {
        autoRefreshWorldMarketIfExpired = true;
    }
    SetEnabled(true);
    hasRequestedItems = false;
    hasGotItems = false;
    isReady = false;

    ServerManager::Instance()->Reset();
    ValidationManager::Instance()->Reset();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->Reset();
    }

    // The log-in that the flow makes itself is no reason to reload.
    ServerAccess::LoginEvent().Unsubscribe(this, &UserManager::OnLogin);
    LogInBeganEvent().Fire();
    ExecuteNextInFlow();
}

void UserManager::ExecuteNextInFlow() {
    ServerManager* queue = ServerManager::Instance();
    DynamicDescriptionManager* balanceData = DynamicDescriptionManager::Instance();
    // Comes before the request for the items, so nothing is asked of the server while the lockout
    // runs.
    if (IsGameLockoutTimerActive()) {
        queue->ShowMaintenanceModeDialog();
    } else if (!hasRequestedItems) {
        GetOrCreateItems(queue->GetPendingRequests());
    } else if (!hasGotItems || balanceData->IsUpdatingBalanceData()) {
        return;
    } else if (!balanceData->IsBalanceVersionCurrent()) {
        balanceData->UpdateBalanceData();
    } else if (!ServerSettings().isGameEnabled) {
        LockOutGame();
        queue->ShowMaintenanceModeDialog();
    } else if (!isReady) {
        AnalyticsEventUtils::SendLoadTimeEvent(AnalyticsEventName::appLoadServer, Frame::PreciseRealTime() - beganAt);
        OnReady();
    }
}

bool UserManager::IsGameLockoutTimerActive() const {
    // With a duration of 600, a lockout stored 200 seconds ago is active, and at exactly 600
    // seconds it is over.
    return (NowUtc() - Prefs::GetDateTime(LOCKOUT_TIMER_KEY)).TotalSeconds() < ServerSettings().gameLockoutDuration;
}

void UserManager::LockOutGame() {
    Prefs::SetValue(LOCKOUT_TIMER_KEY, NowUtc());
}

void UserManager::GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests) {
    hasRequestedItems = true;
    userService->GetOrCreateItems(pendingRequests, Bind(this, &UserManager::OnGetOrCreateItems));
}

void UserManager::OnGetOrCreateItems(InventoryResultNode* record) {
    // UserService passes on only the errors that ask for another log-in. Clearing
    // hasRequestedItems makes ExecuteNextInFlow send the request anew, after a log-out if the
    // server does not know the user.
    if (record->error) {
        hasRequestedItems = false;
        if (record->error->errorCode == ServerErrorCodes::MISSING_USER) {
            ServerAccess::LogOut();
        }
        ExecuteNextInFlow();
        return;
    }

    isSandbox = record->sandbox;
    const LocalPlayerNode* player = record->result;
    if (player && record->sessionToken) {
        ServerAccess::LogIn(*record->sessionToken, player->userId.value_or(""));
    }
    // The flow stops here: the items count as requested but not as received, so ExecuteNextInFlow
    // does nothing further until Begin starts over.
    if (!player || player->items.IsNull()) {
        ServerErrorDialogMenu::CreateSaveGameCorruptedInfo(ServerErrorDialogMenu::ERROR_GENERIC, player,
                                                           "items are null");
        return;
    }

    DateTimeManager::Instance()->SetServerDateTime(DateTime::FromEpochMilliseconds(record->serverResponseTime));
    hasGotItems = true;
    // The stored requests went along with the log-in request. They are deleted only now, because a
    // failed attempt has to send them again.
    ServerManager::Instance()->DeleteStoredPendingRequests();
    ServerManager::Instance()->StartSession(player->sessionId);
    // Has to precede ExecuteNextInFlow, which asks whether the balance version is current.
    DynamicDescriptionManager::Instance()->SetServerBalanceVersion(*record);
    // Fired before the next step, which may reach OnReady in the same call, so listeners have the
    // record before readyEvent.
    getItemsEvent.Fire(record);
    ExecuteNextInFlow();
}

void UserManager::OnBalanceDataUpdated() {
    ExecuteNextInFlow();
}

void UserManager::OnReady() {
    ServerAccess::LoginEvent().Subscribe(this, &UserManager::OnLogin);
    isReady = true;
    readyEvent.Fire();
}

void UserManager::OnSceneLoaded(const std::string&) {
    if (!MainController::IsLoading()) {
        ExecuteNextInFlow();
    }
}

void UserManager::OnLogin() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // If player A is loaded and the log-in was for B, the loaded world belongs to the wrong
    // account and the whole game is reloaded. For the same player, or with none loaded yet, the
    // flow just goes on.
    if (player && player->userId != ServerAccess::UserId()) {
        MainController::Instance()->ReloadGame();
    } else {
        ExecuteNextInFlow();
    }
}
