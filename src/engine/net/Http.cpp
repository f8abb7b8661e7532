/*
 * Keeps the calls in flight and moves them on frame by frame. Send makes a flight, lets the
 * routers shape its route and tells the observers, but starts no transfer. Pump launches what is
 * new, advances the shared pool, ages each flight and finishes those with an outcome.
 * WaitForNetwork does only the network's part, so its results still reach the calls through the
 * next Pump. The flights, routers and observers live in one HttpClient per run.
 */
#include "engine/net/Http.h"

#include "engine/base/PerRun.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"

#include <fmt/core.h>

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <utility>

namespace {

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

/// Empty for a status that means success.
std::string StatusError(int status) {
    constexpr int kFirstSuccess = 200;
    constexpr int kFirstRedirect = 300;
    static const std::map<int, std::string_view> reasons = {
        {400, "Bad Request"},           {401, "Unauthorized"}, {403, "Forbidden"},           {404, "Not Found"},
        {500, "Internal Server Error"}, {502, "Bad Gateway"},  {503, "Service Unavailable"}, {504, "Gateway Timeout"},
    };
    // A redirect that was not followed counts as an error: 302 is not in the table and gives "302
    // Error", while 404 gives "404 Not Found".
    if (status >= kFirstSuccess && status < kFirstRedirect) {
        return {};
    }
    const auto reason = reasons.find(status);
    return fmt::format("{} {}", status, reason == reasons.end() ? "Error" : reason->second);
}

}  // namespace

/// The calls of this run that are not done yet, in the order they were sent.
class HttpClient {
public:
    HttpClient() {
        FrameLoop::Add(FrameStage::Arrivals, [this] { Pump(Frame::RealDelta()); });
    }

    Ptr<HttpCall> Send(HttpRequest request);
    void Pump(double realDeltaSeconds);
    bool WaitForNetwork(double limitSeconds);

    std::vector<std::function<void(const HttpRequest&, HttpRoute&)>> routers;
    std::function<void(const HttpRequest&, HttpRoute&)> lastRouter;
    std::vector<std::function<void(HttpCall&)>> observers;

private:
    struct Flight {
        // True while the outcome hangs on an exchange that has yet to end. LoseResponse counts,
        // since the server still gets that request; Unreachable and LoseRequest start no transfer.
        bool NeedsNetwork() const {
            const bool arrives = route.fault == HttpRoute::Fault::None || route.fault == HttpRoute::Fault::LoseResponse;
            return arrives && !route.answer && !call->IsDone() && !(transfer && transfer->IsDone());
        }

        Ptr<HttpCall> call;
        HttpRoute route;
        std::unique_ptr<Transfer> transfer;
        // The sum of the deltas given to Pump, not a clock reading. Delays and time-outs are both
        // measured against it.
        double age = 0;
    };

    void Launch(Flight& flight);
    static std::optional<HttpResponse> TakeOutcome(Flight& flight);

    /// Made on first use, since starting the library takes a moment.
    std::optional<TransferPool> pool;
    // Declared after the pool and so destroyed before it: a transfer needs the pool's handle when
    // it ends.
    std::list<Flight> flights;
};

Ptr<HttpCall> HttpClient::Send(HttpRequest request) {
    Flight flight;
    flight.call = Make<HttpCall>(std::move(request));
    for (const auto& router : routers) {
        router(flight.call->Request(), flight.route);
    }
    if (lastRouter) {
        lastRouter(flight.call->Request(), flight.route);
    }
    // Listed before the observers hear of it. One that abandons the call here keeps it off the
    // network, as Launch skips calls that are done.
    const Ptr<HttpCall> call = flights.emplace_back(std::move(flight)).call;
    for (const auto& observer : observers) {
        observer(*call);
    }
    return call;
}

void HttpClient::Launch(Flight& flight) {
    if (flight.transfer || !flight.NeedsNetwork()) {
        return;
    }
    if (!pool) {
        pool.emplace();
    }
    const HttpRequest& request = flight.call->Request();
    // `value_or` returns a new string, which this reference keeps alive to the end of the method.
    const std::string& url = flight.route.url.value_or(request.url);
    if (flight.route.headers.empty()) {
        flight.transfer = std::make_unique<Transfer>(*pool, request, url);
        return;
    }
    // Changed in a copy, so that the call's Request() still shows what the caller sent.
    HttpRequest changed = request;
    for (const HttpHeader& header : flight.route.headers) {
        changed.SetHeader(header.name, header.value);
    }
    flight.transfer = std::make_unique<Transfer>(*pool, changed, url);
}

std::optional<HttpResponse> HttpClient::TakeOutcome(Flight& flight) {
    const HttpRoute& route = flight.route;
    // With a delay of 2 and a time-out of 5, a ready answer comes at age 2; with a time-out of 1,
    // the call fails at age 1. When both fall due in the same frame, the outcome wins.
    if (flight.age >= route.delaySeconds) {
        if (route.fault == HttpRoute::Fault::Unreachable) {
            return Failure("Failed to connect to the server: the network is unreachable");
        }
        // LoseResponse does not enter even when its transfer is done, which leaves it to the
        // time-out. Past this test there is either an answer or a finished transfer to take from.
        if (route.fault == HttpRoute::Fault::None && !flight.NeedsNetwork()) {
            return route.answer ? *route.answer : flight.transfer->TakeResponse();
        }
    }
    const double timeout = flight.call->Request().timeoutSeconds;
    return timeout > 0 && flight.age >= timeout ? std::optional(Failure("Request timed out")) : std::nullopt;
}

void HttpClient::Pump(double realDeltaSeconds) {
    if (flights.empty()) {
        return;
    }
    for (Flight& flight : flights) {
        Launch(flight);
    }
    if (pool) {
        pool->Advance(0);
    }
    for (Flight& flight : flights) {
        // Abandoned since the last frame; its response must not be overwritten.
        if (flight.call->IsDone()) {
            continue;
        }
        flight.age += realDeltaSeconds;
        if (std::optional<HttpResponse> outcome = TakeOutcome(flight)) {
            flight.call->Finish(std::move(*outcome));
        } else if (flight.transfer && flight.NeedsNetwork()) {
            flight.call->progress = flight.transfer->Progress();
        }
    }
    flights.remove_if([](const Flight& flight) { return flight.call->IsDone(); });
}

bool HttpClient::WaitForNetwork(double limitSeconds) {
    constexpr int kPollMilliseconds = 50;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    // One after the other, so that the server too sees them in the same order every time.
    for (Flight& flight : flights) {
        Launch(flight);
        while (flight.NeedsNetwork()) {
            // One deadline for all flights together, not one for each.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The pool exists by now, since Launch makes it for a flight that needs the network.
            pool->Advance(kPollMilliseconds);
        }
    }
    return true;
}

HttpCall::HttpCall(HttpRequest request) : request(std::move(request)) {}

void HttpCall::Abandon() {
    if (!isDone) {
        Finish(Failure("Request abandoned"));
    }
}

void HttpCall::Finish(HttpResponse outcome) {
    response = std::move(outcome);
    // An error that is already set stays. Otherwise the status decides, also for a router's
    // answer: one left at status 0 fails with "0 Error".
    if (response.error.empty()) {
        response.error = StatusError(response.status);
    }
    progress = 1;
    isDone = true;
}

namespace Http {

Ptr<HttpCall> Send(HttpRequest request) {
    return PerRun<HttpClient>().Send(std::move(request));
}

void AddRouter(std::function<void(const HttpRequest&, HttpRoute&)> router) {
    PerRun<HttpClient>().routers.push_back(std::move(router));
}

void SetLastRouter(std::function<void(const HttpRequest&, HttpRoute&)> router) {
    PerRun<HttpClient>().lastRouter = std::move(router);
}

bool IsLocal(const std::string& url) {
    return Transfer::StaysOnThisMachine(url);
}

void AddObserver(std::function<void(HttpCall&)> observer) {
    PerRun<HttpClient>().observers.push_back(std::move(observer));
}

void Pump(double realDeltaSeconds) {
    PerRun<HttpClient>().Pump(realDeltaSeconds);
}

bool WaitForNetwork(double limitSeconds) {
    return PerRun<HttpClient>().WaitForNetwork(limitSeconds);
}

}  // namespace Http
