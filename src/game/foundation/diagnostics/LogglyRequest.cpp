#include "game/foundation/diagnostics/LogglyRequest.h"

#include <fmt/core.h>

#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/ServerSettings.h"
#include "sdk/device/Device.h"

namespace LogglyRequest {
namespace {

JsonValue CreateRecord(std::string_view log, LogglyRequestType type) {
    const Device& device = Device::Current();
    const auto* settings =
        DescriptionDatabase::FindDescription<ServerSettingsDescription>(ZarvoConstants::SERVER_SETTINGS_ID);
    const JsonValue params = JsonValue::Object({{"balanceVersion", settings ? settings->balanceVersion : 0},
                                                {"clientVersion", GameVersion::AppVersion()},
                                                {"deviceId", device.UniqueIdentifier()},
                                                {"device", device.Model()},
                                                {"platform", EnumName(device.Platform())}});
    JsonValue record = JsonValue::Object({{"params", params}, {"client", EnumName(type)}, {"message", log}});
    if (const LocalPlayer* player = MainController::GetLocalPlayer()) {
        record.Set("userId", player->userId);
    }
    return record;
}

}  // namespace

void Send(std::string_view log, LogglyRequestType type) {
    const std::string url =
        fmt::format("{}{}/tag/{}/", GameConstants::LOG_SERVICE_BASE_URL.Get(), GameConstants::LOG_SERVICE_TOKEN.Get(),
                    GameConstants::LOG_SERVICE_CLIENT_TAG.Get());
    Http::Send(HttpRequest::Post(url, CreateRecord(log, type).ToString()));
}

}  // namespace LogglyRequest
