#include "app/LocalBackend.h"

#include <fmt/core.h>

#include <optional>

#include "engine/base/Settings.h"
#include "engine/net/Browser.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerAccess.h"

namespace {

/// The path and query of an address in the backend's domain; none for any other.
std::optional<std::string> PathInOwnDomain(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    constexpr std::string_view kDomain = ".pellbrook.example";
    const std::size_t pathStart = url.find('/', kScheme.size());
    if (!url.starts_with(kScheme) || !url.substr(0, pathStart).ends_with(kDomain)) {
        return std::nullopt;
    }
    return std::string(pathStart == std::string_view::npos ? "/" : url.substr(pathStart));
}

bool MayCreateAPlayer(const HttpRequest& request) {
    return request.url.ends_with("/ProcessAccountRequest") ||
           (request.url.ends_with("/ProcessUserRequest") && !ServerAccess::IsLoggedIn());
}

/// The backend knows nothing of the game data, so the game makes this for it.
Backend::Snapshot NewPlayer(const std::function<void(LocalPlayer&)>& prepare) {
    const MainController* controller = MainController::Instance();
    const auto player = Make<LocalPlayer>(controller ? controller->GetDateTimeProvider() : nullptr);
    player->ResetDefault();
    if (prepare) {
        prepare(*player);
    }
    return CheckpointKeeper::SnapshotOf(*player);
}

}  // namespace

bool LocalBackend::Serves(std::string_view url) {
    return PathInOwnDomain(url).has_value();
}

LocalBackend::LocalBackend(const std::filesystem::path& databaseFile) try
    : server(databaseFile),
      checkpoints(server),
      listener([this](const HttpRequest& request) { return server.Answer(request); }) {
    Settings::Set(GameConstants::SERVER_API_KEY.Name(), server.ApiKey());
    Settings::Set(GameConstants::SERVER_SUBMIT_API_KEY.Name(), server.ApiKey());
    Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) { Route(request, route); });
    // The game's own web pages are files of the backend too, which the desktop's browser reads while the game runs.
    Browser::AddRouter([this](std::string& address) {
        if (const std::optional<std::string> path = PathInOwnDomain(address)) {
            address = listener.Address() + *path;
        }
    });
} catch (const Backend::StoreError& error) {
    throw Backend::StoreError(fmt::format("Cannot open the saved games in {}: {}. The file is left as it is.",
                                          databaseFile.string(), error.what()));
}

void LocalBackend::Route(const HttpRequest& request, HttpRoute& route) {
    const std::optional<std::string> path = PathInOwnDomain(request.url);
    if (!path) {
        return;
    }
    if (MayCreateAPlayer(request)) {
        server.SetNewPlayer(FindHeader(request.headers, "X-Installation-Id").value_or(""), NewPlayer(prepareNewPlayer));
    }
    route.url = listener.Address() + *path;
    switches.Apply(request, route);
}
