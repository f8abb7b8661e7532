#pragma once

#include <string>

namespace Backend {
class Server;
}

/// Another player of the server, whom no game plays: his calls keep the server busy as a town's many players do, so
/// that the neighbours' towns are set going hour by hour of its clock. His account is linked to the social network,
/// so the neighbours' gifts there find him too.
class Townsfolk {
public:
    /// Joins the server at the first call.
    explicit Townsfolk(Backend::Server& server) : server(server) {}

    /// One call of his.
    void Call();
    /// As many calls as it takes to set every neighbour's town going that has stood for an hour.
    void SetEveryTownGoing();

    /// His id on the social network.
    static constexpr const char* kNetworkId = "townsfolk-network";

private:
    Backend::Server& server;
    std::string token;
};
