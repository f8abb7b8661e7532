#include "app/RemoteBackend.h"

#include <fmt/core.h>

#include <optional>

#include "app/StandInRoutes.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/Browser.h"
#include "engine/net/Http.h"
#include "engine/scene/Frame.h"
#include "game/foundation/shell/GameConstants.h"

namespace {

constexpr const char* kApiKeyHeader = "X-API-Key";

std::string OriginOf(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    return url.substr(0, url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3));
}

}  // namespace

RemoteBackend::RemoteBackend(std::string serverUrl)
    : client(serverUrl, ""), checkpoints(client), serverUrl(std::move(serverUrl)), origin(OriginOf(this->serverUrl)) {
    // The server takes what the game would send its submit server too.
    Settings::Set(GameConstants::SERVER_SUBMIT_URL.Name(), this->serverUrl);
    if (!TryToLearnTheKey()) {
        Log::Warning(
            "Cannot reach the game server at {}: is pellbrook-server running there, and is that its address? "
            "The game asks again when it next calls it",
            this->serverUrl);
    }
    // Both routers capture this, so the object must stay alive for as long as requests or
    // addresses can be routed.
    Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) { Route(request, route); });
    Browser::AddRouter([this](std::string& address) {
        if (const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(address)) {
            address = origin + *path;
        }
    });
}

bool RemoteBackend::TryToLearnTheKey() {
    if (!apiKey.empty()) {
        return true;
    }
    // However many requests a frame makes, the server is asked once.
    if (lastAskedInFrame == Frame::Number()) {
        return false;
    }
    // Noted before the fetch, so a failed attempt also uses up this frame's try.
    lastAskedInFrame = Frame::Number();
    const std::optional<std::string> key = Backend::StandInClient::FetchApiKey(serverUrl);
    if (!key || key->empty()) {
        return false;
    }
    apiKey = *key;
    client.SetApiKey(apiKey);
    Settings::Set(GameConstants::SERVER_API_KEY.Name(), apiKey);
    Settings::Set(GameConstants::SERVER_SUBMIT_API_KEY.Name(), apiKey);
    return true;
}

void RemoteBackend::Route(const HttpRequest& request, HttpRoute& route) {
    const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(request.url);
    if (!path && !request.url.starts_with(serverUrl)) {
        return;
    }
    // Until the server has answered once, the game sees it as out of reach, and its retry dialog asks again.
    if (!TryToLearnTheKey()) {
        route.fault = HttpRoute::Fault::Unreachable;
        return;
    }
    // A request made before the key came carries the built-in one.
    if (FindHeader(request.headers, kApiKeyHeader)) {
        route.headers.push_back({kApiKeyHeader, apiKey});
    }
    if (path) {
        route.url = origin + *path;
        return;
    }
    if (StandInRoutes::MayCreateAPlayer(request)) {
        client.SetNewPlayer(FindHeader(request.headers, "X-Installation-Id").value_or(""),
                            StandInRoutes::NewPlayer(prepareNewPlayer));
    }
    // "/a" becomes "/a?" plus the order, and "/a?x=1" becomes "/a?x=1&" plus the order.
    if (const std::string order = client.OrderQuery(); !order.empty()) {
        route.url = request.url + (request.url.find('?') == std::string::npos ? "?" : "&") + order;
    }
}
