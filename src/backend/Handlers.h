#pragma once

// How a feature extends the backend: it adds its handlers in a file of its own, and calls that from RegisterBackend.
//
//     AddFunction("ProcessPaymentRequest", "Purchase", Access::RetryableSession, [](Call& call) {
//         call.store.Put("receipts", call.Text("receipt"), call.Caller().Id());
//         return JsonValue::Object();
//     });
//     AddReaction("CollectPet", [](Call& call, const JsonValue& command) { call.Caller().RemoveMessages(...); });
//
// Handlers run off the main thread, one at a time, each request in a transaction: when one throws, nothing is stored.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

namespace Backend {

/// The backend's own error codes, and those that the game knows.
namespace Errors {
inline constexpr int kBadRequest = 1;
inline constexpr int kMissingUser = 2;
inline constexpr int kUnavailable = 3;
inline constexpr int kWrongApiKey = 4;
inline constexpr int kInvalidSession = 13;
inline constexpr int kRepeatedRequest = 17;
inline constexpr int kInvalidBalanceVersion = 18;
inline constexpr int kRedirect = 31;
inline constexpr int kInvalidSessionToken = 3003;
}  // namespace Errors

inline constexpr int kGameService = 1;
/// The game sends the request again after any error of this service.
inline constexpr int kPlatformService = 30;

/// Thrown by a function to answer with an error.
class Refusal : public std::runtime_error {
public:
    Refusal(int errorCode, const std::string& reason, int serviceCode = kGameService);

    /// A ServerErrorNode.
    JsonValue Record() const;
    HttpResponse Response() const;

private:
    int errorCode;
    int serviceCode;
};

/// One call of a server function.
struct Call {
    /// Refuses the call when it came without a session token.
    Player& Caller();
    /// Each refuses the call when the parameter is missing or of another kind.
    std::string Text(std::string_view name) const;
    int Int(std::string_view name) const;
    /// Empty when the parameter is missing.
    std::vector<std::string> Texts(std::string_view name) const;

    Store& store;
    const JsonValue& parameters;
    std::string installationId;
    /// Whom the session token names.
    std::optional<Player> player;
    /// What a new player starts with. The game hands it over before any call that may create one.
    const std::optional<Snapshot>& newPlayer;
};

enum class Access {
    /// The API key is enough.
    Anyone,
    /// Also a session token.
    Player,
    /// Also the player's current session, and the current game data.
    Session,
    /// The same, and a repeat is not handled again: it gets the first answer, with error 17.
    RetryableSession,
};

struct Function {
    Access access;
    /// Gives the fields of the answer.
    std::function<JsonValue(Call&)> handle;
};

using Reaction = std::function<void(Call&, const JsonValue& command)>;
/// The request's address is only its path and query. A status of 0 stands for 200.
using Service = std::function<HttpResponse(Store&, const HttpRequest&)>;

/// `method` is empty for a function that has only one operation.
void AddFunction(std::string name, std::string method, Access access, std::function<JsonValue(Call&)> handle);
/// Runs once for each such command in an accepted batch, also for one that came with a log-in.
void AddReaction(std::string command, Reaction reaction);
/// Serves the paths that start so, on any of the stand-in's hosts. It checks its own keys.
void AddService(std::string httpMethod, std::string pathStart, Service service);
/// Runs whenever a database is opened, so it adds only what is missing.
void AddSeed(std::function<void(Store&)> seed);

/// Null when there is none.
const Function* FindFunction(const std::string& name, const std::string& method);
const Service* FindService(const HttpRequest& request);
void RunReactions(Call& call, const JsonValue& command);
void RunSeeds(Store& store);

HttpResponse JsonResponse(const JsonValue& body, int status = 200);
HttpResponse EmptyResponse(int status);

}  // namespace Backend
