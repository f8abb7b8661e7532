#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Handlers.h"
#include "backend/RegisterBackend.h"
#include "backend/Server.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// How the fuzz targets of the server's functions call them, as a game would.
namespace ServerCalls {

/// The first bytes of an input pick the function and who calls it, and the fuzzer's own mutations, spread over the
/// whole input, seldom change them: every fourth mutation here changes one of them alone, so that every function
/// meets the parameters that took another one far.
inline std::size_t Mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                          std::size_t pickingBytes) {
    constexpr unsigned kShareOfPicks = 4;
    if (size < pickingBytes || seed % kShareOfPicks != 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    data[(seed / kShareOfPicks) % pickingBytes] = static_cast<std::uint8_t>(seed >> 8);
    return size;
}

/// Monday afternoon, when the club event, the community event and the chef challenge's week are all under way: the
/// clock of the targets whose calls meet the events.
inline void FreezeWhileTheEventsRun() {
    Clock::Freeze(DateTime(2025, 6, 2, 14, 0));
}

/// The fuzzer's bytes, read as a JSON object, laid over the parameters that get a call past the session's checks,
/// and the function's method, when it is one of a family.
inline JsonValue LayOver(JsonValue parameters, std::string_view bytes, const std::string& method) {
    const JsonValue given = JsonValue::TryParse(std::string(bytes)).value_or(JsonValue::Object());
    for (const JsonMember& member : given.Members()) {
        parameters.Set(member.key, member.value);
    }
    if (!method.empty()) {
        parameters.Set("method", method);
    }
    return parameters;
}

/// Null for an answer that is no JSON.
inline JsonValue Call(Backend::Server& server, const std::string& installation, const std::string& token,
                      const std::string& function, const std::string& body) {
    HttpRequest request = HttpRequest::Post("/api/" + function, body);
    request.SetHeader("X-API-Key", server.ApiKey());
    request.SetHeader("X-Installation-Id", installation);
    request.SetHeader("X-Session-Token", token);
    return JsonValue::TryParse(server.Answer(request).body).value_or(nullptr);
}

/// One server for many runs, each in a town of its own, named by the run's number. A server takes long to start with
/// its neighbours, so the runs share one; but a store that only grows would make every search of clubs or players
/// slower than the last, so every so many runs get a new one.
class SharedServer {
public:
    /// The server of the next run.
    Backend::Server& Next() {
        if (runs % kRunsPerServer == 0) {
            server.reset();
            server.emplace("");
        }
        ++runs;
        return *server;
    }

    /// The number of the run under way, to tell its players from those of the runs before.
    std::string Run() const { return std::to_string(runs); }

private:
    static constexpr int kRunsPerServer = 500;
    std::optional<Backend::Server> server;
    int runs = 0;
};

/// The game services' path, which every operation of theirs follows.
inline constexpr std::string_view kGameServices = "/games/";

/// A new player of the game services, signed in as a game does: his profile, his token and the code they issue for
/// this server.
inline JsonValue GameServicesSignIn(Backend::Server& server) {
    HttpRequest signIn = HttpRequest::Post(std::string(kGameServices) + "SignIn", R"({"name": "Ada"})");
    signIn.SetHeader("X-API-Key", server.ApiKey());
    return JsonValue::TryParse(server.Answer(signIn).body).value_or(nullptr);
}

/// The caller's user of the social network, with a token that it gave him, as the parameters that name him.
inline JsonValue SocialNetworkIdentity(Backend::Store& store, const std::string& run) {
    constexpr std::int64_t kTokenLifetime = std::int64_t{24} * 60 * 60 * 1000;
    const std::string userId = "network" + run;
    Backend::SocialNetwork::PutUser(store, {.id = userId, .profile = JsonValue::Object({{"name", "Ada"}})});
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const std::string token = Backend::SocialNetwork::IssueToken(store, userId, now + kTokenLifetime, now);
    return JsonValue::Object({{"facebookId", userId}, {"accessToken", token}});
}

/// What a call may never change of a player whom it does not come from; his messages are the way others reach him.
inline JsonValue Untouchable(Backend::Player& player) {
    JsonValue record = player.Record();
    record.Remove("messages");
    return JsonValue::Object({{"record", std::move(record)}, {"account", player.Account()}});
}

/// A player whom a run's calls have no business with, and what of him they must leave as it was.
struct Bystander {
    std::string id;
    JsonValue before;

    static Bystander Create(Backend::Store& store, const std::string& installation) {
        Backend::Player player = Backend::Player::Create(store, installation, {"{}", JsonValue::Object()});
        return {player.Id(), Untouchable(player)};
    }

    bool IsUntouched(Backend::Server& server) const {
        JsonValue after;
        server.WithStore([&](Backend::Store& store) {
            Backend::Player player = *Backend::Player::Find(store, id);
            after = Untouchable(player);
        });
        return after == before;
    }
};

inline JsonValue LogIn(Backend::Server& server, const std::string& installation, const std::string& token) {
    return Call(server, installation, token, "ProcessUserRequest",
                R"({"method": "GetOrCreateItems", "clientVersion": "1.0.0"})");
}

/// Whether the log-in after a call let the caller in, unless the call gave his account up, as a player does who moves
/// to the one that his identity leads to: nobody logs in as it again.
inline bool LoggedIn(const JsonValue& logIn, const std::string& method, const JsonValue& answer) {
    const bool gaveUpHisAccount = method.starts_with("DisableAccount") && !answer.Has("error");
    return logIn.Has("result") ||
           (gaveUpHisAccount && logIn["errorCode"] == JsonValue(Backend::Errors::kInvalidSessionToken));
}

}  // namespace ServerCalls

/// The two hooks of a target of the server's functions: before the first run the backend's functions are registered
/// and the statement given after `pickingBytes`, if any, runs; the mutations pick among the first `pickingBytes`.
#define SERVER_CALLS_FUZZ_HOOKS(pickingBytes, ...)                                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                                      \
        RegisterBackend();                                                                                    \
        __VA_ARGS__;                                                                                          \
        return 0;                                                                                             \
    }                                                                                                         \
    extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, \
                                                   unsigned seed) {                                           \
        return ServerCalls::Mutate(data, size, maxSize, seed, pickingBytes);                                  \
    }
