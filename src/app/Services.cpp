#include "app/Services.h"

#include "app/LaunchOptions.h"
#include "app/LocalBackend.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "game/foundation/shell/GameConstants.h"

Services::Services(const LaunchOptions& options) {
    if (!options.serverUrl.empty()) {
        Settings::Set(GameConstants::SERVER_URL.Name(), options.serverUrl);
    }
    if (LocalBackend::Serves(GameConstants::SERVER_URL.Get())) {
        localBackend = std::make_unique<LocalBackend>(
            options.backendDatabase.empty() ? Files::DataFolder() / "backend.sqlite" : options.backendDatabase);
    }
}

Services::~Services() = default;
