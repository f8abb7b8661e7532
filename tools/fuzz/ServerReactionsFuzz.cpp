#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tests/support/OpenClub.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

using namespace Backend;

/// The fields by which the commands that the server reacts to name what they are about, each with a value that names
/// something the caller has: his club's mate, an ingredient, the first of a list.
JsonValue CommandAbout(const std::string& method, const std::string& mateId) {
    return JsonValue::Object({{"method", method},
                              {"otherUserId", mateId},
                              {"uid", 1},
                              {"itemId", 30001},
                              {"count", 1},
                              {"eventId", 1},
                              {"orderId", 1},
                              {"index", 0},
                              {"csId", 1},
                              {"value", 1}});
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(1, ServerCalls::FreezeWhileTheEventsRun())

/// Any command that the server reacts to, in a batch of the journal from a player in a club beside a mate: each batch
/// gets an answer, none fails, none changes a bystander outside the club, and the player can still log in afterwards.
/// The first byte picks the command, and the rest are its fields, laid over those that name the player's mate and
/// things of his own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> reactions = AllReactions();
    if (size == 0 || reactions.empty()) {
        return 0;
    }
    static ServerCalls::SharedServer shared;
    Server& server = shared.Next();
    const std::string run = shared.Run();
    const std::string installation = "device" + run;
    std::string token;
    std::optional<ServerCalls::Bystander> bystander;
    JsonValue batch;
    server.WithStore([&](Store& store) {
        Player caller = Player::Create(store, installation, {"{}", JsonValue::Object()});
        token = caller.IssueToken();
        const Player mate = Player::Create(store, "mate" + run, {"{}", JsonValue::Object()});
        bystander = ServerCalls::Bystander::Create(store, "elsewhere" + run);
        const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
        const std::string clubId = *Clubs::Create(store, "Pals " + run, OpenClubSettings(), mate.Id(), now);
        Clubs::AddMember(store, clubId, caller.Id(), ClubRanks::kMember, now);
        const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
        const std::string& method = reactions[data[0] % reactions.size()];
        const JsonValue command = ServerCalls::LayOver(CommandAbout(method, mate.Id()), bytes, method);
        batch = JsonValue::Object({{"sessionId", caller.SessionId()},
                                   {"requestId", 1},
                                   {"start", 1},
                                   {"batch", JsonValue::Array({command})}});
    });
    const JsonValue answer = ServerCalls::Call(server, installation, token, "ProcessValidationBatch", batch.ToString());
    const bool isBystanderUntouched = bystander->IsUntouched(server);
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!answer.IsObject() || !isBystanderUntouched || !logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
