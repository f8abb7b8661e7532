#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/StandInPaths.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

using namespace Backend;

constexpr std::int64_t kTokenLifetime = std::int64_t{24} * 60 * 60 * 1000;
constexpr int kAttempts = 2;

/// What the server serves beside its functions: every service a feature adds, and the stand-in's own requests that a
/// game in another process sends.
std::vector<std::pair<std::string, std::string>> Routes() {
    std::vector<std::pair<std::string, std::string>> routes = AllServices();
    const std::string api = "/api/";
    routes.emplace_back("GET", api + std::string(StandInPaths::kSettings));
    routes.emplace_back("POST", api + std::string(StandInPaths::kNewPlayer));
    routes.emplace_back("POST", api + std::string(StandInPaths::kCheckpoint));
    return routes;
}

/// What a request of one of them would carry to get past its first checks.
struct Visitor {
    std::string installation;
    std::string token;
    JsonValue body;
};

/// A player of the run, who is also a user of the social network with a token of his own, beside a bystander.
Visitor Settle(Store& store, const std::string& run, const std::string& bystanderId) {
    Player player = Player::Create(store, "device" + run, {"{}", JsonValue::Object()});
    const std::string networkId = "network" + run;
    SocialNetwork::PutUser(store, {.id = networkId, .profile = JsonValue::Object({{"name", "Ada " + run}})});
    SocialNetwork::AddFriendship(store, networkId, "network-" + bystanderId);
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const std::string networkToken = SocialNetwork::IssueToken(store, networkId, now + kTokenLifetime, now);
    return {.installation = "device" + run,
            .token = player.IssueToken(),
            .body = JsonValue::Object({{"run", run},
                                       {"sequence", 1},
                                       {"sessionId", player.SessionId()},
                                       {"record", "{}"},
                                       {"publicInfo", JsonValue::Object()},
                                       {"batches", JsonValue::Array()},
                                       {"token", networkToken},
                                       {"userId", networkId},
                                       {"to", JsonValue::Array({"network-" + bystanderId})},
                                       {"analyticsId", "analytics" + run}})};
}

/// The fuzzer's bytes as JSON laid over the body that gets past the first checks, or as they are when they are none.
std::string BodyOf(const JsonValue& base, std::string_view bytes) {
    const std::optional<JsonValue> given = JsonValue::TryParse(std::string(bytes));
    if (!given || !given->IsObject()) {
        return std::string(bytes);
    }
    JsonValue body = base;
    for (const JsonMember& member : given->Members()) {
        body.Set(member.key, member.value);
    }
    return body.ToString();
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(1)

/// Any request to a service of the server or to the stand-in's own, from a player who exists: each gets an answer with
/// a status, none fails, none shows the server's key but the stand-in's settings, none changes a bystander's record,
/// and the player can still log in afterwards. Each is sent twice, as a game that lost the first answer sends it
/// again. The first byte picks the service; up to the first line's end, the rest follows the service's path, and after
/// it comes the body, as JSON laid over one that gets past the first checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<std::string, std::string>> routes = Routes();
    if (size == 0) {
        return 0;
    }
    static ServerCalls::SharedServer shared;
    Server& server = shared.Next();
    const std::string run = shared.Run();
    Visitor visitor;
    JsonValue bystanderBefore;
    std::string bystanderId;
    server.WithStore([&](Store& store) {
        Player bystander = Player::Create(store, "elsewhere" + run, {"{}", JsonValue::Object()});
        bystanderId = bystander.Id();
        bystanderBefore = ServerCalls::Untouchable(bystander);
        visitor = Settle(store, run, bystanderId);
    });

    const auto& [httpMethod, pathStart] = routes[data[0] % routes.size()];
    if (pathStart == ServerCalls::kGameServices) {
        // Their operations but the sign-in ask for a player of theirs who has signed in.
        visitor.body.Set("token", ServerCalls::GameServicesSignIn(server)["token"]);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
    HttpRequest request = httpMethod == "GET" ? HttpRequest::Get(pathStart + std::string(rest.substr(0, lineEnd)))
                                              : HttpRequest::Post(pathStart + std::string(rest.substr(0, lineEnd)),
                                                                  BodyOf(visitor.body, rest.substr(lineEnd)));
    request.SetHeader("X-API-Key", server.ApiKey());
    request.SetHeader("X-Installation-Id", visitor.installation);
    request.SetHeader("X-Session-Token", visitor.token);
    const bool isSettings = pathStart.ends_with(StandInPaths::kSettings);
    bool answered = true;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const HttpResponse answer = server.Answer(request);
        const bool showsKey = answer.body.find(server.ApiKey()) != std::string::npos;
        answered = answered && answer.status >= 200 && answer.status < 600 && (isSettings || !showsKey);
    }
    JsonValue bystanderAfter;
    server.WithStore([&](Store& store) {
        Player bystander = *Player::Find(store, bystanderId);
        bystanderAfter = ServerCalls::Untouchable(bystander);
    });
    const JsonValue logIn = ServerCalls::LogIn(server, visitor.installation, visitor.token);
    if (!answered || bystanderAfter != bystanderBefore || !logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
