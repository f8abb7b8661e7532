/*
 * Collects ids into a pending batch, sends it after a quiet moment and tells those who wait when
 * it is done. The manager holds at most one pending and one active batch: RequestFriendNodes fills
 * the pending one, TryLoadPlayers makes it the active one, and the end of the active one starts
 * the wait for the next.
 */
#include "game/accounts/PlayersInfoLoader.h"

#include <algorithm>

#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerRequest.h"

void PlayersInfoLoader::AddUserId(const std::string& userId) {
    if (!ContainsUserId(userId)) {
        requestUserIds.push_back(userId);
    }
}

void PlayersInfoLoader::AddUserIds(const std::vector<std::string>& userIds) {
    for (const std::string& userId : userIds) {
        AddUserId(userId);
    }
}

bool PlayersInfoLoader::ContainsUserId(const std::string& userId) const {
    return std::ranges::find(requestUserIds, userId) != requestUserIds.end();
}

void PlayersInfoLoader::Load() {
    const auto onLoaded = Bind(this, [this](const UserManager::Players&) { OnLoaded(); });
    // The ids are copied because OnLoaded clears the list, which can happen before GetPlayersInfo
    // returns.
    if (ServerRequest* request = UserManager::Instance()->GetPlayersInfo(std::vector(requestUserIds), onLoaded)) {
        TryCancelGetPlayersRequest();
        getPlayersInfoRequest = request;
    }
}

void PlayersInfoLoader::TryCancelGetPlayersRequest() {
    if (const Ptr<ServerRequest> request = std::exchange(getPlayersInfoRequest, nullptr)) {
        request->Cancel();
    }
}

void PlayersInfoLoader::OnLoaded() {
    getPlayersInfoRequest = nullptr;
    requestUserIds.clear();
    PlayersInfoLoadedEvent.Fire();
}

PlayersInfoLoader* PlayersInfoLoaderManager::RequestFriendNodes(const std::vector<std::string>& userIds) {
    const auto isOnItsWay = [this](const std::string& id) { return activePlayersInfoLoader->ContainsUserId(id); };
    // Ids that the active batch already covers need no second request. An empty list counts as
    // covered too.
    if (activePlayersInfoLoader && std::ranges::all_of(userIds, isOnItsWay)) {
        return activePlayersInfoLoader;
    }
    if (!pendingPlayersInfoLoader) {
        pendingPlayersInfoLoader = Make<PlayersInfoLoader>();
    }
    pendingPlayersInfoLoader->AddUserIds(userIds);
    RestartWait();
    return pendingPlayersInfoLoader;
}

// Each wish starts the delay anew: wishes at 0.0 and 0.3 seconds go out together at 0.7.
void PlayersInfoLoaderManager::RestartWait() {
    wait.Stop();
    wait = StartTask(TryLoadPlayers());
}

Task PlayersInfoLoaderManager::TryLoadPlayers() {
    co_await Seconds(PLAYERINFO_LOADER_DELAY);
    // While a batch is active the pending one stays where it is; OnPlayersInfoLoadedEvent starts
    // the wait again for it.
    if (pendingPlayersInfoLoader && !activePlayersInfoLoader) {
        activePlayersInfoLoader = std::exchange(pendingPlayersInfoLoader, nullptr);
        activePlayersInfoLoader->PlayersInfoLoadedEvent.Subscribe(this,
                                                                  &PlayersInfoLoaderManager::OnPlayersInfoLoadedEvent);
        activePlayersInfoLoader->Load();
    }
}

void PlayersInfoLoaderManager::OnPlayersInfoLoadedEvent() {
    activePlayersInfoLoader = nullptr;
    RestartWait();
}
