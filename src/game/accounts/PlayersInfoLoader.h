#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class ServerRequest;

/// One batch of players whose records are wanted.
class PlayersInfoLoader : public Managed {
public:
    void AddUserId(const std::string& userId);
    void AddUserIds(const std::vector<std::string>& userIds);
    bool ContainsUserId(const std::string& userId) const;

    /// It ends within this call when the cache has all of them.
    void Load();
    void TryCancelGetPlayersRequest();

    /// The cache has what the server knew; also after a failure.
    Event<> PlayersInfoLoadedEvent;

private:
    void OnLoaded();

    std::vector<std::string> requestUserIds;
    Ptr<ServerRequest> getPlayersInfoRequest;
};

/// Gathers the wishes of many small screens into one request, and sends one request at a time.
class PlayersInfoLoaderManager : public Utils::SingletonBehaviour<PlayersInfoLoaderManager> {
public:
    /// In seconds, from the last wish.
    static constexpr float PLAYERINFO_LOADER_DELAY = 0.4f;

    /// The batch to wait on.
    PlayersInfoLoader* RequestFriendNodes(const std::vector<std::string>& userIds);

private:
    void RestartWait();
    Task TryLoadPlayers();
    void OnPlayersInfoLoadedEvent();

    Ptr<PlayersInfoLoader> pendingPlayersInfoLoader;
    Ptr<PlayersInfoLoader> activePlayersInfoLoader;
    TaskHandle wait;
};
