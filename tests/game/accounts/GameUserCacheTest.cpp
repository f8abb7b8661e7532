/*
 * Tests how a GameUserCache gathers ids into a batch, lets later callers join it and stores its
 * users when it succeeds. LoadGameUser collects ids, the loader's Load runs once for them a little
 * later, and NotifyUserLoadedEvent ends the batch. HeldLoader only records what it was asked for,
 * so each test decides when and how a batch ends.
 */
#include "game/accounts/platforms/GameUserCache.h"

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;

/// Fetches nothing by itself: the test concludes its batches.
class HeldLoader : public GameUserLoader {
public:
    void Load() override { loads.push_back(UserIds()); }

    // Static because the cache makes its own loaders: the log gathers the batches of them all, one
    // inner list for each Load. It outlives a test, so the fixture clears it.
    static inline std::vector<std::vector<std::string>> loads;
};

class TestCache : public GameUserCache {
protected:
    SocialPlatformManager* GetSocialPlatformManager() const override { return SocialPlatformManager::Default(); }
    Ptr<GameUserLoader> CreateGameUserLoader() override {
        made = Make<HeldLoader>();
        return made;
    }

public:
    Ptr<HeldLoader> made;
};

class GameUserCaches : public PlayerFixture {
protected:
    GameUserCaches() {
        HeldLoader::loads.clear();
        // The cache must return this very manager's local user, so the manager is installed and
        // signed in before the cache is made.
        MainController::Instance()->SetSocialPlatformManager(manager);
        manager->Authenticate();
        cache = SceneObject::Create("Cache")->Add<TestCache>();
    }

    static Ptr<GameUser> User(const std::string& id) {
        auto user = Make<GameUser>();
        user->uid = id;
        return user;
    }

    Ptr<NullSocialPlatformManager> manager = SocialPlatformManager::Create<NullSocialPlatformManager>();
    TestCache* cache = nullptr;
};

TEST_F(GameUserCaches, KnowTheLocalUserAndAskForTheIdsOfOneFrameTogether) {
    EXPECT_EQ(cache->GetGameUser("Local Player"), manager->localGameUser.Get());
    EXPECT_FALSE(cache->GetGameUser(""));

    GameUserLoader* first = cache->LoadGameUser("a");
    EXPECT_EQ(cache->LoadGameUser("b"), first);
    // Asking for "a" twice adds it once, so the frame ends in a single Load of a and b.
    EXPECT_EQ(cache->LoadGameUser("a"), first);
    FoundationTesting::RunFor(0.05f);
    EXPECT_THAT(HeldLoader::loads, ElementsAre(ElementsAre("a", "b")));

    EXPECT_EQ(cache->LoadGameUser("b"), first) << "an id on its way joins its batch";
    std::vector<std::string> order;
    const auto listener = Make<Managed>();
    first->UsersLoadedEvent.Subscribe(listener.Get(), [&](bool, GameUserLoader*, std::vector<Ptr<GameUser>>) {
        // Asks the cache from within the handler: if "a" is found, the users were stored before
        // this listener was told.
        order.push_back(cache->GetGameUser("a") ? "after" : "before");
    });
    first->NotifyUserLoadedEvent(true, first, {User("a"), User("b")});
    EXPECT_THAT(order, ElementsAre("after")) << "one who joins late hears it after the cache has stored them";
    EXPECT_TRUE(cache->GetGameUser("b"));

    // The batch has already ended, so this second notice is ignored and "c" is never stored.
    first->NotifyUserLoadedEvent(true, first, {User("c")});
    EXPECT_FALSE(cache->GetGameUser("c")) << "a batch concludes once";
}

TEST_F(GameUserCaches, StoreNothingOfAFailedBatch) {
    GameUserLoader* loader = cache->LoadGameUser("a");
    FoundationTesting::RunFor(0.05f);
    loader->NotifyUserLoadedEvent(false, loader, {});
    EXPECT_FALSE(cache->GetGameUser("a"));
    // A failed id must not stay tied to its old batch, or it could never be fetched again. A new
    // loader shows that it was let go.
    EXPECT_NE(cache->LoadGameUser("a"), loader) << "and ask again";
}

TEST_F(GameUserCaches, OfTheDefaultPlatformLoadNothingWithoutItsGameServices) {
    auto* platformCache = SceneObject::Create("Platform")->Add<SocialPlatformGameUserCache>();
    EXPECT_EQ(SocialPlatformGameUserCache::instance(), platformCache);
    // With no game services behind the manager there is no loader to return, so callers must
    // expect null here.
    EXPECT_FALSE(platformCache->LoadGameUser("a"));
}

}  // namespace
