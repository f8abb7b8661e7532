#include "game/foundation/diagnostics/CrashLogUploader.h"

#include "engine/base/Digest.h"
#include "engine/net/Http.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/server/GameVersion.h"
#include "sdk/device/Device.h"

namespace CrashLogUploader {
namespace {

HttpForm CreateForm() {
    const Device& device = Device::Current();
    HttpForm form;
    form.AddField("gamename", GameConstants::APP_PACKAGE_NAME.Get());
    form.AddField("gameversion", GameVersion::AppVersion());
    form.AddField("deviceid", device.UniqueIdentifier());
    form.AddField("platform", EnumName(device.Platform()));
    form.AddField("devicemodel", device.Model());
    form.AddField("os", device.OperatingSystem());
    return form;
}

Task UploadForm(HttpForm form) {
    for (const DeploymentSetting endpoint :
         {GameConstants::CRASHLOG_PRIMARY_URL, GameConstants::CRASHLOG_SECONDARY_URL}) {
        const Ptr<HttpCall> call = Http::Send(HttpRequest::Post(endpoint.Get(), form));
        co_await Until([call] { return call->IsDone(); });
        if (call->Succeeded()) {
            co_return;
        }
    }
}

}  // namespace

Task Upload(std::any data) {
    if (const auto* text = std::any_cast<std::string>(&data)) {
        co_await UploadText(*text);
    } else if (const auto* bytes = std::any_cast<std::vector<std::uint8_t>>(&data)) {
        co_await UploadBytes(*bytes);
    }
}

Task UploadText(std::string text) {
    HttpForm form = CreateForm();
    form.AddField("data", std::move(text));
    return UploadForm(std::move(form));
}

Task UploadBytes(std::vector<std::uint8_t> bytes) {
    return UploadText(ToBase64(std::string(bytes.begin(), bytes.end())));
}

}  // namespace CrashLogUploader
