#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/photos/PhotoMenu.h"
#include "game/accounts/photos/PhotoMode.h"
#include "game/foundation/utils/ScreenshotUtils.h"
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
            benchmark::DoNotOptimize(cache.HasInvalidatedFacebookIds(friends.facebookIds, now));
            benchmark::DoNotOptimize(cache.GetInvalidatedFacebookIds(friends.facebookIds, now));
        }
    }
    FrameLoop::Shutdown();
}

constexpr const char* kPhotoTown = R"(<object>
  <Shape kind="tile" size="200 0 200" color="grass"/>
  <object name="Row" repeat="10" step="0 0 4">
    <object name="House" repeat="20" step="4 0 0"><Shape kind="box" size="2.4 2 2.4" color="butter"/></object>
  </object>
  <object name="Camera" at="40 60 -40" turn="40 -45 0"><Camera fieldOfView="20" near="10" layers="Default"/></object>
</object>)";

constexpr const char* kPhotoOverlay = R"(<object><Panel/>
  <object from="UI/Kit/Tag" literal="Pellbrook" size="200 44" at="500 -300"/>
</object>)";

/// The photo mode's shutter: the town and the interface drawn into a picture of the photo's size, read back, and
/// written as the JPEG that every share takes.
void CapturePhotoOfTownAndEncodeIt(benchmark::State& state) {
    SetUp();
    {
        Templates::Define("Bench/PhotoTown", kPhotoTown);
        Templates::Define("Bench/PhotoOverlay", kPhotoOverlay);
        InterfaceRoot& root = InterfaceRoot::Create();
        Instantiate("Bench/PhotoOverlay", root.Object());
        SceneObject* town = Instantiate("Bench/PhotoTown");
        Camera* camera = town->FindChild("Camera")->Get<Camera>();
        FrameLoop::Step();
        for (auto _ : state) {
            const Ptr<Texture> photo = ScreenshotUtils::CreateScreenshot(
                {camera, root.GetCamera()}, PhotoModeMenu::SCREENSHOT_WIDTH, PhotoModeMenu::SCREENSHOT_HEIGHT);
            benchmark::DoNotOptimize(photo->Pixels().EncodeJpeg(PhotoMenu::JPEG_QUALITY));
        }
    }
    FrameLoop::Shutdown();
}

BENCHMARK(UpdatePlayerInfoCacheWith500Friends)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanPlayerInfoCacheFor500StaleFriends)->Unit(benchmark::kMicrosecond);
BENCHMARK(CapturePhotoOfTownAndEncodeIt)->Unit(benchmark::kMillisecond);

}  // namespace
