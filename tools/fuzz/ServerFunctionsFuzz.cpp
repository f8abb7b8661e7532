#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/Handlers.h"
#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/store/Player.h"
#include "engine/base/Log.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

/// What a function may never change of a player who did not call it; his messages are the way others reach him.
JsonValue Untouchable(Backend::Player& player) {
    JsonValue record = player.Record();
    record.Remove("messages");
    return JsonValue::Object({{"record", std::move(record)}, {"account", player.Account()}});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterBackend();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return ServerCalls::Mutate(data, size, maxSize, seed, 1);
}

/// Any function of the server, with any parameters, from a player who exists: each gets an answer, none fails, none
/// changes a bystander's record, and the caller can still log in afterwards. The first byte picks the function, and
/// the rest are its parameters, laid over those that get a call past the session's checks. The runs share a server,
/// and each brings a caller and a bystander of its own, so that what one run did to its players never meets the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<std::string, std::string>> functions = Backend::AllFunctions();
    if (size == 0 || functions.empty()) {
        return 0;
    }
    static ServerCalls::SharedServer shared;
    Backend::Server& server = shared.Next();
    const std::string installation = "device" + shared.Run();
    const std::string bystanderInstallation = "elsewhere" + shared.Run();
    std::string token;
    JsonValue parameters;
    JsonValue bystanderBefore;
    server.WithStore([&](Backend::Store& store) {
        Backend::Player player = Backend::Player::Create(store, installation, {"{}", JsonValue::Object()});
        player.StartSession();
        token = player.IssueToken();
        Backend::Player bystander = Backend::Player::Create(store, bystanderInstallation, {"{}", JsonValue::Object()});
        bystanderBefore = Untouchable(bystander);
        parameters = JsonValue::Object({{"sessionId", player.SessionId()},
                                        {"requestId", 1},
                                        {"otherUserId", bystander.Id()},
                                        {"userIds", JsonValue::Array({bystander.Id()})}});
    });
    const auto& [name, method] = functions[data[0] % functions.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const JsonValue answer = ServerCalls::Call(server, installation, token, name,
                                               ServerCalls::LayOver(parameters, bytes, method).ToString());
    JsonValue bystanderAfter;
    server.WithStore([&](Backend::Store& store) {
        Backend::Player bystander = *Backend::Player::FindByInstallation(store, bystanderInstallation);
        bystanderAfter = Untouchable(bystander);
    });
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!answer.IsObject() || bystanderAfter != bystanderBefore || !logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
