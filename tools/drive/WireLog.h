#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HttpCall;

/// One request as the game sent it, and the answer as the game saw it.
struct Exchange {
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(request.headers, name); }
    /// Null when the body is not JSON.
    JsonValue RequestJson() const;
    JsonValue ResponseJson() const;
    /// "no answer", the status and size of the answer, or the error.
    std::string Outcome() const;

    DateTime sentAt;
    HttpRequest request;
    /// None while it is in flight, and for good when the game ended first.
    std::optional<HttpResponse> response;
};

/// All that passes the engine's HTTP layer, across restarts of the game.
class WireLog {
public:
    /// Starts on the run that is going on.
    void Attach();
    /// Notes the answers that have arrived.
    void Update();
    /// Lets go of the run's calls, before it ends.
    void Detach();

    /// Oldest first; only those with `part` in their address or body, when it is given.
    std::vector<Exchange> Find(std::string_view part = "") const;
    /// Forgets every call so far, and lets go of the memory that they held.
    void Clear();

private:
    struct InFlight {
        Ptr<HttpCall> call;
        std::size_t index = 0;
    };

    std::vector<Exchange> exchanges;
    std::vector<InFlight> inFlight;
};
