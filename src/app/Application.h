#pragma once

#include "app/LaunchOptions.h"
#include "engine/base/Json.h"

#include <memory>

class Services;

/// One run of the game, from the engine's start to its shutdown. The window's loop and the driver each hold one and
/// step the frames; the first scene comes up in the first of them.
///
/// Destroying it without a Quit before is like killing the process: no hook runs and nothing more is written.
class Application {
public:
    /// RegisterAll must have run. Throws std::runtime_error, with one line for the player, when the game cannot start.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Lets the game put its affairs in order, as when its window is closed.
    void Quit();

    Services& GetServices() const { return *services; }
    /// The local player's record, as the server would store it; null until a player is loaded.
    JsonValue PlayerRecord() const;

private:
    /// Shuts the engine down, also when the constructor gives up half-way.
    struct EngineShutdown {
        ~EngineShutdown();
    };

    // The services come first so that they go last: the game may need them until it is gone.
    std::unique_ptr<Services> services;
    EngineShutdown engineShutdown;
};
