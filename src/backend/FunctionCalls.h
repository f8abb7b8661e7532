#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/store/Checkpoint.h"
#include "engine/base/Json.h"

struct HttpRequest;

namespace Backend {

class Store;

/// The parameters of a call, which need no store. Throws a Refusal when the body is too large, nested too deep or not
/// a JSON object.
JsonValue ReadParameters(const HttpRequest& request);

/// What a function answered, which AnswerText makes into the answer's text without the store.
struct FunctionAnswer {
    JsonValue fields;
    /// JSON texts, by their key, that go into the answer as they are.
    std::vector<std::pair<std::string, std::string>> verbatim;
    /// The session token that the call was found live under, or that a log-in gave out, and its player's id. None for
    /// a call of no live session.
    std::optional<std::pair<std::string, std::string>> session;
};

/// Checks who calls the game server's function, with the parameters that ReadParameters gave, and gives its answer.
/// Throws a Refusal.
FunctionAnswer CallFunction(Store& store, const std::string& name, const HttpRequest& request,
                            const JsonValue& parameters, const std::optional<Snapshot>& newPlayer);

/// With the server's time of now.
std::string AnswerText(FunctionAnswer answer);

}  // namespace Backend
