#include "app/Services.h"

#include "app/LaunchOptions.h"
#include "engine/base/Settings.h"
#include "game/foundation/shell/GameConstants.h"

Services::Services(const LaunchOptions& options) {
    if (!options.serverUrl.empty()) {
        Settings::Set(GameConstants::SERVER_URL.Name(), options.serverUrl);
    }
    // TODO(server): without a remote server, start the local backend here and point the settings' addresses at it.
}
