#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/CheckpointKeeper.h"
#include "backend/StandInClient.h"

struct HttpRequest;
struct HttpRoute;

/// Plugs the game into a stand-in server of another process (`--server URL`, pellbrook-server): a request to any host
/// of the built-in settings goes to that server, with the key that it gave, and the checkpoints and the new player's
/// record travel to it as requests of the stand-in's own, each before any later request of the game is answered.
class RemoteBackend {
public:
    /// Asks the server for its key. While it cannot be reached, every request for it fails as one to a server out of
    /// reach would, so that the game shows its connection failure and retries; the key is asked for again, at most
    /// once a frame, as requests go out, and the game plays on once the server answers.
    explicit RemoteBackend(std::string serverUrl);

    const std::string& ServerUrl() const { return serverUrl; }

    Backend::StandInClient client;
    CheckpointKeeper checkpoints;
    /// Lets a test change what a new player starts with.
    std::function<void(LocalPlayer&)> prepareNewPlayer;

private:
    /// Whether the key is known, now or by asking the server once more.
    bool TryToLearnTheKey();
    void Route(const HttpRequest& request, HttpRoute& route);

    std::string serverUrl;
    /// "http://192.168.1.20:8123": where the other hosts' paths go.
    std::string origin;
    /// Empty until the server has given it.
    std::string apiKey;
    std::optional<std::int64_t> lastAskedInFrame;
};
