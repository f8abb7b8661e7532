#include "backend/FunctionCalls.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "backend/Handlers.h"
#include "backend/services/Downloads.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"

namespace Backend {
namespace {

/// A player's record travels as text inside its parameter, so no call of the game comes near these.
constexpr std::size_t kMaxBodyBytes = std::size_t{4} << 20;
constexpr int kMaxDepth = 32;
/// No list of a call is longer: a batch holds 500 commands at most, an ask for players' info 1,000 ids. Refused before
/// the server's one writer sees it, which would take its digest first.
constexpr std::size_t kMostListEntries = 1000;

int DepthOf(const JsonValue& value) {
    int deepest = 0;
    for (const JsonValue& item : value.Items()) {
        deepest = std::max(deepest, DepthOf(item));
    }
    for (const JsonMember& member : value.Members()) {
        deepest = std::max(deepest, DepthOf(member.value));
    }
    return deepest + 1;
}

/// Whom the session token names. One whose session has ended is good for a log-in and nothing else: after a log-in
/// elsewhere, the game's next log-in with it carries on here and ends the other session in turn; after idling, the
/// log-in goes by the installation, as one without a token does. Whatever else it asks, even what anyone may ask, is
/// refused, so that a phone that has been logged out links, stores and changes nothing of the account.
std::optional<Player> Authenticate(Store& store, const HttpRequest& request, Access access) {
    const std::optional<std::string> token = FindHeader(request.headers, "X-Session-Token");
    if (!token) {
        return std::nullopt;
    }
    TokenCheck check = Player::UseToken(store, *token, Clock::UtcNow().EpochMilliseconds());
    switch (check.state) {
        case TokenCheck::State::Unknown:
            throw Refusal(Errors::kInvalidSessionToken, "The session token is unknown");
        case TokenCheck::State::Live:
            return std::move(check.player);
        case TokenCheck::State::Ended:
            if (access == Access::LogIn) {
                return std::move(check.player);
            }
            throw Refusal(Errors::kInvalidSession, "The player has logged in elsewhere since");
        case TokenCheck::State::Idle:
            break;
    }
    if (access == Access::LogIn) {
        return std::nullopt;
    }
    throw Refusal(Errors::kInvalidSession, "The session has been idle for too long");
}

void CheckSession(Call& call) {
    if (call.Caller().SessionId() != call.Int("sessionId")) {
        throw Refusal(Errors::kInvalidSession, "The player has logged in again since");
    }
}

void CheckBalanceVersion(const Call& call) {
    const int published = PublishedBalanceVersion(call.store);
    if (published != 0 && published != call.parameters["balanceVersion"].AsInt()) {
        throw Refusal(Errors::kInvalidBalanceVersion, "There are newer game data");
    }
}

/// The same for every attempt of one request. Its id is not enough: a refused request leaves that to the next.
std::string AttemptDigest(const std::string& name, JsonValue parameters) {
    for (const char* changing : {"sendTime", "retry", "reason", "originalRequestId"}) {
        parameters.Remove(changing);
    }
    return ToHex(Sha256(name + parameters.ToString()));
}

JsonValue HandleOnce(const std::string& name, const Function& function, Call& call) {
    // The answer is kept under the request's id, which must be a whole number.
    call.Int("requestId");
    const std::string digest = AttemptDigest(name, call.parameters);
    JsonValue answer = call.Caller().FirstAnswer(call.parameters, digest);
    if (!answer.IsNull()) {
        answer.Set("error", Refusal(Errors::kRepeatedRequest, "The request has been handled before").Record());
        return answer;
    }
    CheckBalanceVersion(call);
    RunClockWork(call);
    answer = function.handle(call);
    if (!call.verbatim.empty()) {
        throw std::logic_error("A function whose answer is kept for a repeat gives it all as fields");
    }
    call.Caller().KeepAnswer(call.parameters, digest, answer);
    return answer;
}

JsonValue Handle(const std::string& name, const Function& function, Call& call) {
    switch (function.access) {
        case Access::Anyone:
        case Access::LogIn:
            break;
        case Access::Player:
            call.Caller();
            break;
        case Access::Session:
            CheckSession(call);
            CheckBalanceVersion(call);
            break;
        case Access::RetryableSession:
            CheckSession(call);
            return HandleOnce(name, function, call);
    }
    if (call.player) {
        RunClockWork(call);
    }
    return function.handle(call);
}

}  // namespace

JsonValue ReadParameters(const HttpRequest& request) {
    if (request.body.size() > kMaxBodyBytes) {
        throw Refusal(Errors::kTooLarge, "The body is too large");
    }
    JsonValue parameters = JsonValue::TryParse(request.body).value_or(nullptr);
    if (!parameters.IsObject()) {
        throw Refusal(Errors::kBadRequest, "The body is not a JSON object");
    }
    if (DepthOf(parameters) > kMaxDepth) {
        throw Refusal(Errors::kTooLarge, "The body is nested too deep");
    }
    for (const JsonMember& member : parameters.Members()) {
        if (member.value.Items().size() > kMostListEntries) {
            throw Refusal(Errors::kTooLarge, fmt::format("\"{}\" is a longer list than a game sends", member.key));
        }
    }
    return parameters;
}

FunctionAnswer CallFunction(Store& store, const std::string& name, const HttpRequest& request,
                            const JsonValue& parameters, const std::optional<Snapshot>& newPlayer) {
    const Function* function = FindFunction(name, parameters["method"].AsString());
    if (!function) {
        throw Refusal(Errors::kBadRequest, "There is no such function");
    }
    Call call = {.store = store,
                 .parameters = parameters,
                 .installationId = FindHeader(request.headers, "X-Installation-Id").value_or(""),
                 .player = Authenticate(store, request, function->access),
                 .newPlayer = newPlayer,
                 .sessionToken = FindHeader(request.headers, "X-Session-Token").value_or("")};
    JsonValue fields = Handle(name, *function, call);
    std::optional<std::pair<std::string, std::string>> session;
    // A log-in names the player of the token it gave out, when it is not the caller's.
    if (fields["sessionToken"].IsString() && (fields["userId"].IsString() || call.player)) {
        session.emplace(fields["sessionToken"].AsString(),
                        fields["userId"].AsString(call.player ? call.player->Id() : ""));
    } else if (call.player && !call.sessionToken.empty()) {
        session.emplace(call.sessionToken, call.player->Id());
    }
    return {std::move(fields), std::move(call.verbatim), std::move(session)};
}

std::string AnswerText(FunctionAnswer answer) {
    answer.fields.Set("serverResponseTime", Clock::UtcNow().EpochMilliseconds());
    std::string text = answer.fields.ToString();
    for (const auto& [key, json] : answer.verbatim) {
        text.pop_back();
        text += fmt::format(R"({}{}:{}}})", text.size() > 1 ? "," : "", JsonValue(key).ToString(), json);
    }
    return text;
}

}  // namespace Backend
