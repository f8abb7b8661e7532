#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class GameUser;
class SocialPlatformManager;

/// One batch of platform users to fetch. It concludes once; its listeners are dropped then.
class GameUserLoader : public Managed {
public:
    virtual void Load() = 0;

    bool ContainsUserId(const std::string& id) const;
    void AddUserId(const std::string& id);
    void AddUserIds(const std::vector<std::string>& ids);
    void NotifyUserLoadedEvent(bool success, GameUserLoader* loader, const std::vector<Ptr<GameUser>>& users);
    const std::vector<std::string>& UserIds() const { return userIds; }

    Event<bool, GameUserLoader*, std::vector<Ptr<GameUser>>> UsersLoadedEvent;

private:
    std::vector<std::string> userIds;
};

/// Platform users by their platform's id. The ids asked for within one frame go to the platform together in the next.
class GameUserCache : public Utils::SingletonBase {
public:
    /// None for an empty id, or one not loaded yet.
    GameUser* GetGameUser(const std::string& id) const;
    /// The loader that will fetch the id; none when the platform has no way to. It does not look in the cache first.
    GameUserLoader* LoadGameUser(const std::string& id);
    void AddOrReplaceLocalGameUser();
    void AddOrReplaceLocalGameUserFriends();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

protected:
    virtual SocialPlatformManager* GetSocialPlatformManager() const = 0;
    virtual Ptr<GameUserLoader> CreateGameUserLoader() = 0;

    Ref<SocialPlatformManager> socialPlatformManager;

private:
    void OnAuthenticated(bool success);
    void OnFriendsLoaded(bool loaded);
    void OnUsersLoaded(bool success, GameUserLoader* loader, const std::vector<Ptr<GameUser>>& users);

    OrderedMap<std::string, Ptr<GameUser>> gameUsers;
    Ptr<GameUserLoader> pendingLoader;
    std::vector<Ptr<GameUserLoader>> activeLoaders;
};

/// The users of the default platform manager, which only its game services and Game Center can fetch.
class SocialPlatformGameUserCache : public GameUserCache {
public:
    static SocialPlatformGameUserCache* instance() { return GetInstance<SocialPlatformGameUserCache>(); }

protected:
    SocialPlatformManager* GetSocialPlatformManager() const override;
    Ptr<GameUserLoader> CreateGameUserLoader() override;
};

class SocialPlatformGameUserLoader : public GameUserLoader {
public:
    void Load() override;

    Ref<SocialPlatformManager> socialPlatformManager;
};
