#include "app/RemoteBackend.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "app/StandInRoutes.h"
#include "engine/base/Settings.h"
#include "engine/net/Browser.h"
#include "engine/net/Http.h"
#include "game/foundation/shell/GameConstants.h"

namespace {

std::string ApiKeyOf(const std::string& serverUrl) {
    const std::optional<std::string> key = Backend::StandInClient::FetchApiKey(serverUrl);
    if (!key) {
        throw std::runtime_error(fmt::format(
            "Cannot reach the game server at {}: is pellbrook-server running there, and is that its address?",
            serverUrl));
    }
    return *key;
}

std::string OriginOf(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    return url.substr(0, url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3));
}

}  // namespace

RemoteBackend::RemoteBackend(std::string serverUrl)
    : client(serverUrl, ApiKeyOf(serverUrl)),
      checkpoints(client),
      serverUrl(std::move(serverUrl)),
      origin(OriginOf(this->serverUrl)) {
    const std::string& key = client.ApiKey();
    Settings::Set(GameConstants::SERVER_API_KEY.Name(), key);
    // The server takes what the game would send its submit server too.
    Settings::Set(GameConstants::SERVER_SUBMIT_URL.Name(), this->serverUrl);
    Settings::Set(GameConstants::SERVER_SUBMIT_API_KEY.Name(), key);
    Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) { Route(request, route); });
    Browser::AddRouter([this](std::string& address) {
        if (const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(address)) {
            address = origin + *path;
        }
    });
}

void RemoteBackend::Route(const HttpRequest& request, HttpRoute& route) {
    if (const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(request.url)) {
        route.url = origin + *path;
        return;
    }
    if (!request.url.starts_with(serverUrl)) {
        return;
    }
    if (StandInRoutes::MayCreateAPlayer(request)) {
        client.SetNewPlayer(FindHeader(request.headers, "X-Installation-Id").value_or(""),
                            StandInRoutes::NewPlayer(prepareNewPlayer));
    }
    if (const std::string order = client.OrderQuery(); !order.empty()) {
        route.url = request.url + (request.url.find('?') == std::string::npos ? "?" : "&") + order;
    }
}
