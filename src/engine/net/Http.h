#pragma once

#include "engine/base/Handles.h"
#include "engine/net/HttpRequest.h"

#include <functional>
#include <string>

/// A request on its way. It changes only at the start of a frame, and goes on whether or not anybody holds it.
///
///     Ptr<HttpCall> call = Http::Send(HttpRequest::Get(url));
///     co_await Until([call] { return call->IsDone(); });
class HttpCall : public Managed {
public:
    explicit HttpCall(HttpRequest request);

    const HttpRequest& Request() const { return request; }
    bool IsDone() const { return isDone; }
    bool Succeeded() const { return isDone && response.error.empty(); }
    /// How much of the answer has come, from 0 to 1.
    float Progress() const { return progress; }

    /// All empty until the call is done.
    const HttpResponse& Response() const { return response; }
    int Status() const { return response.status; }
    const std::string& Body() const { return response.body; }
    const std::string& Error() const { return response.error; }

    /// Stops waiting: the call is done at once, with an error. The server may still have acted on it.
    void Abandon();

private:
    friend class HttpClient;

    void Finish(HttpResponse outcome);

    HttpRequest request;
    HttpResponse response;
    float progress = 0;
    bool isDone = false;
};

/// How the network treats one request. Stand-ins and tests use it to play a bad connection or a remote service.
struct HttpRoute {
    enum class Fault { None, Unreachable, LoseRequest, LoseResponse };

    /// Unreachable fails at once. A lost request or response never ends, but by its time-out.
    Fault fault = Fault::None;
    /// Holds the outcome back for this long after sending.
    double delaySeconds = 0;
    /// Given in place of asking the network. An error status gets its error text by itself.
    std::optional<HttpResponse> answer;
    /// Asked in place of the request's own address.
    std::optional<std::string> url;
    /// Sent in place of the request's own headers of the same names, or beside them.
    std::vector<HttpHeader> headers;
};

/// HTTP that never blocks a frame. Certificates are verified, and plain HTTP goes only to this machine and to the
/// addresses of a private network, such as a home network's. For the main thread. Calls in flight, routers and
/// observers all end with the engine.
namespace Http {

/// Never done before the next frame.
Ptr<HttpCall> Send(HttpRequest request);

/// Every router sees each request as it is sent, in the order of adding, and may change its route.
void AddRouter(std::function<void(const HttpRequest&, HttpRoute&)> router);
/// The one router that comes after all others, whenever they are added.
void SetLastRouter(std::function<void(const HttpRequest&, HttpRoute&)> router);
/// Whether the address is one of this machine's own.
bool IsLocal(const std::string& url);
/// Hears of each call as it is sent.
void AddObserver(std::function<void(HttpCall&)> observer);

/// Moves the calls on and finishes those that are due. The frame loop calls it first thing in every frame.
void Pump(double realDeltaSeconds);
/// Blocks until the network has answered all that is in flight, so that the next Pump does not depend on its speed.
/// False when that took longer than the limit.
bool WaitForNetwork(double limitSeconds);

}  // namespace Http
