/*
 * Declares the calls that fetch player data from the server, as an abstract interface and the
 * class that implements it. A call hands back its queued ServerRequest, while the answer comes
 * through the callback passed with it. The record classes are only forward declared, since the
 * signatures need no more than pointers to them, so code that reads a record must include its
 * header.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handles.h"

class FriendBarInfoServerResponseNode;
class FriendNode;
class InventoryResultNode;
class LocalPlayerNode;
class ServerRequest;

/// The server's user functions. Each returns the request that it has queued, and all but the log-in hand their callback
/// null when that fails.
class UserServiceInterface : public Managed {
public:
    using Ids = std::vector<std::string>;
    using LogInCallback = std::function<void(InventoryResultNode*)>;
    using RecordCallback = std::function<void(LocalPlayerNode*)>;
    using PlayersCallback = std::function<void(const std::vector<Ptr<FriendNode>>*)>;
    using FriendBarCallback = std::function<void(FriendBarInfoServerResponseNode*)>;

    /// The only errors that reach the callback are an unknown user and a redirection.
    virtual ServerRequest* GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests,
                                            LogInCallback callback) = 0;
    // The callback has to test the record for null before using it, as a failed request calls it
    // too.
    virtual ServerRequest* GetPlayerItems(const std::string& otherUserId, RecordCallback callback) = 0;
    // The callback takes a pointer to the list, so a failure (null) can be told from an answer
    // without players (an empty list).
    virtual ServerRequest* GetRandomPlayersInfo(int amount, PlayersCallback callback) = 0;
    virtual ServerRequest* GetPlayersInfo(const Ids& userIds, PlayersCallback callback) = 0;
    virtual ServerRequest* GetFriendCodePlayersInfo(const std::string& friendCode, PlayersCallback callback) = 0;
    virtual ServerRequest* GetFriendsFinderInfo(const Ids& facebookIds, const Ids& googleIds, const Ids& gameCenterIds,
                                                PlayersCallback callback) = 0;
    // The five id lists share one type, so the compiler accepts them in any order. Swapped
    // arguments would pass, say, Google ids as Facebook ids.
    virtual ServerRequest* GetFriendBarInfo(const Ids& userIds, const Ids& guildMemberIds, const Ids& facebookIds,
                                            const Ids& googleIds, const Ids& gameCenterIds, bool refreshRandomFriends,
                                            FriendBarCallback callback) = 0;
};

// The overrides must match the interface exactly, so a changed signature has to be changed in both
// classes.
class UserService : public UserServiceInterface {
public:
    ServerRequest* GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests,
                                    LogInCallback callback) override;
    ServerRequest* GetPlayerItems(const std::string& otherUserId, RecordCallback callback) override;
    ServerRequest* GetRandomPlayersInfo(int amount, PlayersCallback callback) override;
    ServerRequest* GetPlayersInfo(const Ids& userIds, PlayersCallback callback) override;
    ServerRequest* GetFriendCodePlayersInfo(const std::string& friendCode, PlayersCallback callback) override;
    ServerRequest* GetFriendsFinderInfo(const Ids& facebookIds, const Ids& googleIds, const Ids& gameCenterIds,
                                        PlayersCallback callback) override;
    ServerRequest* GetFriendBarInfo(const Ids& userIds, const Ids& guildMemberIds, const Ids& facebookIds,
                                    const Ids& googleIds, const Ids& gameCenterIds, bool refreshRandomFriends,
                                    FriendBarCallback callback) override;
};
