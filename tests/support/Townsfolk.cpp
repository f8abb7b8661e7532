/*
 * Plays a client without a game: it builds requests by hand and gives them to the server in the
 * same process. The first call creates and links the account, and later ones reuse its token.
 */
#include "tests/support/Townsfolk.h"

#include "backend/Server.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/Accounts.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

void Townsfolk::Call() {
    if (token.empty()) {
        server.WithStore([&](Backend::Store& store) {
            Backend::Player player = Backend::Player::Create(store, "townsfolk", {"{}", JsonValue::Object()});
            Backend::PlatformLinks::Link(store, {"facebook", kNetworkId, player.Id(), JsonValue::Object()});
            token = player.IssueToken();
        });
    }
    // Asks about no players at all; the call itself is what counts, not its answer.
    HttpRequest request = HttpRequest::Post(
        "/api/ProcessUserRequest",
        JsonValue::Object({{"method", "GetPlayersInfo"}, {"userIds", JsonValue::Array()}}).ToString());
    request.SetHeader("X-API-Key", server.ApiKey());
    request.SetHeader("X-Session-Token", token);
    server.Answer(request);
}

void Townsfolk::SetEveryTownGoing() {
    // Runs one call more than there are neighbours: three neighbours make four calls.
    for (std::size_t call = 0; call <= Backend::ListNeighbours().size(); ++call) {
        Call();
    }
}
