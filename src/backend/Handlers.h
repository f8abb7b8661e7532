#pragma once

// How a feature extends the backend: it adds its functions in functions/<feature>/, and the folder's one Register
// function, which RegisterBackend calls, adds them all.
//
//     AddFunction("ProcessMarketRequest", "BuySale", Access::RetryableSession, [](Call& call) {
//         const std::int64_t saleId = call.Long("saleId");       // 1. read: a missing or wrong one is refused
//         const Sale sale = RequireSale(call, saleId);          // 2. check the caller's right
//         MarketSales::Buy(call.store, saleId, call.Caller().Id());  // 3. change the store, last
//         return JsonValue::Object();
//     });
//     AddReaction("CollectPet", [](Call& call, const JsonValue& command) { call.Caller().RemoveMessages(...); });
//
// Handlers run off the main thread, one at a time, each request kept whole or not at all: when one throws, nothing of
// it is stored.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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
/// A parameter is missing or of the wrong kind. The message names it.
inline constexpr int kBadParameter = 5;
/// The caller may not do that to that record.
inline constexpr int kNotAllowed = 6;
/// The body is too large, or nested too deep.
inline constexpr int kTooLarge = 7;
/// An id that names nothing: a sale, a message, a channel.
inline constexpr int kUnknownId = 8;
inline constexpr int kInvalidSession = 13;
inline constexpr int kRepeatedRequest = 17;
inline constexpr int kInvalidBalanceVersion = 18;
inline constexpr int kRedirect = 31;
inline constexpr int kItemNotFound = 113;
inline constexpr int kSaleNotFound = 303;
inline constexpr int kHelpAlreadyGiven = 401;
inline constexpr int kUserAlreadyInClub = 505;
inline constexpr int kUserNotInClub = 507;
inline constexpr int kClubFull = 508;
inline constexpr int kUserNotInSameClub = 511;
inline constexpr int kInsufficientRank = 513;
inline constexpr int kClubNotFound = 521;
inline constexpr int kGroupNotFound = 528;
/// The final standings of an ended event are not frozen yet; the game asks again later.
inline constexpr int kSnapshotNotReady = 529;
/// A member asks his club for a gift again before the cooldown since his last request is over.
inline constexpr int kClubGiftCooldown = 2007;
inline constexpr int kInvalidSessionToken = 3003;
}  // namespace Errors

inline constexpr int kGameService = 1;
/// The game sends the request again after any error of this service.
inline constexpr int kPlatformService = 30;

/// Thrown by a function to answer with an error.
class Refusal : public std::runtime_error {
public:
    Refusal(int errorCode, const std::string& reason, int serviceCode = kGameService);

    int ErrorCode() const { return errorCode; }
    /// A ServerErrorNode.
    JsonValue Record() const;
    HttpResponse Response() const;

private:
    int errorCode;
    int serviceCode;
};

/// The reads of the named values of an object that a game sent: a call's parameters, one command of a batch, or a
/// record that came as JSON text. Each read refuses with kBadParameter, naming the value, when it is missing or of
/// another kind; the Optional ones only when it is there and of another kind. A number with a fraction is never read
/// as a whole one, nor a whole one that does not fit: a count of 2.9 is refused, not taken as 2.
///
/// `Source` holds the object and gives it as `Values()`.
template <class Source>
class NamedValues {
public:
    std::string Text(std::string_view name) const;
    int Int(std::string_view name) const;
    /// Milliseconds since the epoch, and other numbers that may not fit an int.
    std::int64_t Long(std::string_view name) const;
    bool Bool(std::string_view name) const;
    /// A JSON object given as it is.
    const JsonValue& Object(std::string_view name) const;
    /// A record that the game sends as JSON text, as it does nodes in journal commands. It must hold an object.
    JsonValue Record(std::string_view name) const;
    /// Empty when the value is missing.
    std::vector<std::string> Texts(std::string_view name) const;
    std::vector<int> Ints(std::string_view name) const;

    std::optional<std::string> OptionalText(std::string_view name) const;
    std::optional<int> OptionalInt(std::string_view name) const;
    std::optional<std::int64_t> OptionalLong(std::string_view name) const;
    std::optional<bool> OptionalBool(std::string_view name) const;

private:
    const JsonValue& Value(std::string_view name) const;
};

/// Any object that a game sent, read as NamedValues.
class Fields : public NamedValues<Fields> {
public:
    /// The values must outlive the reader.
    explicit Fields(const JsonValue& values) : values(values) {}

    const JsonValue& Values() const { return values; }

private:
    const JsonValue& values;
};

/// One call of a server function. Its reads are those of NamedValues, over its parameters.
struct Call : NamedValues<Call> {
    /// The player whose session this is: the only record that a function changes unasked. Refuses the call when it
    /// came without a session token.
    Player& Caller();
    /// Another player, named by a user id in the parameter. Refuses an unknown id with kMissingUser, and the caller
    /// himself with kNotAllowed: what a function does to another is never what it does to its caller.
    Player Other(std::string_view name);

    const JsonValue& Values() const { return parameters; }

    /// The server's clock, in milliseconds since the epoch.
    std::int64_t Now() const;

    Store& store;
    const JsonValue& parameters;
    std::string installationId;
    /// Whom the session token names.
    std::optional<Player> player;
    /// What a new player starts with. The game hands it over before any call that may create one.
    const std::optional<Snapshot>& newPlayer;

    /// Puts JSON text into the answer as it is, under that key, after the fields that the function gives: for what
    /// the store holds as text already, a record or the info of many players, which would take long to read and write
    /// again. Not for a RetryableSession function, whose answer is kept for a repeat.
    void Verbatim(std::string key, std::string json);
    std::vector<std::pair<std::string, std::string>> verbatim = {};
    /// As the call came, for a log-in that goes on with it. Empty when it came without one.
    std::string sessionToken = {};
};

/// Refuses the call when a check fails: `Require(sale.seller != call.Caller().Id(), Errors::kNotAllowed, "...")`.
void Require(bool condition, int errorCode, const std::string& reason);

enum class Access {
    /// The API key is enough. A session token, when the call comes with one, must be live.
    Anyone,
    /// The same, for a log-in: a token whose session a log-in elsewhere has ended still names its player, who logs in
    /// again with it, and an idle one names nobody.
    LogIn,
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
/// What a service makes of a request on the thread that took it, before the server's one writer sees it: its work in
/// the store, or, for a request that it cannot use, its answer at once. The request outlives the work.
struct ServiceWork {
    /// None when the request is answered at once.
    std::function<HttpResponse(Store&)> inStore;
    HttpResponse answer;
};
/// Reads and checks the request without the store. A status of 0 stands for 200.
using ServiceReader = std::function<ServiceWork(const HttpRequest&)>;

/// `method` is empty for a function that has only one operation.
void AddFunction(std::string name, std::string method, Access access, std::function<JsonValue(Call&)> handle);
/// Runs once for each such command in an accepted batch, also for one that came with a log-in.
void AddReaction(std::string command, Reaction reaction);
/// Serves the paths that start so, on any of the stand-in's hosts. It checks its own keys.
void AddService(std::string httpMethod, std::string pathStart, Service service);
/// The same for a service that reads its body first: every other caller waits while the writer works, so it gets only
/// what the service can use, parsed and within its bounds.
void AddReadingService(std::string httpMethod, std::string pathStart, ServiceReader read);
/// Runs whenever a database is opened, so it adds only what is missing.
void AddSeed(std::function<void(Store&)> seed);
/// Runs before each function that a known player calls, in its transaction, for what lives on the server's own clock
/// (the neighbours). A repeated request, which gets its first answer, does not run it again.
void AddClockWork(std::function<void(Call&)> work);

/// Null when there is none.
const Function* FindFunction(const std::string& name, const std::string& method);
/// The name and the method of each, in the order of their names.
std::vector<std::pair<std::string, std::string>> AllFunctions();
/// The commands that something reacts to, each once, in the order of their names.
std::vector<std::string> AllReactions();
/// The HTTP method and the path's start of each service, in the order they were added.
std::vector<std::pair<std::string, std::string>> AllServices();
const ServiceReader* FindService(const HttpRequest& request);
void RunReactions(Call& call, const JsonValue& command);
void RunSeeds(Store& store);
void RunClockWork(Call& call);

HttpResponse JsonResponse(const JsonValue& body, int status = 200);
HttpResponse EmptyResponse(int status);

}  // namespace Backend
