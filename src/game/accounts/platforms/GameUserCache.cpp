/*
 * Gathers known platform users by id and fetches others in batches. The local user and friends
 * enter on creation and again after each successful event from the platform. Ids asked for between
 * frames collect in one pending loader; OnFrame makes it active and starts it, and its answer
 * fills the cache and retires it. LoadGameUser hands back the loader, so a caller can subscribe
 * before it starts.
 */
#include "game/accounts/platforms/GameUserCache.h"

#include <algorithm>

#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/SocialPlatformManager.h"

namespace {

/// Only these two can fetch other players' profiles.
SocialPlatformManager* ManagerThatLoadsUsers() {
    SocialPlatformManager* manager = SocialPlatformManager::Default();
    if (As<GooglePlayGameServicesSocialPlatformManager>(manager) || As<GameCenterSocialPlatformManager>(manager)) {
        return manager;
    }
    return nullptr;
}

}  // namespace

bool GameUserLoader::ContainsUserId(const std::string& id) const {
    return std::ranges::find(userIds, id) != userIds.end();
}

void GameUserLoader::AddUserId(const std::string& id) {
    if (!ContainsUserId(id)) {
        userIds.push_back(id);
    }
}

void GameUserLoader::AddUserIds(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        AddUserId(id);
    }
}

// Each loader speaks once: the listeners are cleared after the call, so they hear no second result
// from it.
void GameUserLoader::NotifyUserLoadedEvent(bool success, GameUserLoader* loader,
                                           const std::vector<Ptr<GameUser>>& users) {
    if (UsersLoadedEvent.HasListeners()) {
        UsersLoadedEvent.Fire(success, loader, users);
        UsersLoadedEvent.Clear();
    }
}

void GameUserCache::OnCreated() {
    RegisterInstance();
    socialPlatformManager = GetSocialPlatformManager();
    if (!socialPlatformManager) {
        return;
    }
    // The platform may have signed in before this cache existed, so what it already knows is taken
    // at once instead of waiting for the events.
    AddOrReplaceLocalGameUser();
    AddOrReplaceLocalGameUserFriends();
    socialPlatformManager->authenticatedEvent.Subscribe(this, &GameUserCache::OnAuthenticated);
    socialPlatformManager->friendsLoadedEvent.Subscribe(this, &GameUserCache::OnFriendsLoaded);
}

void GameUserCache::OnDestroyed() {
    RemoveInstance();
    // A request under way can keep its loader alive through its callback, so without this the
    // answer would reach a destroyed cache.
    for (const Ptr<GameUserLoader>& loader : activeLoaders) {
        loader->UsersLoadedEvent.UnsubscribeAll(this);
    }
    if (socialPlatformManager) {
        socialPlatformManager->authenticatedEvent.UnsubscribeAll(this);
        socialPlatformManager->friendsLoadedEvent.UnsubscribeAll(this);
    }
}

void GameUserCache::OnAuthenticated(bool success) {
    if (success) {
        AddOrReplaceLocalGameUser();
    }
}

void GameUserCache::OnFriendsLoaded(bool loaded) {
    if (loaded) {
        AddOrReplaceLocalGameUserFriends();
    }
}

void GameUserCache::AddOrReplaceLocalGameUser() {
    if (socialPlatformManager) {
        LocalGameUser* localUser = socialPlatformManager->localGameUser;
        gameUsers[localUser->uid] = localUser;
    }
}

void GameUserCache::AddOrReplaceLocalGameUserFriends() {
    if (socialPlatformManager) {
        for (const Ptr<GameUser>& friendUser : socialPlatformManager->localGameUser->friends) {
            gameUsers[friendUser->uid] = friendUser;
        }
    }
}

GameUser* GameUserCache::GetGameUser(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    const Ptr<GameUser>* found = gameUsers.Find(id);
    return found ? found->Get() : nullptr;
}

// Does not look among the cached users, which is GetGameUser's part. An id already under way
// returns its active loader; others share the pending one. Asking for A, B and A in one frame
// gives one loader with A and B. Null comes back where no loader can be made.
GameUserLoader* GameUserCache::LoadGameUser(const std::string& id) {
    const auto active = std::ranges::find_if(
        activeLoaders, [&](const Ptr<GameUserLoader>& loader) { return loader->ContainsUserId(id); });
    if (active != activeLoaders.end()) {
        return *active;
    }
    if (!pendingLoader) {
        pendingLoader = CreateGameUserLoader();
        if (!pendingLoader) {
            return nullptr;
        }
    }
    pendingLoader->AddUserId(id);
    return pendingLoader;
}

void GameUserCache::OnFrame() {
    // Emptied before the load starts, so an id asked for during Load goes into a new loader for a
    // later frame. The local Ptr keeps this one alive if an immediate answer drops it from the
    // active list.
    if (const Ptr<GameUserLoader> loader = std::exchange(pendingLoader, nullptr)) {
        activeLoaders.push_back(loader);
        loader->UsersLoadedEvent.Subscribe(this, &GameUserCache::OnUsersLoaded);
        loader->Load();
    }
}

void GameUserCache::OnUsersLoaded(bool success, GameUserLoader* loader, const std::vector<Ptr<GameUser>>& users) {
    std::erase_if(activeLoaders, [loader](const Ptr<GameUserLoader>& held) { return held == loader; });
    if (success) {
        for (const Ptr<GameUser>& user : users) {
            // Puts in the new object rather than updating the old, so a pointer got earlier from
            // GetGameUser may no longer be valid.
            gameUsers[user->uid] = user;
        }
    }
}

SocialPlatformManager* SocialPlatformGameUserCache::GetSocialPlatformManager() const {
    return SocialPlatformManager::Default();
}

Ptr<GameUserLoader> SocialPlatformGameUserCache::CreateGameUserLoader() {
    if (!ManagerThatLoadsUsers()) {
        return nullptr;
    }
    return Make<SocialPlatformGameUserLoader>();
}

void SocialPlatformGameUserLoader::Load() {
    socialPlatformManager = ManagerThatLoadsUsers();
    if (!socialPlatformManager) {
        return;
    }
    socialPlatformManager->LoadUsers(UserIds(), [self = Ptr<SocialPlatformGameUserLoader>(this)](
                                                    const std::optional<std::vector<PlatformUserProfile>>& profiles) {
        std::vector<Ptr<GameUser>> users;
        if (!profiles || !self->socialPlatformManager) {
            self->NotifyUserLoadedEvent(false, self, users);
            return;
        }
        // An empty list is still a success, with no users; ids the platform did not return are not
        // reported.
        for (const PlatformUserProfile& profile : *profiles) {
            auto user = Make<GameUser>();
            self->socialPlatformManager->PopulateGameUser(*user, profile);
            users.push_back(user);
        }
        self->NotifyUserLoadedEvent(true, self, users);
    });
}
