#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/CheckpointKeeper.h"
#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "backend/Switches.h"

/// Runs the backend inside the game's process and plugs it in: a request to any host of the built-in settings goes to
/// it instead, over real HTTP and otherwise unchanged.
class LocalBackend {
    /// Where `server` is: a restart makes a new one in its place, so that whoever holds on to `server` may go on doing
    /// so. Empty only once a restart has failed.
    std::optional<Backend::Server> running;

public:
    /// Whether the address is one that the backend stands in for.
    static bool Serves(std::string_view url);

    /// Throws std::runtime_error, with one line for the player, when the database cannot be used.
    explicit LocalBackend(const std::filesystem::path& databaseFile);

    Backend::Server& server;
    Backend::Switches switches;
    CheckpointKeeper checkpoints;
    /// Lets a test change what a new player starts with.
    std::function<void(LocalPlayer&)> prepareNewPlayer;

    /// Goes down as a server does: the requests being answered still are, and the next ones find no one listening.
    void StopServer();
    /// Comes up again on the same database, as after a crash or an update, with nothing of what it held only in
    /// memory. Throws a StoreError when the database cannot be used.
    void StartServer();

private:
    /// Requests answered at once: as many as the shared server answers on the smallest machine.
    static constexpr int kThreads = 8;

    void Route(const HttpRequest& request, HttpRoute& route);
    void Listen();

    std::filesystem::path databaseFile;
    /// None while the server is down.
    std::unique_ptr<Backend::HttpListener> listener;
    /// Where the listener is, or was last.
    std::string address;
};
