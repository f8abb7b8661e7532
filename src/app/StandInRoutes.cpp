/*
 * Decides by URL which requests belong to the built-in domain and which may create a player, and
 * builds the snapshot that a new player starts with.
 */
#include "app/StandInRoutes.h"

#include "app/CheckpointKeeper.h"
#include "engine/net/HttpRequest.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerAccess.h"

namespace StandInRoutes {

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
    // The query is cut off first, as the endings below would otherwise miss a request that carries
    // one.
    const std::string path = request.url.substr(0, request.url.find('?'));
    return path.ends_with("/ProcessAccountRequest") ||
           (path.ends_with("/ProcessUserRequest") && !ServerAccess::IsLoggedIn());
}

Backend::Snapshot NewPlayer(const std::function<void(LocalPlayer&)>& prepare) {
    const MainController* controller = MainController::Instance();
    const auto player = Make<LocalPlayer>(controller ? controller->GetDateTimeProvider() : nullptr);
    player->ResetDefault();
    if (prepare) {
        prepare(*player);
    }
    return CheckpointKeeper::SnapshotOf(*player);
}

}  // namespace StandInRoutes
