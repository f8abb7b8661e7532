#include "app/Services.h"

#include "app/LaunchOptions.h"
#include "app/LocalBackend.h"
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
    }
}

Services::~Services() = default;
