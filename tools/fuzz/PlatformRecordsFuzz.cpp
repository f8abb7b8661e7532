#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/base/DataError.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/Serializer.h"
#include "tools/fuzz/GameWithoutStart.h"

namespace {

/// A cut or damaged record is refused as bad data, and nothing else escapes.
void ReadPlatformRecord(std::string_view bytes) {
    const auto manager = SocialPlatformManager::Create<NullSocialPlatformManager>();
    GlobalSerializerVersionMapper::SetCurrentVersion(GlobalSerializerVersionMapper::kLatestGlobalVersion);
    try {
        BinaryReader reader{std::string(bytes)};
        manager->ReadSaveData(reader);
        BinaryWriter writer;
        manager->WriteSaveData(writer);
    } catch (const DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CreateGameWithoutStart();
    return 0;
}

/// The platforms' records that come from outside: the save's platform record, Game Center's achievements, and the
/// social network's answers and log-in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ReadPlatformRecord(input);
    Achievements::GameCenterAchievementsPlugin::instance()->OnGetAchievements(input);
    FacebookAccess::ReadAnswer<FacebookRequestsNode>(input);
    FacebookAccess::ReadAnswer<FacebookFriendsNode>(input);
    FacebookAccess::ReadAnswer<FacebookErrorNode>(input);
    FacebookAccess::ReadAnswer<FacebookLoginNode>(input);
    Managed::FreeUnowned();
    return 0;
}
