#include "app/LocalBackend.h"

#include <fmt/core.h>

#include <limits>
#include <optional>

#include "app/StandInRoutes.h"
#include "backend/store/Player.h"
#include "engine/base/Settings.h"
#include "engine/net/Browser.h"
#include "game/foundation/shell/GameConstants.h"

bool LocalBackend::Serves(std::string_view url) {
    return StandInRoutes::PathInOwnDomain(url).has_value();
}

LocalBackend::LocalBackend(const std::filesystem::path& databaseFile) try
    : running(std::in_place, databaseFile), server(*running), checkpoints(server), databaseFile(databaseFile) {
    // The game's own backend serves its one player, who may leave his town for months: his session never runs idle.
    server.WithStore(
        [](Backend::Store& store) { Backend::Player::SetSessionIdleMinutes(store, std::numeric_limits<int>::max()); });
    Listen();
    Settings::Set(GameConstants::SERVER_API_KEY.Name(), server.ApiKey());
    Settings::Set(GameConstants::SERVER_SUBMIT_API_KEY.Name(), server.ApiKey());
    Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) { Route(request, route); });
    // The game's own web pages are files of the backend too, which the desktop's browser reads while the game runs.
    Browser::AddRouter([this](std::string& page) {
        if (const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(page)) {
            page = address + *path;
        }
    });
} catch (const Backend::StoreError& error) {
    throw Backend::StoreError(fmt::format("Cannot open the saved games in {}: {}. The file is left as it is.",
                                          databaseFile.string(), error.what()));
}

void LocalBackend::Route(const HttpRequest& request, HttpRoute& route) {
    const std::optional<std::string> path = StandInRoutes::PathInOwnDomain(request.url);
    if (!path) {
        return;
    }
    if (!listener) {
        route.fault = HttpRoute::Fault::Unreachable;
        return;
    }
    if (StandInRoutes::MayCreateAPlayer(request)) {
        server.SetNewPlayer(FindHeader(request.headers, "X-Installation-Id").value_or(""),
                            StandInRoutes::NewPlayer(prepareNewPlayer));
    }
    route.url = address + *path;
    switches.Apply(request, route);
}

void LocalBackend::Listen() {
    // Only this game and the desktop's browser call it, so it needs no pool sized to the machine, whose threads each
    // hold a stack and a heap of their own from the start.
    Backend::HttpListener::Options options;
    options.threads = kThreads;
    listener = std::make_unique<Backend::HttpListener>(
        [this](HttpRequest request, Backend::HttpListener::Reply reply) {
            server.Answer(std::move(request), std::move(reply));
        },
        options);
    address = listener->Address();
}

void LocalBackend::StopServer() {
    listener.reset();
}

void LocalBackend::StartServer() {
    StopServer();
    // Nothing reaches the server now: the listener is gone, and checkpoints come from this thread. The old one writes
    // what it was given before it goes.
    running.reset();
    running.emplace(databaseFile);
    Listen();
}
