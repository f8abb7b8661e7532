#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/CheckpointKeeper.h"
#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "backend/Switches.h"

/// Runs the backend inside the game's process and plugs it in: a request to any host of the built-in settings goes to
/// it instead, over real HTTP and otherwise unchanged.
class LocalBackend {
public:
    /// Whether the address is one that the backend stands in for.
    static bool Serves(std::string_view url);

    /// Throws std::runtime_error, with one line for the player, when the database cannot be used.
    explicit LocalBackend(const std::filesystem::path& databaseFile);

    Backend::Server server;
    Backend::Switches switches;
    CheckpointKeeper checkpoints;
    /// Lets a test change what a new player starts with.
    std::function<void(LocalPlayer&)> prepareNewPlayer;

private:
    void Route(const HttpRequest& request, HttpRoute& route);

    Backend::HttpListener listener;
};
