#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/server/records/FriendNodes.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kPlayingFriends = 100;
constexpr int kOtherFriends = 400;

/// The records of a player with as many friends as a platform gives: those who play have a game account and both
/// platform ids, the others only a social network id.
struct Friends {
    Friends() {
        for (int index = 0; index < kPlayingFriends + kOtherFriends; ++index) {
            auto player = Make<FriendNode>();
            player->userId = "user" + std::to_string(index);
            player->facebookId = "fb" + std::to_string(index);
            if (index < kPlayingFriends) {
                player->socialIdGoogle = "g" + std::to_string(index);
            }
            records.push_back(player);
            userIds.push_back(*player->userId);
            facebookIds.push_back(*player->facebookId);
        }
    }

    PlayerInfoCache::Players records;
    PlayerInfoCache::Ids userIds;
    PlayerInfoCache::Ids facebookIds;
};

void SetUp() {
    RegisterAll();
    ReadGameData();
}

/// The answer to a friend-bar request that names every friend.
void UpdatePlayerInfoCacheWith500Friends(benchmark::State& state) {
    SetUp();
    {
        const Friends friends;
        PlayerInfoCache cache;
        const DateTime now = Clock::UtcNow();
        for (auto _ : state) {
            cache.Update(friends.records, now);
        }
    }
    FrameLoop::Shutdown();
}

/// What the friend bar asks before each request: which of the friends' records are stale.
void ScanPlayerInfoCacheFor500StaleFriends(benchmark::State& state) {
    SetUp();
    {
        const Friends friends;
        PlayerInfoCache cache;
        const DateTime now = Clock::UtcNow();
        cache.Update(friends.records, now);
        for (auto _ : state) {
            benchmark::DoNotOptimize(cache.HasInvalidatedUserIds(friends.userIds, now));
            benchmark::DoNotOptimize(cache.HasInvalidatedIds(SocialIdKind::Facebook, friends.facebookIds, now));
            benchmark::DoNotOptimize(cache.GetInvalidatedIds(SocialIdKind::Facebook, friends.facebookIds, now));
        }
    }
    FrameLoop::Shutdown();
}

BENCHMARK(UpdatePlayerInfoCacheWith500Friends)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanPlayerInfoCacheFor500StaleFriends)->Unit(benchmark::kMicrosecond);

}  // namespace
