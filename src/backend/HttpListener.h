#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace Backend {

/// Takes HTTP/1.1 requests for as long as it lives, and hands them on to a pool of threads of its own. One thread
/// keeps every connection, so that a game that keeps its connection open between requests, as they all do, costs no
/// thread while it is quiet. A connection's requests are answered one after another, in their order.
///
/// It refuses, and closes the connection after: a head over 64 KiB (431), a body over kMaxRequestBytes (413), a body
/// that is chunked, compressed or of no stated length (411), what is not HTTP (400), and a request that would take the
/// bytes of all the requests that are still coming past `mostComingBytes` (503). A connection that has been quiet for
/// a minute is closed, and so is one whose request has not come whole, or whose answer has not been taken, within
/// `slowLimit` of its first byte, however it trickles.
class HttpListener {
public:
    static constexpr std::size_t kMaxRequestBytes = std::size_t{4} << 20;

    /// Sends the answer to a request, from any thread, once; later calls do nothing.
    using Reply = std::function<void(HttpResponse)>;
    /// Answers in its own time: the pool's thread that hands it the request goes on to the next one meanwhile. It
    /// must reply to each, also when it fails.
    using Answerer = std::function<void(HttpRequest, Reply)>;

    struct Options {
        /// Loopback unless another is asked for: "0.0.0.0" takes requests from the whole network.
        std::string host = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// How many requests are answered at once. 0 sizes the pool to the machine.
        int threads = 0;
        std::chrono::milliseconds slowLimit = std::chrono::seconds(30);
        /// What all the requests that are still coming may hold in memory together: a few hundred players' towns.
        std::size_t mostComingBytes = std::size_t{256} << 20;
    };

    /// On a free port of 127.0.0.1. Throws std::runtime_error when there is none to be had.
    explicit HttpListener(std::function<HttpResponse(const HttpRequest&)> answer);
    /// Throws std::runtime_error, naming the address, when it cannot listen there.
    HttpListener(std::function<HttpResponse(const HttpRequest&)> answer, const Options& options);
    HttpListener(Answerer answer, const Options& options);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    /// Waits for the requests that are being answered, also those that their answerer replies to later.
    ~HttpListener();

    /// "http://127.0.0.1:40123".
    const std::string& Address() const { return address; }
    int Port() const { return port; }
    int Threads() const;

private:
    class Loop;

    std::unique_ptr<Loop> loop;
    std::string address;
    int port = 0;
};

}  // namespace Backend
