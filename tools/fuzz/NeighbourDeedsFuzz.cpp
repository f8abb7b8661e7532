#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "backend/Server.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

using namespace Backend;

/// The neighbours' own players, in the order that their turns list them.
std::vector<std::string> NeighbourIds(Store& store) {
    std::vector<std::string> ids;
    for (const Store::Row& row :
         store.Run("SELECT key FROM documents WHERE collection = 'neighbourTowns' ORDER BY key", {})) {
        ids.push_back(row[0].AsString());
    }
    return ids;
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(2)

/// Any town that a player's checkpoint may hold, met by any deed of the neighbours: each takes the turn or leaves it,
/// none fails, none changes a bystander's record, and the player can still log in afterwards. The first byte picks the
/// deed that is offered the turn first, the second the turn's chance, and the rest is the player's record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int deedCount = static_cast<int>(NeighbourDeedNames().size());
    if (size < 2 || deedCount == 0) {
        return 0;
    }
    const std::string recordText(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<JsonValue> record = JsonValue::TryParse(recordText);
    if (!record || !record->IsObject()) {
        return 0;
    }
    static ServerCalls::SharedServer shared;
    Server& server = shared.Next();
    const std::string run = shared.Run();
    const std::string installation = "device" + run;
    std::string token;
    std::optional<ServerCalls::Bystander> bystander;
    server.WithStore([&](Store& store) {
        bystander = ServerCalls::Bystander::Create(store, "elsewhere" + run);
        Player player = Player::Create(store, installation, {recordText, JsonValue::Object()});
        token = player.IssueToken();
        const JsonValue town = player.Record();
        const std::vector<std::string> neighbours = NeighbourIds(store);
        RandomStream random(data[1]);
        NeighbourTurn turn{store, player, town, neighbours, random, Clock::UtcNow()};
        OfferTurn(turn, data[0] % deedCount);
    });
    const bool isBystanderUntouched = bystander->IsUntouched(server);
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!isBystanderUntouched || !logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
