/*
 * Sends the input as the body of three backend calls, then logs the same player in with a
 * well-formed one. All the calls carry one session token, so a body that spoils the session or the
 * player shows in that last answer. The abort makes the fuzzer report the input.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/store/Player.h"
#include "engine/base/Log.h"
#include "tools/fuzz/ServerCalls.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterBackend();
    return 0;
}

/// Any body gets an answer from each function, and none keeps the player from logging in afterwards. The runs share a
/// server, each with a player of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ServerCalls::SharedServer shared;
    Backend::Server& server = shared.Next();
    const std::string installation = "device" + shared.Run();
    std::string token;
    // The token is handed out through the capture because the player object lives only inside the
    // callback.
    server.WithStore([&](Backend::Store& store) {
        Backend::Player player = Backend::Player::Create(store, installation, {"{}", JsonValue::Object()});
        token = player.IssueToken();
    });
    const auto call = [&](const std::string& function, std::string body) {
        HttpRequest request = HttpRequest::Post("/api/" + function, std::move(body));
        request.SetHeader("X-API-Key", server.ApiKey());
        request.SetHeader("X-Session-Token", token);
        return JsonValue::Parse(server.Answer(request).body);
    };

    // Built with its length, so zero bytes in the input reach the server too.
    const std::string body(reinterpret_cast<const char*>(data), size);
    call("ProcessValidationBatch", body);
    call("ProcessUserRequest", body);
    call("ProcessPaymentRequest", body);
    const JsonValue logIn = call("ProcessUserRequest", R"({"method": "GetOrCreateItems", "clientVersion": "1.0.0"})");
    if (!logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
