#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

/// The caller's player of the game services, signed in as a game does, with the code they issue for this server.
JsonValue GameServicesIdentity(Backend::Server& server) {
    const JsonValue answer = ServerCalls::GameServicesSignIn(server);
    return JsonValue::Object({{"googleId", answer["player"]["id"]}, {"accessToken", answer["authCode"]}});
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(1)

/// Any function of the server, with any parameters, from a player who exists: each gets an answer, none fails, none
/// changes a bystander's record, and the caller can still log in afterwards, unless he gave his account up. The first
/// byte picks the function, and the rest are its parameters, laid over those that get a call past the session's checks,
/// and past the platform's for a function of the accounts that names one. The runs share a server, and each brings a
/// caller and a bystander of its own, so that what one run did to its players never meets the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<std::string, std::string>> functions = Backend::AllFunctions();
    if (size == 0 || functions.empty()) {
        return 0;
    }
    static ServerCalls::SharedServer shared;
    Backend::Server& server = shared.Next();
    const std::string installation = "device" + shared.Run();
    const auto& [name, method] = functions[data[0] % functions.size()];
    std::string token;
    JsonValue parameters;
    std::optional<ServerCalls::Bystander> bystander;
    const JsonValue gameServices = method.find("Google") != std::string::npos ? GameServicesIdentity(server) : nullptr;
    server.WithStore([&](Backend::Store& store) {
        Backend::Player player = Backend::Player::Create(store, installation, {"{}", JsonValue::Object()});
        token = player.IssueToken();
        bystander = ServerCalls::Bystander::Create(store, "elsewhere" + shared.Run());
        parameters = JsonValue::Object({{"sessionId", player.SessionId()},
                                        {"requestId", 1},
                                        {"otherUserId", bystander->id},
                                        {"userIds", JsonValue::Array({bystander->id})}});
        const JsonValue identity = method.find("Facebook") != std::string::npos
                                       ? ServerCalls::SocialNetworkIdentity(store, shared.Run())
                                       : gameServices;
        for (const JsonMember& member : identity.Members()) {
            parameters.Set(member.key, member.value);
        }
    });
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const JsonValue answer = ServerCalls::Call(server, installation, token, name,
                                               ServerCalls::LayOver(parameters, bytes, method).ToString());
    const bool isBystanderUntouched = bystander->IsUntouched(server);
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!answer.IsObject() || !isBystanderUntouched || !ServerCalls::LoggedIn(logIn, method, answer) ||
        Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
