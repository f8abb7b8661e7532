#include "app/Services.h"

#include "app/LaunchOptions.h"
#include "app/LocalBackend.h"
#include "app/RemoteBackend.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "game/foundation/shell/GameConstants.h"
#include "sdk/store/PretendStore.h"

Services::Services(const LaunchOptions& options) {
    if (!options.serverUrl.empty()) {
        Settings::Set(GameConstants::SERVER_URL.Name(), options.serverUrl);
    }
    if (LocalBackend::Serves(GameConstants::SERVER_URL.Get())) {
        localBackend = std::make_unique<LocalBackend>(
            options.backendDatabase.empty() ? Files::DataFolder() / "backend.sqlite" : options.backendDatabase);
        // A grant is never journalled, so the store keeps the purchase until a checkpoint holds it.
        PretendStore::Instance().mayForget = [this] { return localBackend->checkpoints.Save(); };
    } else if (options.serverUrl.starts_with("http://")) {
        // A stand-in server speaks plain HTTP, on this machine or a home network. One that speaks HTTPS is a real one,
        // whose key and addresses come from the settings.
        remoteBackend = std::make_unique<RemoteBackend>(options.serverUrl);
        PretendStore::Instance().mayForget = [this] { return remoteBackend->checkpoints.Save(); };
    }
}

Services::~Services() = default;
