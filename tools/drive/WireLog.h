#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

#include <cstddef>
#include <deque>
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
    /// What it holds in memory, near enough: its texts and its own size.
    std::size_t Bytes() const;

    DateTime sentAt;
    HttpRequest request;
    /// None while it is in flight, and for good when the game ended first.
    std::optional<HttpResponse> response;
};

/// What passes the engine's HTTP layer, across restarts of the game: the newest calls, as many as fit the budget, so
/// that a game played for hours does not make the driver's memory grow without end.
class WireLog {
public:
    /// What the calls kept may hold: far more than any reader of the log looks back over.
    static const std::size_t kBudgetBytes;

    explicit WireLog(std::size_t budgetBytes = kBudgetBytes) : budgetBytes(budgetBytes) {}

    /// Starts on the run that is going on.
    void Attach();
    /// Notes the answers that have arrived.
    void Update();
    /// Lets go of the run's calls, before it ends.
    void Detach();

    /// Oldest first; only those with `part` in their address or body, when it is given.
    std::vector<Exchange> Find(std::string_view part = "") const;
    /// How many of the oldest calls were let go to keep within the budget since the start or the last `Clear`.
    std::size_t Forgotten() const { return forgotten; }
    /// What the calls that are kept hold.
    std::size_t Bytes() const { return bytes; }
    /// Forgets every call so far, and lets go of the memory that they held.
    void Clear();

private:
    struct InFlight {
        Ptr<HttpCall> call;
        /// Counted from the first call since the start or the last `Clear`, forgotten ones included.
        std::size_t number = 0;
    };

    void Add(Exchange exchange);
    /// Lets the oldest calls go until those left fit the budget; the newest is always kept.
    void KeepWithinBudget();

    std::size_t budgetBytes;
    std::deque<Exchange> exchanges;
    std::vector<InFlight> inFlight;
    std::size_t forgotten = 0;
    std::size_t bytes = 0;
};
